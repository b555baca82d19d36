/*
 * Shows a panel with a tip, a picture and a bar while a campaign is loaded in steps. LoadCampaign
 * fills the panel and notes the scene in pending_, StepLoad counts frames until the owner may
 * build, and Loaded clears the note. An empty pending_ means that no load is under way, and both
 * StepLoad and Follow rely on that. To stay on top, the panel is detached from the root and
 * adopted again, which moves it past widgets added since.
 */
#include "ui/loading_screen.h"

#include <algorithm>
#include <cmath>

#include "core/campaign_context.h"
#include "core/main_menu.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"

namespace sawdust {

namespace {

constexpr const char* kLastSceneKey = "LastSceneLoaded";
// The load's own steps: the platform reports at most this much until the scene may start.
constexpr float kHeldBack = 0.9f;
constexpr float kHalfway = 0.45f;

constexpr Vec2 kCanvas{720, 1280};
constexpr Vec2 kBarAt{90, 1010};
constexpr Vec2 kBarSize{540, 36};
constexpr Color kWoodBackground = Color::FromBytes(74, 50, 32);
constexpr Color kMetalBackground = Color::FromBytes(40, 44, 52);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kBarColor = Color::FromBytes(230, 170, 60);
constexpr Color kTrackColor = Color::FromBytes(20, 14, 10, 200);

// The match is exact: any other stored name makes the constructor fall back to Woodworking.
bool IsCampaign(const std::string& name) {
    return name == kWoodworking || name == kBlacksmithing;
}

}  // namespace

// The scrap tip has to stay last, because GenerateRandomTip leaves it out by shortening the range.
// kTipCount must equal the number of entries: too many do not compile, and too few leave null
// pointers at the end.
const std::array<const char*, LoadingScreen::kTipCount> LoadingScreen::kTips{
    "Tap on an object's icon to view its Statistics.",
    "Stash is the max amount of storage allowed on an object.",
    "Luck provides a chance to create additional objects.",
    "Luck Power is the amount of additional objects produced from Luck.",
    "The Speed stat reduces the amount of time required to craft objects.",
    "The Exp stat increases the amount of experience earned from an object.",
    "Power increases the amount of objects produced from each craft cycle.",
    "Tool Power is the percent of timer skipped from each tool tap.",
    "Tools allow you to skip a percent of the timer by tapping on the timer bar.",
    "Coins are earned from completing Goals and can be spent on some Upgrades and Boosts.",
    "Expertise increases certain stats by completing specific tasks.",
    "Objects continue producing while offline once you hire a Worker.",
    "Exp also increases the value of contributions to the Storehouse.",
    "New Quests become available as you level up.",
    "The amount of materials required to craft objects increases with the amount of Workers "
    "hired.",
    "Contribute objects to the Storehouse to increase the Stash of your objects.",
    "Press and hold one of the Upgrade buttons to purchase all upgrades in that category.",
    "Talent Points can be reset with Coins.",
    "Talent Points can be converted into Coins.",
    "When an object's Stash is full, the timer stays full and the quantity text turns yellow.",
    "You can submit bug reports to bugs@sawdustandsparks.org.",
    "Scrap decays at a slower rate while offline.",
};

LoadingScreen::LoadingScreen(const Platform& platform, WidgetTree& tree)
    : platform_(platform), tree_(tree) {
    // GenerateRandomTip uses the level read here, so a level gained later counts only after
    // another CheckLevel.
    CheckLevel();
    container_ = ui::AddPanel(tree.Root(), kStartScene, {0, 0}, kCanvas);
    background_ = ui::AddImage(*container_, "Background", {0, 0}, kCanvas, kWoodBackground);
    // Swallows the taps meant for the workshop that is not there yet.
    ui::AddButton(*container_, "Blocker", {0, 0}, kCanvas);
    icon_ = ui::AddImage(*container_, "Icon", {230, 330}, {260, 260}, Color::White());
    title_ = ui::AddText(*container_, "Title", {60, 640}, {600, 90}, kCaption);
    title_->textStyle = TextStyle::Title;
    tip_ = ui::AddText(*container_, "Tip", {70, 820}, {580, 150}, Color::White());
    tip_->textStyle = TextStyle::Body;
    ui::AddImage(*container_, "Track", kBarAt, kBarSize, kTrackColor, sprites::kRoundedPanel);
    bar_ = ui::AddImage(*container_, "Bar", kBarAt, kBarSize, kBarColor, sprites::kRoundedPanel);
    progress_ = ui::AddText(*container_, "Progress", {260, 1060}, {200, 50}, kCaption);
    container_->active = false;

    lastSceneLoaded_ = platform.preferences->GetString(kLastSceneKey);
    if (!IsCampaign(lastSceneLoaded_)) lastSceneLoaded_ = kWoodworking;
    SetBackground(lastSceneLoaded_);
    ResetLoadingBar();
}

LoadingScreen::~LoadingScreen() {
    tree_.Destroy(container_);
}

void LoadingScreen::CheckLevel() {
    const PreferenceStore& prefs = *platform_.preferences;
    // The better campaign counts: 40 in one and 130 in the other give 130, which allows the scrap
    // tip during loads of either.
    maxLevel_ =
        std::max(prefs.GetInt("WoodworkingMaxLevel"), prefs.GetInt("BlacksmithingMaxLevel"));
}

void LoadingScreen::LoadLastScene() {
    // The key decides only whether the line is logged. The load runs either way, since the
    // constructor has already settled on a known campaign.
    if (platform_.preferences->HasKey(kLastSceneKey)) {
        LogDiagnostic("starting to load current scene.");
    }
    LoadCampaign(lastSceneLoaded_);
}

// `sceneName` must not be empty, or StepLoad would see no load and the panel would wait for one. A
// call during a load replaces the pending scene and starts the steps over.
void LoadingScreen::LoadCampaign(const std::string& sceneName) {
    GenerateRandomTip();
    ResetLoadingBar();
    SetBackground(sceneName);
    container_->position = {0, 0};
    container_->active = true;
    // Over whatever the scene left built since the panel was.
    tree_.Root().Adopt(tree_.Root().Detach(container_));
    pending_ = sceneName;
    step_ = 0;
}

// The first call sets 0.45 and returns false, the second sets 0.9 and returns true. Further calls
// keep returning true until Loaded clears pending_, so the owner has to call Loaded after building
// the scene.
bool LoadingScreen::StepLoad() {
    if (pending_.empty()) return false;
    ++step_;
    if (step_ == 1) {
        SetProgress(kHalfway);
        return false;
    }
    SetProgress(kHeldBack);
    return true;
}

void LoadingScreen::Loaded(const MainMenu& mainMenu) {
    // Cleared before Follow runs, which would otherwise take the load as unfinished and leave the
    // panel up.
    pending_.clear();
    step_ = 0;
    if (mainMenu.loadingShown) {
        // The cloud copy is still coming: over the new scene until it is in.
        tree_.Root().Adopt(tree_.Root().Detach(container_));
    }
    Follow(mainMenu);
}

// Needs both conditions: a pending load keeps the panel up even when the given menu reports no
// loading of its own.
void LoadingScreen::Follow(const MainMenu& mainMenu) {
    if (pending_.empty() && !mainMenu.loadingShown) container_->active = false;
}

void LoadingScreen::SetProgress(float progress) {
    // The text and the bar use different scales. At 0.45 the text reads 0.45 / 0.9 = 50% while the
    // bar stands at 0.45; at 0.9 the text reads 100% and the bar jumps to full.
    const float shown = std::clamp(progress / kHeldBack, 0.0f, 1.0f);
    bar_->fillAmount = progress >= kHeldBack ? 1.0f : std::clamp(progress, 0.0f, 1.0f);
    progress_->text = std::to_string(static_cast<int>(std::lround(shown * 100))) + "%";
}

void LoadingScreen::ResetLoadingBar() {
    bar_->fillAmount = 0.0f;
    progress_->text = "0%";
}

void LoadingScreen::SetBackground(const std::string& sceneName) {
    // Any name other than Blacksmithing gets the Woodworking look, so the color, icon and title
    // always agree with each other.
    const bool metal = sceneName == kBlacksmithing;
    background_->color = metal ? kMetalBackground : kWoodBackground;
    // The campaign's first object stands for it.
    icon_->spriteId = sprites::kObjectIconBase + (metal ? sprites::kSecondCampaignOffset : 0);
    title_->text = metal ? kBlacksmithing : kWoodworking;
}

int LoadingScreen::GenerateRandomTip() {
    // Below level 125 the count is 21, which covers tips 0 to 20; from 125 on it is 22 and tip 21
    // joins.
    const int count = maxLevel_ >= kScrapTipLevel ? kTipCount : kTipCount - 1;
    const int tip = platform_.random->Range(0, count);
    // The clamp keeps the index inside the array whatever the random source returns; the caller
    // gets the number as drawn.
    tip_->text = kTips[static_cast<size_t>(std::clamp(tip, 0, kTipCount - 1))];
    return tip;
}

}  // namespace sawdust
