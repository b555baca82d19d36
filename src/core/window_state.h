#pragma once

#include <array>
#include <cstddef>

namespace sawdust {

// What the game logic asks of the windows over the workshop; the interface's navigator answers.
class WindowState {
  public:
    virtual ~WindowState() = default;
    // A window that hides the workshop is open: tiles are not refreshed under it. Inline and
    // not virtual: every tile refresh asks.
    bool IsWorkshopCovered() const {
        for (size_t i = 0; i < coveringCount_; ++i) {
            if (*covering_[i]) return true;
        }
        return false;
    }
    virtual bool IsStatisticsOpen() const = 0;
    virtual int PageActive() const = 0;
    virtual void DisableWindows() = 0;
    virtual void DisablePrestigeWindow() = 0;
    virtual void DisableTalentResetWindow() = 0;
    // The resumed game forgets the talent windows and the small window (their widgets stay).
    virtual void ForgetOverlays() = 0;

    static constexpr size_t kMaxCoveringWindows = 8;

  protected:
    // The open flag of a window that hides the workshop.
    void AddCoveringFlag(const bool* flag) { covering_[coveringCount_++] = flag; }

  private:
    std::array<const bool*, kMaxCoveringWindows> covering_{};
    size_t coveringCount_ = 0;
};

}  // namespace sawdust
