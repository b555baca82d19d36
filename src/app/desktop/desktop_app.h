#pragma once

#include <cstdint>
#include <memory>

#include "app/desktop/desktop_platform.h"
#include "app/desktop/display.h"
#include "app/desktop/played_game.h"
#include "scene/campaign_scene.h"
#include "ui/workshop_screen.h"

union SDL_Event;

namespace sawdust::desktop {

// The played game: window events become taps, the back key and pause, resume and quit reports;
// each frame steps the scene by the frame's time (capped after a stall) and draws it.
class DesktopApp {
  public:
    // `fixedStep` above 0 steps every frame by exactly that many seconds.
    DesktopApp(DesktopPlatform& platform, Display& display, CampaignScene& scene,
               WorkshopScreen& screen, double fixedStep);
    // The played game, whose scene and screen are built anew at every load: the first, a switch
    // of campaign, the reload after a prestige. While one goes on, its panel is drawn instead.
    DesktopApp(DesktopPlatform& platform, Display& display, PlayedGame& game, double fixedStep);
    // Start, then frames until the player quits, paced to the display.
    void Run();

    // The same loop for a host that calls back once per display frame (the browser): Start once,
    // then Tick each frame until it returns false. A Tick handles the waiting events, then steps
    // and draws unless paused. Start draws the loading panel and, with `loadNow`, builds the first
    // scene before it returns; else the first Ticks do, so the host shows the panel meanwhile.
    void Start(bool loadNow = true);
    bool Tick();
    // Whether the last frame showed a new picture.
    bool Drew() const { return drew_; }
    // What a host reports beside the window's own events: the back gesture, the page hidden or
    // shown, the page going away (the game saves).
    void Back() {
        if (scene_) scene_->navigator.backKeyDown = true;
    }
    void Pause(bool paused);
    void Quit();

  private:
    DesktopApp(DesktopPlatform& platform, Display& display, CampaignScene* scene,
               WorkshopScreen* screen, double fixedStep);
    // A frame of the loading panel, then the load's next step.
    void DrawLoad(float step);
    // The scene the played game has just built.
    void AdoptScene();
    void Handle(const SDL_Event& event);
    void Press(int x, int y);
    void Release(int x, int y);
    void Drag(int x, int y);
    void Wheel(float lines);
    void Hover(int x, int y);
    void ShowHeldTooltip();
    bool LetGo();

    DesktopPlatform& platform_;
    Display& display_;
    CampaignScene* scene_;  // null until the played game's first load is done
    WorkshopScreen* screen_;
    PlayedGame* game_ = nullptr;
    double fixedStep_;
    bool running_ = true;
    bool paused_ = false;
    bool drew_ = true;  // the last frame showed a new picture
    uint64_t lastInput_ = 0;
    uint64_t lastFrame_ = 0;
    // A press that moves far enough scrolls the list under it instead of tapping.
    std::shared_ptr<Widget*> dragArea_ = std::make_shared<Widget*>(nullptr);
    Vec2 dragFrom_;
    bool dragging_ = false;
    // A press held still shows the tooltip under it (touch has no hover) and then taps nothing.
    bool down_ = false;
    bool holdShown_ = false;
    uint64_t downSince_ = 0;
    // Shared with the tree's destroy observer, so a pressed button or a dragged list that goes away
    // is let go.
    std::shared_ptr<const Widget*> pressed_ = std::make_shared<const Widget*>(nullptr);
    // A pressed button that follows its press down and up (hold-to-buy), told when it is let go.
    std::shared_ptr<Widget*> held_ = std::make_shared<Widget*>(nullptr);
};

}  // namespace sawdust::desktop
