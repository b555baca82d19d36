/*
 * Drives a campaign scene through start, frame steps, pause, resume and quit, handing the work to
 * the managers it points to. Start sets up the repeating video check and brings the balances into
 * range; Update then passes the frame time on. Pausing saves, and resuming measures the time away
 * from the recorded save time before offline experience is checked. Scene changes are only
 * requested here, through a name and a flag in the shared context. The manager pointers must be
 * set before Start, which uses them unchecked.
 */
#include "core/main_menu.h"

#include "ads/ads.h"
#include "ads/boosts.h"
#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/expertise.h"
#include "core/object_manager.h"
#include "core/objects_list.h"
#include "persistence/manager/save_manager.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "research/research_manager.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {
constexpr const char* kRatingCounter = "RatingCounter";
constexpr int kRatingAnswered = 100;
}  // namespace

void MainMenu::Start() {
    platform->scheduler->InvokeRepeating(this, "UnlockAdButtons", kAdCheckWhileWaiting,
                                         kAdCheckWhileWaiting, [this] { UnlockAdButtons(); });
    SetResolution();
    UpdateWindows();
    CheckCoinsAndDiamonds();
    CheckRatingCounter();
    platform->preferences->SetString("LastSceneLoaded", context->sceneName);
}

void MainMenu::Update(float dt) {
    objectManager->UpdateObjects(dt);
    ads->UpdateAdTimers(dt);
    researchManager->UpdateResearchTimer(dt);
    upgradeManager->UpdateUnlockTimers(dt);
}

// Resume path: the time away is the current UTC time less the record's last save time, in seconds.
// It has to be stored and the away report begun before the objects and managers catch up, so that
// they work with the new figure.
void MainMenu::CheckTimers() {
    const DateTime lastSaveTime = context->saveManager->state.lastSaveTime;
    context->timeSinceLastOpenedGame =
        static_cast<float>(platform->clock->UtcNow().SecondsSince(lastSaveTime));
    context->awayReport.Begin(context->timeSinceLastOpenedGame);
    for (CraftedObject* object : objects->objects) object->CheckTimers(true);
    boosts->CheckTimers();
    researchManager->CheckTimers();
    ads->CheckTimers();
    upgradeManager->CheckTimers();
}

// Counterpart of CheckTimers for the per-scene preference date. If the text does not parse,
// timeSinceLastOpenedGame keeps its earlier value and the report begins with that. Objects get
// false instead of true, and the upgrade timers are not checked.
void MainMenu::CheckPrefTimers() {
    const std::string saved = platform->preferences->GetString(context->sceneName + "DateTime");
    if (const auto when = DateTime::Parse(saved, DateTimeKind::Utc)) {
        context->timeSinceLastOpenedGame =
            static_cast<float>(platform->clock->UtcNow().SecondsSince(*when));
    }
    context->awayReport.Begin(context->timeSinceLastOpenedGame);
    for (CraftedObject* object : objects->objects) object->CheckTimers(false);
    boosts->CheckTimers();
    researchManager->CheckTimers();
    ads->CheckTimers();
}

void MainMenu::CheckRatingCounter() {
    PreferenceStore& prefs = *platform->preferences;
    if (prefs.HasKey(kRatingCounter)) {
        ratingCounter = prefs.GetInt(kRatingCounter);
    } else {
        ratingCounter = 0;
        prefs.SetInt(kRatingCounter, 0);
    }
    // Counts starts from level 25 on. From 0, five such starts bring the counter to 5, and the
    // sixth takes the other branch; 100 schedules nothing.
    if (ratingCounter <= 4) {
        if (exp->playerLevel >= 25) prefs.SetInt(kRatingCounter, ++ratingCounter);
    } else if (ratingCounter != kRatingAnswered) {
        platform->scheduler->Invoke(this, "OpenRateGameWindow", 150,
                                    [this] { OpenRateGameWindow(); });
    }
}

void MainMenu::OnApplicationPause(bool paused) {
    // The first call only marks the scene as loaded, whichever value it carries, so nothing is
    // saved or caught up on it.
    if (!isLoaded) {
        isLoaded = true;
        return;
    }
    if (paused) {
        KeepExpertisePanels();
        // Cleared before saving, so experience from an earlier absence is not carried into this
        // one.
        exp->offlineExp = 0;
        if (context->saveManager) context->saveManager->SaveAll();
        researchManager->UpdateNotification();
        return;
    }
    context->ForgetOverlays();
    CheckTimers();
    researchManager->UpdateNotification();
    exp->CheckOfflineExp();
}

void MainMenu::OnApplicationQuit() {
    KeepExpertisePanels();
    DeletePrefs();
}

void MainMenu::KeepExpertisePanels() {
    for (const Expertise* panel : expertisePanels) panel->Keep(*platform->preferences);
}

void MainMenu::LoadCampaign(const std::string& sceneName) {
    // Saving comes before the comparison, so choosing the current campaign still saves but
    // requests no reload.
    if (context->saveManager) context->saveManager->SaveAll();
    if (sceneName == context->sceneName) return;
    context->sceneToLoad = sceneName;
    context->reloadRequested = true;
}

void MainMenu::ReloadLevel() {
    // Drops a name left by an earlier LoadCampaign, which would otherwise go along with this
    // request. Nothing is saved here.
    context->sceneToLoad.clear();
    context->reloadRequested = true;
}

std::string MainMenu::OtherCampaign() const {
    return context->sceneName == kBlacksmithing ? kWoodworking : kBlacksmithing;
}

bool MainMenu::IsCampaignOpen(const std::string& sceneName) const {
    if (sceneName == kWoodworking || sceneName == context->sceneName) return true;
    // Only Woodworking's best level opens the second campaign.
    return sceneName == kBlacksmithing && context->sceneName == kWoodworking &&
           exp->maxLevelAchieved >= kSecondCampaignLevel;
}

void MainMenu::DeletePrefs() {
    if (platform->preferences->HasKey("ResolutionSet")) {
        platform->preferences->DeleteKey("ResolutionSet");
    }
}

void MainMenu::UpdateWindows() {
    upgradeManager->UpdateUpgradeText();
    upgradeManager->CheckForUpgrades();
    upgradeManager->CheckActivations();
}

void MainMenu::CheckCoinsAndDiamonds() {
    if (currencies->coins < 0) currencies->coins = 0;
    if (currencies->diamonds < 0) currencies->diamonds = 0;
}

// The video buttons show only while a video can be shown: a tap on one always plays.
void MainMenu::UnlockAdButtons() {
    const bool ready = ads && ads->IsVideoReady(ads->BonusPlacement());
    // Acts only when readiness changes; rescheduling on each tick would keep restarting the
    // interval. While waiting it looks every 0.5 seconds, and once a video is ready every 5.
    // Without an ads object, ready is false and the buttons stay hidden.
    if (ready == videoButtonsShown) return;
    videoButtonsShown = ready;
    RescheduleAdCheck(ready ? kAdCheckWhileReady : kAdCheckWhileWaiting);
}

void MainMenu::RescheduleAdCheck(double interval) {
    // Cancelled under the same owner and name that Start used, so the old interval does not run on
    // beside the new one.
    platform->scheduler->Cancel(this, "UnlockAdButtons");
    platform->scheduler->InvokeRepeating(this, "UnlockAdButtons", interval, interval,
                                         [this] { UnlockAdButtons(); });
}
void MainMenu::SetResolution() {}
void MainMenu::OpenRateGameWindow() {}

}  // namespace sawdust
