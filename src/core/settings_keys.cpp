#include "core/settings_keys.h"

#include <cstdint>

#include "platform/preferences.h"

namespace sawdust {

namespace {

// A switch holds 1 for on and -1 for off.
struct SettingDefault {
    const char* key;
    int32_t value;
    bool zeroIsUnset;  // the sound keys: an older 0 meant nothing was chosen
};

constexpr SettingDefault kDefaults[] = {
    {"MusicMuted", 1, true},      {"UIMuted", 1, true},           {"SFXMuted", 1, true},
    {"VSyncCount", 1, false},     {"FloatingText", 1, false},     {"ScreenLock", -1, false},
    {"ScreenRotation", 1, false}, {"WindowAnimations", 1, false},
};

// An older key whose value moves to its newer name.
struct Renamed {
    const char* older;
    const char* newer;
    // The notifications' older key said "off": any positive value is off, anything else on. Its
    // move only creates the newer key, and the older one stays while the newer exists.
    bool negatedIntoMissing;
};

constexpr Renamed kRenamed[] = {
    {"DisableNotifications", "Notifications", true},
    {"GoogleSignInSettings", "SignInSettings", false},
};

}  // namespace

void CheckSettingsKeys(PreferenceStore& prefs) {
    for (const Renamed& r : kRenamed) {
        if (!prefs.HasKey(r.older)) continue;
        if (!r.negatedIntoMissing) {
            prefs.SetInt(r.newer, prefs.GetInt(r.older));
        } else if (!prefs.HasKey(r.newer)) {
            prefs.SetInt(r.newer, prefs.GetInt(r.older) > 0 ? -1 : 1);
        } else {
            continue;
        }
        prefs.DeleteKey(r.older);
    }
    if (!prefs.HasKey("Notifications")) prefs.SetInt("Notifications", 1);
    for (const SettingDefault& d : kDefaults) {
        if (!prefs.HasKey(d.key) || (d.zeroIsUnset && prefs.GetInt(d.key) == 0)) {
            prefs.SetInt(d.key, d.value);
        }
    }
}

}  // namespace sawdust
