/*
 * Defines the notice windows: three fixed texts opened by buttons under the prompt to leave, and
 * two that open themselves when the game's state calls for it. The fixed ones come from a single
 * table, looked up by window id, and share one builder. The other two take their text at
 * construction and watch the scene through Update, which is cheap to call repeatedly and opens the
 * overlay only when its condition is met. They hold references into the scene, so the scene has to
 * outlive them.
 */
#include "ui/shell_windows.h"

#include "core/abbreviate_number.h"
#include "progression/exp.h"
#include "ui/links_config.h"
#include "ui/navigator.h"
#include "ui/screen_scene.h"
#include "ui/window_list.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

constexpr size_t kCompensationFigureLine = 4;

// A notice opened from under the prompt to leave, which the back key opens.
struct PromptNotice {
    NoticeText text;
    const char* opener;
    const char* openerLabel;
    Vec2 openerAt;
    std::string LinksConfig::*address;  // null: no link
};

// The table is built on the first call and lasts for the rest of the program, so the returned
// reference stays valid.
const PromptNotice& Notice(WindowId id) {
    static const PromptNotice kNotices[] = {
        {{WindowId::Help,
          "HelpWindow",
          "How to play",
          {
              "Tap a tile to craft it.",
              "Its slots show what it needs;",
              "with the stock in, a tap unlocks it.",
              "",
              "Workers craft on their own,",
              "training makes them quicker and",
              "tools make every tap count for more.",
              "",
              "Goals pay coins once reached.",
              "From level 5 the storehouse makes",
              "every stash larger, and the level",
              "badge opens the talents.",
          },
          nullptr},
         "HelpButton",
         "How to play",
         {230, 840},
         nullptr},
        {{WindowId::Credits,
          "CreditsWindow",
          "Credits",
          {
              "Sawdust & Sparks: an idle workshop",
              "of wood shavings and hot iron.",
              "",
              "Made by its own small crew.",
              "Every picture and every sound is",
              "drawn and played by the game itself.",
              "Its letters are DejaVu Sans Bold.",
              "Built on SDL, SQLite and {fmt}.",
          },
          "Our workshop"},
         "CreditsButton",
         "Credits",
         {90, 992},
         &LinksConfig::credits},
        {{WindowId::PrivacyPolicy,
          "PrivacyPolicyWindow",
          "Privacy",
          {
              "Your workshop is saved on this",
              "device and nowhere else.",
              "",
              "The game keeps no account, shows",
              "no advertising network's videos",
              "and sends nothing about you.",
              "",
              "A save leaves the device only when",
              "you export it yourself.",
          },
          "The whole policy"},
         "PrivacyButton",
         "Privacy",
         {370, 992},
         &LinksConfig::privacyPolicy},
    };
    for (const PromptNotice& notice : kNotices) {
        if (notice.text.id == id) return notice;
    }
    // An id that is not in the table gets the help notice rather than an error, so a new prompt
    // notice needs its own entry as well as a Make function.
    return kNotices[0];
}

std::unique_ptr<Window> MakePromptNotice(const WindowSite& site, WindowId id) {
    const PromptNotice& notice = Notice(id);
    // The address is a pointer to a member, so the table can name a link before a LinksConfig
    // exists; it is applied to the scene's links only here. The null check must come first,
    // because help has no link and reading through a null member pointer is undefined. Help passes
    // an empty string instead.
    auto window = std::make_unique<NoticeWindow>(
        site, notice.text, notice.address ? site.scene.links.*notice.address : std::string());
    window->AddOpener(site.exitContent, notice.opener, notice.openerLabel, notice.openerAt);
    return window;
}

}  // namespace

std::unique_ptr<Window> MakeHelpWindow(const WindowSite& site) {
    return MakePromptNotice(site, WindowId::Help);
}

std::unique_ptr<Window> MakeCreditsWindow(const WindowSite& site) {
    return MakePromptNotice(site, WindowId::Credits);
}

std::unique_ptr<Window> MakePrivacyPolicyWindow(const WindowSite& site) {
    return MakePromptNotice(site, WindowId::PrivacyPolicy);
}

CompensationWindow::CompensationWindow(const WindowSite& site)
    : NoticeWindow(site, NoticeText{WindowId::Compensation,
                                    "CompensationWindow",
                                    "With our thanks",
                                    {
                                        "The old coin upgrades are retired:",
                                        "the shop's upgrades do their work.",
                                        "",
                                        "For the ranks you had bought,",
                                        "",
                                        "went back into your purse.",
                                    },
                                    nullptr}),
      upgrades_(site.scene.upgradeManager) {}

void CompensationWindow::Update() {
    // The notice opens at most once per window object: told_ is set on the first positive refund
    // and is not cleared here. Until then, a zero or negative amount leaves the window closed and
    // lets a later call try again.
    if (told_ || upgrades_.refundedCoins <= 0) return;
    told_ = true;
    // The figure is written before the overlay opens, so the blank line is filled by the time it
    // is seen. Exactly 1 reads " coin"; other amounts read " coins".
    SetLine(kCompensationFigureLine,
            AbbreviateNumber().Abbreviate(static_cast<float>(upgrades_.refundedCoins)) +
                (upgrades_.refundedCoins == 1 ? " coin" : " coins"));
    navigator_.OpenOverlay(WindowId::Compensation);
}

// The levels at construction are the baseline, so a player who already has the best level is not
// congratulated again on a new start. The scene's name is compared once, as the campaign is fixed
// for this window.
CelebrationWindow::CelebrationWindow(const WindowSite& site)
    : NoticeWindow(site, NoticeText{WindowId::Celebration,
                                    "CelebrationWindow",
                                    "The forge is lit!",
                                    {
                                        "Best level 50 in the workshop:",
                                        "the Blacksmithing campaign is open.",
                                        "",
                                        "Your coins and diamonds go with you;",
                                        "each campaign keeps its own",
                                        "workshop, levels and talents.",
                                    },
                                    nullptr}),
      exp_(site.scene.exp),
      woodworking_(site.scene.sceneName == "Woodworking"),
      level_(site.scene.exp.playerLevel),
      bestLevel_(site.scene.exp.maxLevelAchieved) {}

void CelebrationWindow::Update() {
    const int best = exp_.maxLevelAchieved;
    // Three things must hold at once: the current level rose since the last call, the earlier best
    // was below the threshold, and the new best reaches it. With a threshold of 50, going from
    // level and best 49 to 50 counts. The next call sees 50 against 50 and does not, and climbing
    // back to 50 after a drop fails too, because the earlier best is already 50.
    const bool crossed = exp_.playerLevel > level_ && bestLevel_ < kBlacksmithingLevel &&
                         best >= kBlacksmithingLevel;
    // The baseline moves on every call, whether or not anything opens, so one crossing cannot be
    // reported twice. Outside the woodworking scene a crossing is simply used up.
    level_ = exp_.playerLevel;
    bestLevel_ = best;
    if (crossed && woodworking_) navigator_.OpenOverlay(WindowId::Celebration);
}

}  // namespace sawdust
