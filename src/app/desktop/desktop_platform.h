#pragma once

#include <memory>

#include "app/desktop/mixer_audio.h"
#include "app/desktop/sdl_display_settings.h"
#include "app/desktop/sdl_links.h"
#include "platform/entropy.h"
#include "platform/platform.h"
#include "platform/reward_break.h"

namespace sawdust::desktop {

// The platform services the desktop front end owns. Played, the game reads the machine's clock
// and a random source seeded from the system's entropy; scripted, a manual clock and scripted draws
// make runs repeatable.
struct DesktopPlatform {
    SystemClock systemClock;
    ManualClock manualClock;
    SeededRandom seededRandom{EntropySeed()};  // new draws at every launch
    ScriptedRandom scriptedRandom;
    Scheduler scheduler;
    MemoryPreferenceStore preferences;
    // The player's durable store; scripts keep to the in-memory one.
    std::unique_ptr<PreferenceStore> durablePreferences;
    WidgetTree widgets;
    Tweener tweens{&widgets};
    RecordingGameServices gameServices;
    std::unique_ptr<MixerAudio> audio;
    // Scripts choose how each video ends; played, the reward-break card shows instead.
    ScriptedRewardedAds scriptedAds;
    // Kept, not yet delivered to the desktop.
    RecordingNotifications notifications;
    RewardBreakAds rewardBreak{widgets, scheduler};
    SdlDisplaySettings displaySettings;
    // Played, links open outside the game (the browser build opens a tab instead); scripts
    // only record them.
    std::unique_ptr<ExternalLinks> links = std::make_unique<SdlExternalLinks>();
    RecordingExternalLinks scriptedLinks;

    Platform View(bool scripted) {
        Platform view{scripted ? static_cast<Clock*>(&manualClock) : &systemClock,
                      scripted ? static_cast<RandomSource*>(&scriptedRandom) : &seededRandom,
                      &scheduler,
                      durablePreferences && !scripted ? durablePreferences.get() : &preferences,
                      &widgets,
                      &tweens,
                      &gameServices,
                      audio.get(),
                      scripted ? static_cast<RewardedAds*>(&scriptedAds) : &rewardBreak,
                      &notifications};
        // Scripts draw a hidden window in software, which has no present mode to choose.
        view.display = scripted ? nullptr : &displaySettings;
        view.links = scripted ? static_cast<ExternalLinks*>(&scriptedLinks) : links.get();
        return view;
    }
};

}  // namespace sawdust::desktop
