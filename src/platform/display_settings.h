#pragma once

namespace sawdust {

// The display switches the options set. A front end that cannot honour one says so, and the
// options window leaves it out there.
class DisplaySettings {
  public:
    virtual ~DisplaySettings() = default;
    virtual bool CanSetVSync() const = 0;
    virtual void SetVSync(bool on) = 0;
    virtual bool CanLetScreenSleep() const = 0;
    // Off: the screen stays lit while the game shows.
    virtual void LetScreenSleep(bool allowed) = 0;
};

// Headless: remembers what it was told.
class RecordingDisplaySettings final : public DisplaySettings {
  public:
    bool CanSetVSync() const override { return true; }
    void SetVSync(bool on) override { vsync = on; }
    bool CanLetScreenSleep() const override { return true; }
    void LetScreenSleep(bool allowed) override { screenSleeps = allowed; }

    bool vsync = true;
    bool screenSleeps = false;
};

}  // namespace sawdust
