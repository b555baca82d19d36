/*
 * Exercises OptionsMenu against in-memory preferences and recording audio and display doubles, so
 * a switch is checked in two places: the integer stored under its key and the state of the thing
 * it governs. The Options struct owns the doubles, and its Start wires them into the menu before
 * calling the menu's own Start. A value that a test wants loaded must be written to prefs before
 * that call. The last test uses a bare menu with nothing wired.
 */
#include "ui/options_menu.h"

#include <gtest/gtest.h>

#include "core/floating_text.h"
#include "core/settings_keys.h"
#include "platform/display_settings.h"
#include "platform/preferences.h"
#include "ui/audio_manager.h"
#include "ui/navigator.h"

namespace sawdust {
namespace {

// Members are destroyed in reverse order, so the menu and the audio manager go before the doubles
// they point to. Keep new doubles above them.
struct Options {
    MemoryPreferenceStore prefs;
    RecordingAudio device;
    RecordingDisplaySettings display;
    FloatingText floatingText;
    Navigator navigator;
    std::unique_ptr<AudioManager> audio;
    OptionsMenu menu;

    void Start() {
        CheckSettingsKeys(prefs);
        audio = std::make_unique<AudioManager>(&device, &prefs, nullptr);
        menu.prefs = &prefs;
        menu.audio = audio.get();
        menu.floatingText = &floatingText;
        menu.navigator = &navigator;
        menu.display = &display;
        menu.Start();
    }
    // What each switch governs, as it stands.
    bool Applied(Option option) const {
        switch (option) {
            case Option::Music:
                return !device.Muted({AudioGroup::Music, 0});
            case Option::Interface:
                return !device.Muted({AudioGroup::UI, 0});
            case Option::Effects:
                return !device.Muted({AudioGroup::SFX, 3});
            case Option::FloatingTexts:
                return floatingText.isFloatingTextEnabled;
            case Option::WindowAnimations:
                return navigator.isWindowAnimationsEnabled;
            case Option::ScreenSleep:
                return display.screenSleeps;
            case Option::VSync:
                return display.vsync;
        }
        return false;
    }
};

TEST(OptionsMenu, EachSwitchStartsAtItsDefaultAndTogglingStoresAndApplies) {
    struct Case {
        Option option;
        bool firstOn;
        // Off has two stored forms: FloatingTexts and VSync store 0, the other switches -1. On is
        // stored as 1 for all of them.
        int32_t storedOff;
    };
    const Case cases[] = {
        {Option::Music, true, -1},
        {Option::Interface, true, -1},
        {Option::Effects, true, -1},
        {Option::FloatingTexts, true, 0},
        {Option::WindowAnimations, true, -1},
        {Option::ScreenSleep, false, -1},  // the screen stays lit unless the player lets it sleep
        {Option::VSync, true, 0},
    };
    for (const Case& c : cases) {
        const OptionDesc& desc = Desc(c.option);
        SCOPED_TRACE(desc.name);
        Options o;
        o.Start();
        EXPECT_EQ(o.menu.IsOn(c.option), c.firstOn);
        EXPECT_EQ(o.Applied(c.option), c.firstOn);
        o.menu.Toggle(c.option);
        // The first toggle leaves the default. Music goes from on to off and stores -1, while
        // ScreenSleep goes from off to on and stores 1.
        EXPECT_EQ(o.prefs.GetInt(desc.key), c.firstOn ? c.storedOff : 1);
        EXPECT_EQ(o.Applied(c.option), !c.firstOn);
        o.menu.Toggle(c.option);
        EXPECT_EQ(o.prefs.GetInt(desc.key), c.firstOn ? 1 : c.storedOff);
        EXPECT_EQ(o.menu.IsOn(c.option), c.firstOn);
        EXPECT_EQ(o.Applied(c.option), c.firstOn);
    }
}

TEST(OptionsMenu, AStoredSwitchIsAppliedAtTheNextStart) {
    Options o;
    o.prefs.SetInt("FloatingText", 0);
    o.prefs.SetInt("WindowAnimations", -1);
    o.prefs.SetInt("VSyncCount", 0);
    // Under this key 1 means that the screen may sleep, the reverse of what its name suggests.
    o.prefs.SetInt("ScreenLock", 1);
    o.prefs.SetInt("SFXMuted", -1);
    o.Start();
    for (Option option :
         {Option::FloatingTexts, Option::WindowAnimations, Option::VSync, Option::Effects}) {
        EXPECT_FALSE(o.Applied(option)) << Desc(option).name;
    }
    EXPECT_TRUE(o.Applied(Option::ScreenSleep));
    // Nothing was stored for Music, so its default of on applies.
    EXPECT_TRUE(o.Applied(Option::Music));
    o.menu.ToggleVSync(true);
    EXPECT_EQ(o.prefs.GetInt("VSyncCount"), 1);
}

TEST(OptionsMenu, AFrontEndWithoutDisplaySwitchesOffersOnlyTheRest) {
    OptionsMenu menu;
    // The menu has no display pointer, and the two switches that would act on it are withheld.
    EXPECT_FALSE(menu.IsOffered(Option::VSync));
    EXPECT_FALSE(menu.IsOffered(Option::ScreenSleep));
    EXPECT_TRUE(menu.IsOffered(Option::Music));
    menu.Toggle(Option::Music);  // nothing wired: nothing happens, nothing breaks
}

}  // namespace
}  // namespace sawdust
