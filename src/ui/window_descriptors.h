#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sawdust {

// The windows over the workshop in the back key's order.
enum class WindowId : uint8_t {
    ScrapyardUpgrade,
    Enhancement,
    Statistics,
    Prestige,
    TalentReset,
    Credits,
    PrivacyPolicy,
    Confirmation,
    Conversion,
    Compensation,
    Celebration,
    Talents,
    RateGame,
    Help,
    Options,
    Main,  // the main windows, children of the screen's `Windows` panel
};
inline constexpr size_t kWindowCount = static_cast<size_t>(WindowId::Main) + 1;

// How a window opens and closes, and so how it tells it is open.
enum class WindowOpening : uint8_t {
    Slide,   // slides in from below with its backdrop; open while its flag is set
    Scaled,  // a small window inside another: scaled up in place; open while scaled and active
};

// What the back key does to the window when it is the first open one.
enum class WindowBack : uint8_t {
    Close,      // close this window alone
    CloseAll,   // every window closes
    ExitOrAll,  // the main windows: the exit prompt when none is open, else close them all
};

// One window over the workshop. The table lists every window in the back key's order; a window
// built later registers its widget with the navigator and needs no other entry.
struct WindowDesc {
    WindowId id;
    const char* name;
    WindowOpening opening;
    WindowBack back;
    bool coversWorkshop;  // tiles are not refreshed under it
};

inline constexpr std::array<WindowDesc, kWindowCount> kWindowDescs = {{
    {WindowId::ScrapyardUpgrade, "ScrapyardUpgrade", WindowOpening::Scaled, WindowBack::Close,
     false},
    {WindowId::Enhancement, "Enhancement", WindowOpening::Scaled, WindowBack::Close, false},
    {WindowId::Statistics, "Statistics", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::Prestige, "Prestige", WindowOpening::Slide, WindowBack::Close, true},
    {WindowId::TalentReset, "TalentReset", WindowOpening::Slide, WindowBack::Close, true},
    {WindowId::Credits, "Credits", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::PrivacyPolicy, "PrivacyPolicy", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::Confirmation, "Confirmation", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::Conversion, "Conversion", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::Compensation, "Compensation", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::Celebration, "Celebration", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::Talents, "Talents", WindowOpening::Slide, WindowBack::CloseAll, true},
    {WindowId::RateGame, "RateGame", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::Help, "Help", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::Options, "Options", WindowOpening::Slide, WindowBack::Close, false},
    {WindowId::Main, "Main", WindowOpening::Slide, WindowBack::ExitOrAll, true},
}};

inline constexpr const WindowDesc& Desc(WindowId id) {
    return kWindowDescs[static_cast<size_t>(id)];
}

// The table is indexed by id.
constexpr bool WindowDescsInIdOrder() {
    for (size_t i = 0; i < kWindowDescs.size(); ++i) {
        if (static_cast<size_t>(kWindowDescs[i].id) != i) return false;
    }
    return true;
}
static_assert(WindowDescsInIdOrder());

// A window that covers the workshop tells it is open by its flag alone: every tile refresh asks.
constexpr bool CoveringWindowsSlide() {
    for (const WindowDesc& desc : kWindowDescs) {
        if (desc.coversWorkshop && desc.opening != WindowOpening::Slide) return false;
    }
    return true;
}
static_assert(CoveringWindowsSlide());

}  // namespace sawdust
