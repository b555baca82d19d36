/*
 * Plays the cloud on local disk. Requests only join a queue; Poll moves a private clock forward by
 * the seconds it is given and completes those that fall due, running each against the folder and
 * then calling its callback. File work therefore happens at completion, so a request sees what the
 * commits before it stored.
 */
#include "platform/cloud_saves.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace sawdust {
namespace {

constexpr std::string_view kSuffix = ".cloudsave";
constexpr std::string_view kMagic = "sawdust-cloud 1\n";

// "sawdust-cloud 1\n", the version and the description's length on a line each, then the
// description and the bytes.
std::vector<uint8_t> Encode(const SavedGame& game, const std::vector<uint8_t>& bytes) {
    std::string head(kMagic);
    // The length counts bytes, so a description may itself contain newlines: version 3 with "Day
    // 5" gives "3\n5\nDay 5" after the first line.
    head += std::to_string(game.version) + "\n" + std::to_string(game.description.size()) + "\n" +
            game.description;
    std::vector<uint8_t> file(head.begin(), head.end());
    file.insert(file.end(), bytes.begin(), bytes.end());
    return file;
}

// Reads one decimal number ended by a newline and moves past it.
template <typename T>
bool TakeNumber(std::string_view& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Digits may run to the end of the text, so that is checked before the newline is looked at; a
    // number too large for T fails as well.
    if (error != std::errc{} || end == text.data() + text.size() || *end != '\n') return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()) + 1);
    return true;
}

// Leaves the name alone and skips the content when `bytes` is null. On false, `game` may already
// hold a new version.
bool Decode(std::span<const uint8_t> file, SavedGame& game, std::vector<uint8_t>* bytes) {
    std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    if (!text.starts_with(kMagic)) return false;
    text.remove_prefix(kMagic.size());
    size_t length = 0;
    // Version 0 means never committed, so a stored file must have at least 1.
    if (!TakeNumber(text, game.version) || game.version < 1 || !TakeNumber(text, length) ||
        length > text.size()) {
        return false;
    }
    game.description = std::string(text.substr(0, length));
    if (bytes) bytes->assign(text.begin() + static_cast<ptrdiff_t>(length), text.end());
    return true;
}

CloudStatus Failed(std::string reason) {
    return {CloudStatus::Code::Failed, std::move(reason)};
}

}  // namespace

void LocalCloudSaves::Open(const std::string& name, GameCallback done) {
    Enqueue({Request::Open, SavedGame{name, "", 0}, "", {}, std::move(done), {}});
}

void LocalCloudSaves::Read(const SavedGame& game, ReadCallback done) {
    Enqueue({Request::Read, game, "", {}, {}, std::move(done)});
}

void LocalCloudSaves::Commit(const SavedGame& game, const std::string& description,
                             std::vector<uint8_t> bytes, GameCallback done) {
    Enqueue({Request::Commit, game, description, std::move(bytes), std::move(done), {}});
}

void LocalCloudSaves::Enqueue(Queued queued) {
    // Only the front request has a due time that counts; the others get theirs when they reach the
    // front. With a delay of 0.5, two requests made at time 0 complete at 0.5 and 1.0.
    if (queue_.empty()) queued.due = now_ + delay_;
    queue_.push_back(std::move(queued));
}

void LocalCloudSaves::Poll(double seconds) {
    const double end = now_ + seconds;
    // Only requests made before this call can complete in it. The clock stands at each
    // completion's time while it runs, so the next request starts from there.
    for (size_t ready = queue_.size(); ready > 0 && !queue_.empty() && queue_.front().due <= end;
         --ready) {
        // Taken off the queue, and the next one started, before the callback runs, since the
        // callback may add requests.
        Queued head = std::move(queue_.front());
        queue_.pop_front();
        // Keeps the clock from going back. With a delay of 0.5, Poll(2) completes a request at
        // 0.5; one made in its callback is due at 1.0 but waits for the next Poll, when the clock
        // already stands at 2.
        now_ = std::max(now_, head.due);
        if (!queue_.empty()) queue_.front().due = now_ + delay_;
        Complete(head);
    }
    now_ = end;
}

void LocalCloudSaves::Complete(Queued& queued) {
    std::vector<uint8_t> bytes;
    const CloudStatus status = Run(queued, bytes);
    if (queued.request == Request::Read) {
        if (queued.readDone) queued.readDone(status, std::move(bytes));
    } else if (queued.gameDone) {
        queued.gameDone(status, queued.game);
    }
}

CloudStatus LocalCloudSaves::Run(Queued& queued, std::vector<uint8_t>& bytes) {
    // Checked before injected failures, so a signed-out request does not use up a FailNext entry.
    if (!services_.IsSignedIn()) return {CloudStatus::Code::NotSignedIn, "not signed in"};
    if (auto reason = InjectedFailure(queued.request)) return Failed(std::move(*reason));
    // A copy, because Load overwrites queued.game while still using the name.
    const std::string name = queued.game.name;
    if (name.empty()) return Failed("a saved game needs a name");
    switch (queued.request) {
        case Request::Open:
            return Load(name, queued.game, nullptr);
        case Request::Read: {
            SavedGame current;
            return Load(name, current, &bytes);
        }
        case Request::Commit: {
            // Whatever the cloud holds now, damaged or newer than what was opened, gives way.
            SavedGame current;
            // The status is ignored: a missing or damaged file leaves version 0, so the commit
            // becomes version 1. If the cloud holds 5, it becomes 6, even when the game was opened
            // at 3.
            Load(name, current, nullptr);
            const SavedGame next{name, queued.description, current.version + 1};
            const FileStatus written =
                folder_.WriteFile(name + std::string(kSuffix), Encode(next, queued.bytes));
            if (!written.ok()) return Failed(written.message);
            // Set only after the write succeeded; a failed commit hands back the game as it was
            // passed in.
            queued.game = next;
            return {};
        }
    }
    return Failed("unknown request");
}

// A missing file is a success with an empty game at version 0; every failure leaves `game` in that
// same empty state.
CloudStatus LocalCloudSaves::Load(const std::string& name, SavedGame& game,
                                  std::vector<uint8_t>* bytes) const {
    game = SavedGame{name, "", 0};
    std::vector<uint8_t> file;
    const FileStatus read = folder_.ReadFile(name + std::string(kSuffix), file);
    if (read.code == FileStatus::Code::NotFound) return {};
    if (!read.ok()) return Failed(read.message);
    if (!Decode(file, game, bytes)) {
        game = SavedGame{name, "", 0};
        return Failed("saved game \"" + name + "\" is damaged");
    }
    return {};
}

void LocalCloudSaves::FailNext(Request request, std::string reason) {
    failNext_.emplace_back(request, std::move(reason));
}

void LocalCloudSaves::StopFailing() {
    failAll_.reset();
    failNext_.clear();
}

// FailEverything takes precedence and leaves FailNext entries in place; otherwise the oldest entry
// for this kind of request is used up.
std::optional<std::string> LocalCloudSaves::InjectedFailure(Request request) {
    if (failAll_) return failAll_;
    const auto it = std::find_if(failNext_.begin(), failNext_.end(),
                                 [&](const auto& entry) { return entry.first == request; });
    if (it == failNext_.end()) return std::nullopt;
    std::string reason = std::move(it->second);
    failNext_.erase(it);
    return reason;
}

}  // namespace sawdust
