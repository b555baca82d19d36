#pragma once

#include "platform/activity.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/display_settings.h"
#include "platform/external_links.h"
#include "platform/game_services.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/rewarded_ads.h"
#include "platform/scheduler.h"
#include "platform/tweens.h"
#include "platform/widgets.h"

namespace sawdust {

// The platform services a campaign scene uses, owned by whoever runs the game (the desktop front
// end, the headless driver or a test). Game components keep a pointer to it.
struct Platform {
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    Scheduler* scheduler = nullptr;
    PreferenceStore* preferences = nullptr;
    WidgetTree* widgets = nullptr;
    Tweener* tweens = nullptr;
    GameServices* gameServices = nullptr;
    AudioOutput* audio = nullptr;  // the device's channels
    RewardedAds* rewardedAds = nullptr;
    LocalNotifications* notifications = nullptr;
    ActivityListener* activity = nullptr;
    // The game's sounds through the audio manager; a scene makes its own when this is null.
    GameAudio* sounds = nullptr;
    DisplaySettings* display = nullptr;  // null: the options offer no display switches
    ExternalLinks* links = nullptr;
};

// A complete headless platform: manual clock, scripted random, in-memory store, recorders.
struct HeadlessPlatform {
    ManualClock clock;
    ScriptedRandom random;
    Scheduler scheduler;
    MemoryPreferenceStore preferences;
    WidgetTree widgets;
    Tweener tweens{&widgets};
    RecordingGameServices gameServices;
    RecordingAudio audio;
    ScriptedRewardedAds rewardedAds;
    RecordingNotifications notifications;
    RecordingActivity activity;
    RecordingDisplaySettings display;
    RecordingExternalLinks links;

    Platform View() {
        return {&clock,    &random,       &scheduler, &preferences, &widgets,
                &tweens,   &gameServices, &audio,     &rewardedAds, &notifications,
                &activity, nullptr,       &display,   &links};
    }
};

}  // namespace sawdust
