/*
 * Holds the ordered table of factories from which the workshop screen's windows are built, and
 * hands it out as a read-only view. Each factory picks from the site what its window needs: the
 * upgrade, storehouse, research, shop and quests windows go into the main panel, while talents,
 * options and statistics go into the overlays.
 */
#include "ui/window_list.h"

#include <array>

#include "ui/confirmation_window.h"
#include "ui/options_window.h"
#include "ui/quests_window.h"
#include "ui/research_window.h"
#include "ui/shell_windows.h"
#include "ui/shop_window.h"
#include "ui/statistics_window.h"
#include "ui/storehouse_window.h"
#include "ui/talents_window.h"
#include "ui/upgrade_windows.h"

namespace sawdust {

namespace {

// The lambdas capture nothing, so each converts to the plain function pointer in WindowRow. Their
// return type is spelled out because make_unique yields a pointer to the derived class, and the
// conversion needs exactly unique_ptr<Window>. The array's length is deduced, so adding a row
// needs no count changed.
const std::array kRows = {
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<UpgradeWindows>(s.scene, s.tree, s.windows);
    }},
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<StorehouseWindow>(s.scene, s.windows);
    }},
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<ResearchWindow>(s.scene, s.tree, s.windows);
    }},
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<ShopWindow>(s.scene, s.windows);
    }},
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<QuestsWindow>(s.scene, s.tree, s.windows, s.header);
    }},
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<TalentsWindow>(s.scene, s.tree, s.overlays, s.header);
    }},
    WindowRow{MakeHelpWindow},
    WindowRow{MakeCreditsWindow},
    WindowRow{MakePrivacyPolicyWindow},
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<OptionsWindow>(s.scene.options, s.scene.navigator, s.tree,
                                               s.overlays, s.exitContent);
    }},
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<StatisticsWindow>(s.scene, s.tree, s.overlays);
    }},
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<CompensationWindow>(s);
    }},
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<CelebrationWindow>(s);
    }},
    // Last: its question stands over the window that asks it.
    WindowRow{[](const WindowSite& s) -> std::unique_ptr<Window> {
        return std::make_unique<ConfirmationWindow>(s);
    }},
};

}  // namespace

// The span points into a namespace-level constant, so it stays valid after the call.
std::span<const WindowRow> WindowRows() {
    return kRows;
}

}  // namespace sawdust
