#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/main_menu.h"

namespace sawdust {

// How a window tells it is open.
enum class WindowOpenState : uint8_t {
    Flag,    // its flag on MainMenu
    Scaled,  // a small window: scaled above 0 and active
};

// What the back key does to the window when it is the first open one.
enum class WindowBack : uint8_t {
    Close,      // close this window alone
    CloseAll,   // DisableWindows()
    ExitOrAll,  // the main windows: the exit prompt when none is open, else close them all
};

// One window over the workshop. The table below lists every window in the back key's order;
// a window built later sets its widget in MainMenu::windowWidgets and needs no other entry.
struct WindowRecord {
    WindowId id;
    const char* name;
    bool MainMenu::*flag;
    WindowOpenState openState;
    WindowBack back;
    bool coversWorkshop;  // tiles are not refreshed under it
};

inline constexpr std::array<WindowRecord, kWindowCount> kWindowRecords = {{
    {WindowId::ScrapyardUpgrade, "ScrapyardUpgrade", &MainMenu::isSmallWindowOpen,
     WindowOpenState::Scaled, WindowBack::Close, false},
    {WindowId::Enhancement, "Enhancement", &MainMenu::isSmallWindowOpen, WindowOpenState::Scaled,
     WindowBack::Close, false},
    {WindowId::Statistics, "Statistics", &MainMenu::isStatisticsOpen, WindowOpenState::Flag,
     WindowBack::Close, false},
    {WindowId::Prestige, "Prestige", &MainMenu::isPrestigeOpen, WindowOpenState::Flag,
     WindowBack::Close, true},
    {WindowId::TalentReset, "TalentReset", &MainMenu::isTalentResetOpen, WindowOpenState::Flag,
     WindowBack::Close, true},
    {WindowId::Credits, "Credits", &MainMenu::isCreditsOpen, WindowOpenState::Flag,
     WindowBack::Close, false},
    {WindowId::PrivacyPolicy, "PrivacyPolicy", &MainMenu::isPrivacyPolicyOpen,
     WindowOpenState::Flag, WindowBack::Close, false},
    {WindowId::Confirmation, "Confirmation", &MainMenu::isConfirmationOpen, WindowOpenState::Flag,
     WindowBack::Close, false},
    {WindowId::Conversion, "Conversion", &MainMenu::isConversionOpen, WindowOpenState::Flag,
     WindowBack::Close, false},
    {WindowId::Compensation, "Compensation", &MainMenu::isCompensationOpen, WindowOpenState::Flag,
     WindowBack::Close, false},
    {WindowId::Celebration, "Celebration", &MainMenu::isCelebrationOpen, WindowOpenState::Flag,
     WindowBack::Close, false},
    {WindowId::Talents, "Talents", &MainMenu::isTalentsOpen, WindowOpenState::Flag,
     WindowBack::CloseAll, true},
    {WindowId::RateGame, "RateGame", &MainMenu::isRateGameOpen, WindowOpenState::Flag,
     WindowBack::Close, false},
    {WindowId::Help, "Help", &MainMenu::isHelpOpen, WindowOpenState::Flag, WindowBack::Close,
     false},
    {WindowId::Main, "Main", &MainMenu::isWindowOpen, WindowOpenState::Flag, WindowBack::ExitOrAll,
     true},
}};

// The table is indexed by id.
constexpr bool WindowRecordsInIdOrder() {
    for (size_t i = 0; i < kWindowRecords.size(); ++i) {
        if (static_cast<size_t>(kWindowRecords[i].id) != i) return false;
    }
    return true;
}
static_assert(WindowRecordsInIdOrder());

// The flags of the windows that cover the workshop, read on every tile refresh.
constexpr size_t CoveringCount() {
    size_t count = 0;
    for (const WindowRecord& record : kWindowRecords) {
        if (record.coversWorkshop) ++count;
    }
    return count;
}
inline constexpr auto kCoveringFlags = [] {
    std::array<bool MainMenu::*, CoveringCount()> flags{};
    size_t next = 0;
    for (const WindowRecord& record : kWindowRecords) {
        if (record.coversWorkshop) flags[next++] = record.flag;
    }
    return flags;
}();
// A window that covers the workshop tells it is open by its flag alone.
constexpr bool CoveringWindowsHaveFlags() {
    for (const WindowRecord& record : kWindowRecords) {
        if (record.coversWorkshop && record.openState != WindowOpenState::Flag) return false;
    }
    return true;
}
static_assert(CoveringWindowsHaveFlags());

}  // namespace sawdust
