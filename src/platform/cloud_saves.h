#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/game_services.h"

namespace sawdust {

struct CloudStatus {
    enum class Code { Success, Failed, NotSignedIn };

    Code code = Code::Success;
    std::string reason;  // empty on success

    bool ok() const { return code == Code::Success; }
};

// What an open returns and a read or commit takes back unchanged.
struct SavedGame {
    std::string name;
    std::string description;
    int64_t version = 0;  // commits so far under this name; 0 for a saved game never committed
};

// The account's saved games. Conflicting versions (two devices committing the same name) are
// settled when the saved game is opened.
//
// Every completion is called later from Poll on the main thread, never from inside the request.
// Requests run one at a time in the order asked: a request starts only when the one before it has
// completed, so a commit and the open asked after it never overlap. A request made from inside a
// completion completes on a later Poll at the earliest.
class CloudSaves {
  public:
    using GameCallback = std::function<void(const CloudStatus&, const SavedGame&)>;
    using ReadCallback = std::function<void(const CloudStatus&, std::vector<uint8_t>)>;

    virtual ~CloudSaves() = default;
    // A name never committed opens as an empty saved game.
    virtual void Open(const std::string& name, GameCallback done) = 0;
    // The bytes last committed under the game's name; none for an empty saved game.
    virtual void Read(const SavedGame& game, ReadCallback done) = 0;
    // Completes with the saved game as it now stands.
    virtual void Commit(const SavedGame& game, const std::string& description,
                        std::vector<uint8_t> bytes, GameCallback done) = 0;
    // Call once per frame with the frame's seconds.
    virtual void Poll(double seconds) = 0;
};

// The cloud as a folder of its own, outside the data folder, as another device's copy would be.
// Each saved game is one file holding the version, the description and the bytes, replaced
// atomically, so bytes and description always change together.
//
// Conflicts: the newest commit wins. A commit is accepted even when it was opened at an older
// version than the cloud now holds, and every later open and read see it.
//
// Signed-in state is asked of `services` when a request completes; a signed-out player's
// requests complete with NotSignedIn. Requests still queued when this object goes are dropped.
class LocalCloudSaves final : public CloudSaves {
  public:
    enum class Request { Open, Read, Commit };

    LocalCloudSaves(DataFolder folder, const GameServices& services, double delaySeconds = 0.5)
        : folder_(std::move(folder)), services_(services), delay_(delaySeconds) {}

    void Open(const std::string& name, GameCallback done) override;
    void Read(const SavedGame& game, ReadCallback done) override;
    void Commit(const SavedGame& game, const std::string& description, std::vector<uint8_t> bytes,
                GameCallback done) override;
    void Poll(double seconds) override;

    // Frame time from a request's start to its completion; applies to requests not yet started.
    void SetDelay(double seconds) { delay_ = seconds; }
    size_t Pending() const { return queue_.size(); }

    // The next request of that kind fails with `reason`; calls add up.
    void FailNext(Request request, std::string reason = "injected failure");
    // Every request fails with `reason` until StopFailing.
    void FailEverything(std::string reason = "injected failure") { failAll_ = std::move(reason); }
    void StopFailing();

  private:
    struct Queued {
        Request request;
        SavedGame game;
        std::string description;
        std::vector<uint8_t> bytes;
        GameCallback gameDone;
        ReadCallback readDone;
        double due = 0;
    };

    void Enqueue(Queued queued);
    void Complete(Queued& queued);
    CloudStatus Run(Queued& queued, std::vector<uint8_t>& bytes);
    std::optional<std::string> InjectedFailure(Request request);
    CloudStatus Load(const std::string& name, SavedGame& game, std::vector<uint8_t>* bytes) const;

    DataFolder folder_;
    const GameServices& services_;
    double delay_;
    double now_ = 0;
    std::deque<Queued> queue_;
    std::deque<std::pair<Request, std::string>> failNext_;
    std::optional<std::string> failAll_;
};

}  // namespace sawdust
