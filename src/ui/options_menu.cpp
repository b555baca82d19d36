/*
 * Keeps the option switches in the preferences and passes their state on to the parts they
 * control. Start applies the stored values, while a toggle first writes the new value and then
 * applies it, because Apply reads the state back from the preferences. Sound options take another
 * path: they go straight to the audio manager.
 */
#include "ui/options_menu.h"

#include "core/floating_text.h"
#include "platform/audio.h"
#include "platform/display_settings.h"
#include "platform/preferences.h"
#include "ui/navigator.h"

namespace sawdust {

namespace {

// The sound switches belong to the audio manager, which stores them as it mutes.
constexpr AudioGroup kSoundGroups[] = {AudioGroup::Music, AudioGroup::UI, AudioGroup::SFX};

// Relies on the order of the enum: the sound options come first and end with Effects. Toggle also
// uses their values as indexes into kSoundGroups, so both orders must agree.
bool IsSound(Option option) {
    return option <= Option::Effects;
}

}  // namespace

void OptionsMenu::Start() {
    for (const OptionDesc& desc : kOptionDescs) {
        if (!IsSound(desc.option)) Apply(desc.option);
    }
}

bool OptionsMenu::IsOn(Option option) const {
    // Only a stored 1 counts as on; any other number, or no preferences at all, reads as off.
    return prefs && prefs->GetInt(Desc(option).key) == 1;
}

bool OptionsMenu::IsOffered(Option option) const {
    switch (option) {
        case Option::ScreenSleep:
            // Without a display the option is not offered.
            return display && display->CanLetScreenSleep();
        case Option::VSync:
            return display && display->CanSetVSync();
        default:
            return true;
    }
}

void OptionsMenu::Toggle(Option option) {
    if (!prefs) return;
    const OptionDesc& desc = Desc(option);
    if (IsSound(option)) {
        if (audio) audio->ToggleMute(kSoundGroups[static_cast<size_t>(option)]);
        return;
    }
    // A stored 0 or negative number becomes 1, and a positive one becomes the option's own `off`
    // value.
    prefs->SetInt(desc.key, prefs->GetInt(desc.key) <= 0 ? 1 : desc.off);
    Apply(option);
}

void OptionsMenu::ToggleVSync(bool value) {
    if (!prefs) return;
    // Writes 0 for off rather than the descriptor's value; IsOn reads that as off too, and the
    // next Toggle turns it into 1.
    prefs->SetInt(Desc(Option::VSync).key, value ? 1 : 0);
    Apply(Option::VSync);
}

// A part that is not connected is skipped, while the stored choice remains.
void OptionsMenu::Apply(Option option) {
    const bool on = IsOn(option);
    switch (option) {
        case Option::FloatingTexts:
            if (floatingText) floatingText->ToggleFloatingText(on);
            break;
        case Option::WindowAnimations:
            if (navigator) navigator->isWindowAnimationsEnabled = on;
            break;
        case Option::ScreenSleep:
            if (display) display->LetScreenSleep(on);
            break;
        case Option::VSync:
            if (display) display->SetVSync(on);
            break;
        default:
            break;
    }
}

}  // namespace sawdust
