#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/desktop_platform.h"
#include "app/desktop/display.h"
#include "app/desktop/layout.h"
#include "app/sim/driver.h"
#include "ui/loading_screen.h"
#include "ui/workshop_screen.h"

namespace sawdust::desktop {

// Runs a script of the headless driver's commands on the real screen, one JSON reply per line.
// Each frame of an "advance" is drawn. Extra commands: "click NODE" (a button named as the
// driver's `tree` names it, refused unless a tap at its centre would land on it), "click X Y"
// (canvas coordinates), "hold NODE SECONDS" (pressed, held while the frames go by, released),
// "scroll X Y UNITS" (the list under the point), "screenshot PATH", "videos break|scripted"
// (the played game's reward-break card, or the driver's scripted outcomes).
// A campaign switch loads as in the played game, under the loading panel: it shows at once (a
// screenshot catches it) and the frames of the next "advance" build the campaign; any other
// command first finishes the load. The reload after a prestige stays immediate.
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
    void DrawFrames(double seconds, double fps);
    void Click(const std::vector<std::string>& words, nlohmann::json& reply);
    void Hold(const std::vector<std::string>& words, nlohmann::json& reply);
    Reach Reachable(const std::string& node, nlohmann::json& reply);
    static void Tap(Widget& button);
    void Fail(int number, const std::string& command, const std::string& message);

    DesktopPlatform& platform_;
    Display& display_;
    double frameSeconds_;
    std::ostream& out_;
    sim::Driver driver_;
    std::unique_ptr<WorkshopScreen> screen_;
    std::unique_ptr<LoadingScreen> panel_;  // outlives the scenes, as the played game's
    void UseVideos();
    bool Loading() const { return !panel_->Pending().empty(); }
    // The switch's next step after a drawn frame, the new campaign once the panel says so.
    void StepLoad();
    void FinishLoad();

    bool failed_ = false;
    bool rewardBreak_ = false;
    // The button a "hold" keeps down, let go should the tree destroy it meanwhile.
    std::shared_ptr<Widget*> held_ = std::make_shared<Widget*>(nullptr);
};

}  // namespace sawdust::desktop
