#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/window_state.h"
#include "platform/date_time.h"

namespace sawdust {

struct ObjectsList;
class CampaignContext;
struct Platform;
class ObjectManager;
class Exp;
class Currencies;
class UpgradeManager;
class ResearchManager;
class Ads;
class Boosts;
class Statistics;
class SaveManager;
class Storehouse;
class Tutorial;
class TalentManager;
class Prestige;
class Widget;

// The windows over the workshop in the back key's order (their records are in
// ui/window_records.h).
enum class WindowId : uint8_t {
    ScrapyardUpgrade,
    Enhancement,
    Statistics,
    Prestige,
    TalentReset,
    Credits,
    PrivacyPolicy,
    Confirmation,
    Conversion,
    Compensation,
    Celebration,
    Talents,
    RateGame,
    Help,
    Main,  // the main windows, children of `windows`
};
inline constexpr size_t kWindowCount = static_cast<size_t>(WindowId::Main) + 1;

// The scene controller: start, the frame step, pause/resume/quit and the time spent away.
// Windows and pages are added by the interface shell, which answers the game's window questions.
class MainMenu final : public WindowState {
  public:
    // Reads the covering windows' flags from the window records (ui/main_menu_windows.cpp).
    MainMenu();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;

    // The moments of a campaign scene.
    void Start();
    void Update(float dt);
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    void CheckTimers();
    void CheckPrefTimers();
    void CheckRatingCounter();
    void BackButton();
    void UnlockAdButtons();
    void RescheduleAdCheck(double interval);
    static constexpr double kAdCheckWhileWaiting = 0.5;
    static constexpr double kAdCheckWhileReady = 5;
    void SetResolution();
    void UpdateWindows();
    void CheckCoinsAndDiamonds();
    void OpenRateGameWindow();
    void DeletePrefs();
    // The load is over: the loading panel goes away.
    void DisableLoadingScreen();

    bool IsWindowOpen(WindowId id) const;
    // A window's close button: what the back key does when that window is the first open one.
    void CloseAsBack(WindowId id);

    int ratingCounter = 0;
    bool isLoaded = false;
    bool isTutorialOpen = false;
    bool isTalentsOpen = false;
    bool isPrestigeOpen = false;
    bool isTalentResetOpen = false;
    bool isSmallWindowOpen = false;
    bool isWindowOpen = false;
    bool isStatisticsOpen = false;
    bool isCreditsOpen = false;
    bool isPrivacyPolicyOpen = false;
    bool isConfirmationOpen = false;
    bool isConversionOpen = false;
    bool isCompensationOpen = false;
    bool isCelebrationOpen = false;
    bool isRateGameOpen = false;
    bool isHelpOpen = false;
    bool backKeyDown = false;  // set by the front end for one frame
    Widget* loadingPanel = nullptr;
    std::vector<Widget*> adButtons;  // shown only while a video is ready

    CampaignContext* context = nullptr;
    const Platform* platform = nullptr;  // the context's, for the window operations
    ObjectsList* objects = nullptr;
    ObjectManager* objectManager = nullptr;
    Exp* exp = nullptr;
    Currencies* currencies = nullptr;
    UpgradeManager* upgradeManager = nullptr;
    ResearchManager* researchManager = nullptr;
    Ads* ads = nullptr;
    Boosts* boosts = nullptr;
    Statistics* statistics = nullptr;
    Storehouse* storehouse = nullptr;
    Tutorial* tutorial = nullptr;  // Woodworking only
    TalentManager* talentManager = nullptr;
    Prestige* prestige = nullptr;

    // Pages and side menu
    // The workshop's pages are the panel children of `pages`; the main windows are the children of
    // `windows`. A window is showing while its vertical position is below kHiddenWindowY.
    static constexpr float kHiddenWindowY = 2000;
    void NextPage();
    void PreviousPage();
    void DisablePages();
    void CheckPagePosition();
    bool IsPageShowing(int index) const;
    void OpenWindow(Widget* window) override;
    // The upgrade windows (goals, workers, training, tools): open only when the upgrade manager is
    // ready, so releasing a held bulk button does not open one.
    void OpenUpgradeWindow(Widget* window);
    void DisableWindows() override;
    // The storehouse window and its small scrapyard window (ui/main_menu_storehouse.cpp).
    static constexpr int kStorehouseLevel = 5;
    bool CanOpenStorehouse() const;
    void OpenStorehouseWindow();
    void ToggleSmallWindow(int windowNumber);
    // Where the small scrapyard window shows inside the storehouse window.
    static constexpr float kSmallWindowX = 60;
    static constexpr float kSmallWindowY = 300;
    // The talents window and the prestige, talent reset and conversion windows over it
    // (ui/main_menu_talents.cpp).
    static constexpr int kTalentsLevel = 5;
    bool CanOpenTalents() const;
    void OpenTalentsWindow();
    void OpenPrestigeWindow();
    void OpenTalentResetWindow();
    void OpenConversionWindow();
    void DisableTalentsWindow();
    void DisablePrestigeWindow() override;
    void DisableTalentResetWindow() override;
    void DisableConversionWindow();
    bool CheckIfActive(const Widget* window) const override;
    bool IsStatisticsOpen() const override { return isStatisticsOpen; }
    int PageActive() const override { return pageActive; }
    void UpdateObjectsQuantityText();
    void ExitGame() { exitRequested = true; }
    Widget* pages = nullptr;
    Widget* windows = nullptr;
    Widget* exitWindow = nullptr;
    Widget* goalsWindow = nullptr;
    Widget* workersWindow = nullptr;
    Widget* trainingWindow = nullptr;
    Widget* toolsWindow = nullptr;
    Widget* storehouseWindow = nullptr;
    Widget* shopWindow = nullptr;
    int openScrapyardWindow = 0;
    Widget* researchWindow = nullptr;
    // Each window's widget by id once it is built; the main windows are `windows`.
    std::array<Widget*, kWindowCount> windowWidgets{};
    int pageActive = 0;
    bool isWindowAnimationsEnabled = true;
    float moveDurationIn = 0.3f;
    float moveDurationOut = 0.25f;
    bool exitRequested = false;  // the front end closes the application when it sees this

  private:
    void SlideIn(Widget* window);
    void CloseOverlay(WindowId id);
    void OpenOverlay(WindowId id);
    // An overlay's widget slides out of sight (its flag is the caller's).
    void HideOverlay(WindowId id);
};

}  // namespace sawdust
