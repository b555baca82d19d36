#pragma once

#include <cstddef>
#include <cstdint>

namespace sawdust {

class DisplaySettings;
class FloatingText;
class GameAudio;
class Navigator;
class PreferenceStore;

// One switch of the options window, in the window's order.
enum class Option : uint8_t {
    Music,
    Interface,
    Effects,
    FloatingTexts,
    WindowAnimations,
    ScreenSleep,
    VSync,
};
inline constexpr size_t kOptionCount = static_cast<size_t>(Option::VSync) + 1;

struct OptionDesc {
    Option option;
    const char* name;   // the driver's and the window's row name
    const char* label;  // what the window says
    const char* key;    // its preference key: 1 is on
    int32_t off;        // what the key holds when off
};

inline constexpr OptionDesc kOptionDescs[kOptionCount] = {
    {Option::Music, "music", "Music", "MusicMuted", -1},
    {Option::Interface, "interface", "Interface sounds", "UIMuted", -1},
    {Option::Effects, "effects", "Sound effects", "SFXMuted", -1},
    {Option::FloatingTexts, "floating-texts", "Floating texts", "FloatingText", 0},
    {Option::WindowAnimations, "window-animations", "Window animations", "WindowAnimations", -1},
    {Option::ScreenSleep, "screen-sleep", "Screen may sleep", "ScreenLock", -1},
    {Option::VSync, "vsync", "Vertical sync", "VSyncCount", 0},
};

inline constexpr const OptionDesc& Desc(Option option) {
    return kOptionDescs[static_cast<size_t>(option)];
}

// The options' switches: each lives in its preference key, settled at start, and is applied to
// what it governs when the scene starts and on every toggle.
class OptionsMenu {
  public:
    // The keys already hold their defaults (CheckSettingsKeys): apply each.
    void Start();
    void Toggle(Option option);
    // The indicator: on exactly when the key holds 1.
    bool IsOn(Option option) const;
    // Whether this front end can honour it; the window leaves out what it cannot.
    bool IsOffered(Option option) const;

    void MuteMusic() { Toggle(Option::Music); }
    void MuteUI() { Toggle(Option::Interface); }
    void MuteSFX() { Toggle(Option::Effects); }
    void ToggleFloatingText() { Toggle(Option::FloatingTexts); }
    void ToggleWindowAnimations() { Toggle(Option::WindowAnimations); }
    void ToggleScreenLock() { Toggle(Option::ScreenSleep); }
    void ToggleVSync(bool value);

    // Wired by the scene; any may be null, and what it governs is then left alone.
    PreferenceStore* prefs = nullptr;
    GameAudio* audio = nullptr;
    FloatingText* floatingText = nullptr;
    Navigator* navigator = nullptr;
    DisplaySettings* display = nullptr;

  private:
    void Apply(Option option);
};

}  // namespace sawdust
