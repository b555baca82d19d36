#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/desktop_platform.h"
#include "app/desktop/display.h"
#include "app/sim/driver.h"
#include "ui/workshop_screen.h"

namespace sawdust::desktop {

// Runs a script of the headless driver's commands on the real screen, one JSON reply per line.
// Each frame of an "advance" is drawn. Extra commands: "click X Y" (canvas coordinates),
// "scroll X Y UNITS" (the list under the point), "screenshot PATH", "videos break|scripted"
// (the played game's reward-break card, or the driver's scripted outcomes).
class ScriptRunner {
  public:
    ScriptRunner(const std::string& dataDir, DesktopPlatform& platform, Display& display,
                 double frameSeconds, std::ostream& out);
    ~ScriptRunner();

    // Returns the exit code: 0, or 1 after a bad line.
    int Run(std::istream& in);
    bool Screenshot(const std::string& path, std::string& error);

  private:
    bool RunLine(const std::string& line, int number);
    void Advance(const std::vector<std::string>& words, int number);
    bool Extra(const std::vector<std::string>& words, nlohmann::json& reply);
    void Fail(int number, const std::string& command, const std::string& message);

    DesktopPlatform& platform_;
    Display& display_;
    double frameSeconds_;
    std::ostream& out_;
    sim::Driver driver_;
    std::unique_ptr<WorkshopScreen> screen_;
    void UseVideos();

    bool failed_ = false;
    bool rewardBreak_ = false;
};

}  // namespace sawdust::desktop
