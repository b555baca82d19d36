#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/window_state.h"
#include "ui/window_descriptors.h"

namespace sawdust {

struct ObjectsList;
struct Platform;
class CampaignContext;
class Currencies;
class Exp;
class Prestige;
class Statistics;
class CraftedObject;
class ResearchManager;
class Storehouse;
class TalentManager;
class Tutorial;
class UpgradeManager;
class Widget;
class Window;

// The way between the workshop's pages and the windows over it: which window is open, the back
// key walking the descriptors in order, opening and closing, and whether the workshop is covered.
// The scene owns it and wires the managers a window's opening refreshes; the game logic asks it
// through WindowState.
class Navigator final : public WindowState {
  public:
    Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // Before the frame's game step: a back key pressed since the last frame.
    void Update();
    void BackButton();
    bool IsWindowOpen(WindowId id) const;
    // A window's open flag; the small windows share one.
    bool& OpenFlag(WindowId id);
    bool OpenFlag(WindowId id) const;
    // A window's close button: what the back key does when that window is the first open one.
    void CloseAsBack(WindowId id);
    // An overlay built as a window of its own joins its descriptor row, and leaves it again.
    void Register(const Window& window);
    void Unregister(const Window& window);
    // Whether the window shows, sliding in or out included: the screen refreshes only those.
    bool IsShowing(const Window& window) const;
    // An overlay with nothing to refresh first slides in; the others have their own operation.
    void OpenOverlay(WindowId id);
    // The operation that opens the window of row `id` (`widget`, for a main window), gates and
    // all; a small window needs its number and is opened from its main window.
    void Open(WindowId id, Widget* widget);
    // The resumed game forgets the talent windows and the small window (their widgets stay).
    void ForgetOverlays() override;

    // Pages: the panel children of `pages`. A window is showing while its vertical position is
    // below kHiddenWindowY.
    static constexpr float kHiddenWindowY = 2000;
    void NextPage();
    void PreviousPage();
    void DisablePages();
    void CheckPagePosition();
    bool IsPageShowing(int index) const;

    void OpenWindow(Widget* window);
    // The upgrade windows (goals, workers, training, tools): open only when the upgrade manager is
    // ready, so releasing a held bulk button does not open one.
    void OpenUpgradeWindow(Widget* window);
    void DisableWindows() override;
    // The storehouse window and its small scrapyard window (ui/navigator_storehouse.cpp).
    static constexpr int kStorehouseLevel = 5;
    bool CanOpenStorehouse() const;
    void OpenStorehouseWindow();
    void ToggleSmallWindow(int windowNumber);
    // Where the small scrapyard window shows inside the storehouse window.
    static constexpr float kSmallWindowX = 60;
    static constexpr float kSmallWindowY = 300;
    // The talents window and the prestige, talent reset and conversion windows over it
    // (ui/navigator_talents.cpp).
    static constexpr int kTalentsLevel = 5;
    bool CanOpenTalents() const;
    void OpenTalentsWindow();
    void OpenPrestigeWindow();
    void OpenTalentResetWindow();
    void OpenConversionWindow();
    // What the confirmation window asks; its Yes closes it and then runs `onYes`.
    struct Question {
        std::string text;
        std::string yes;
        std::function<void()> onYes;
    };
    void OpenConfirmationWindow(Question question);
    void AnswerConfirmation();
    const Question& PendingQuestion() const { return question_; }
    void ForgetQuestion() { question_ = {}; }
    void DisableTalentsWindow();
    void DisablePrestigeWindow() override;
    void DisableTalentResetWindow() override;
    void DisableConversionWindow();
    // The statistics window of one object (ui/navigator_statistics.cpp): in Blacksmithing always,
    // in Woodworking from best level 5 or once the tutorial has passed its basics.
    static constexpr int kStatisticsLevel = 5;
    bool CanOpenStatistics() const;
    void OpenStatisticsWindow(CraftedObject* object);
    void DisableStatisticsWindow();
    bool CheckIfActive(const Widget* window) const;
    bool IsStatisticsOpen() const override { return OpenFlag(WindowId::Statistics); }
    int PageActive() const override { return pageActive; }
    void UpdateObjectsQuantityText();

    bool isTutorialOpen = false;
    bool backKeyDown = false;  // set by the front end for one frame
    Widget* pages = nullptr;
    Widget* windows = nullptr;
    Widget* exitWindow = nullptr;
    Widget* goalsWindow = nullptr;
    Widget* workersWindow = nullptr;
    Widget* trainingWindow = nullptr;
    Widget* toolsWindow = nullptr;
    Widget* storehouseWindow = nullptr;
    Widget* shopWindow = nullptr;
    Widget* researchWindow = nullptr;
    int openScrapyardWindow = 0;
    // Each window's widget by id once it is built; the main windows are `windows`.
    std::array<Widget*, kWindowCount> windowWidgets{};
    int pageActive = 0;
    bool isWindowAnimationsEnabled = true;
    // The options' switch: off, every window moves and fades at once.
    void ToggleWindowAnimations(bool state) { isWindowAnimationsEnabled = state; }
    float moveDurationIn = 0.3f;
    float moveDurationOut = 0.25f;

    CampaignContext* context = nullptr;
    const Platform* platform = nullptr;
    ObjectsList* objects = nullptr;
    Exp* exp = nullptr;
    Currencies* currencies = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    ResearchManager* researchManager = nullptr;
    Storehouse* storehouse = nullptr;
    Tutorial* tutorial = nullptr;  // Woodworking only
    TalentManager* talentManager = nullptr;
    Prestige* prestige = nullptr;
    Statistics* statistics = nullptr;

  private:
    void SlideIn(Widget* window);
    // The rows write their texts only while their window shows.
    void RefreshUpgradeRows();
    void CloseOverlay(WindowId id);
    // An overlay's widget slides out of sight (its flag is the caller's).
    void HideOverlay(WindowId id);

    std::array<bool, kWindowCount> open_{};
    Question question_;
    bool smallWindowOpen_ = false;
};

}  // namespace sawdust
