#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/campaign_data.h"
#include "core/campaign_scene.h"
#include "platform/platform.h"

namespace sawdust::sim {

// The headless driver: runs the real frame step over a campaign and answers one command per
// line with one JSON line. A bad line is reported with its number and stops the script.
class Driver {
  public:
    Driver(std::string dataDir, std::ostream& out);
    ~Driver();

    // Runs a whole script; returns the process exit code (0, or 1 after a bad line).
    int Run(std::istream& in);
    // Runs one line. Returns false when the script ends here (quit or an error).
    bool RunLine(const std::string& line, int lineNumber);
    bool Failed() const { return failed_; }

    CampaignScene* Scene() { return scene_.get(); }
    HeadlessPlatform& Platform() { return platform_; }
    // The frames of a simulated stretch of time, for benchmarks and tests.
    void Advance(double seconds, double fps);

  private:
    struct CommandError {
        std::string message;
    };
    void Execute(const std::vector<std::string>& words, nlohmann::json& reply);
    void LoadCampaign(const std::string& name);
    CampaignScene& RequireScene();
    nlohmann::json State();
    void Set(const std::string& target, const std::string& field, const std::string& value);

    std::string dataDir_;
    std::ostream& out_;
    HeadlessPlatform platform_;
    std::optional<CampaignData> data_;
    std::unique_ptr<CampaignScene> scene_;
    bool failed_ = false;
};

}  // namespace sawdust::sim
