/*
 * Builds a button inside the leave prompt that loads the other campaign, with a tint over it while
 * that campaign is closed. The campaign's name is read once at construction and copied into the
 * handlers. Clicking and the refusal ask the main menu at that moment, whereas the tint changes
 * only when Refresh is called.
 */
#include "ui/campaign_button.h"

#include <optional>
#include <string>

#include "core/campaign_context.h"
#include "core/main_menu.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"

namespace sawdust {

namespace {

// Under the prompt to leave and its other buttons (how to play, options, credits, privacy): the
// workshop's own rows are full.
constexpr Vec2 kPosition{230, 1072};
constexpr Vec2 kSize{260, 72};
constexpr Color kWoodColor = Color::FromBytes(120, 80, 45);
constexpr Color kMetalColor = Color::FromBytes(70, 78, 92);
constexpr Color kGatedColor{0.1f, 0.08f, 0.06f, 0.6f};
constexpr Color kCaption = Color::FromBytes(255, 226, 170);

}  // namespace

CampaignButton::CampaignButton(WidgetTree& tree, Widget& prompt, MainMenu& mainMenu)
    : tree_(tree), mainMenu_(mainMenu) {
    const std::string other = mainMenu.OtherCampaign();
    button_ = ui::AddButton(prompt, "CampaignButton", kPosition, kSize);
    ui::AddImage(*button_, "Background", {0, 0}, kSize,
                 other == kBlacksmithing ? kMetalColor : kWoodColor, sprites::kRoundedPanel);
    ui::AddText(*button_, "Caption", {8, 4}, {kSize.x - 16, 26}, kCaption, "Go to")->textStyle =
        TextStyle::Small;
    ui::AddText(*button_, "Label", {8, 28}, {kSize.x - 16, 40}, Color::White(), other)->textStyle =
        TextStyle::Body;
    button_->tooltip = "Saves this workshop and opens your " + other + " workshop";
    button_->onClick = [&mainMenu, other] { mainMenu.LoadCampaign(other); };
    // An empty result means nothing stands in the way; otherwise the text names the level that
    // opens the second campaign.
    button_->refusal = [&mainMenu, other]() -> std::optional<std::string> {
        if (mainMenu.IsCampaignOpen(other)) return std::nullopt;
        return ui::GateText(kSecondCampaignLevel);
    };
    gated_ = ui::AddImage(*button_, "Gated", {0, 0}, kSize, kGatedColor, sprites::kRoundedPanel);
    // Sets the tint at once, so the button starts out matching the campaign's state.
    Refresh();
}

CampaignButton::~CampaignButton() {
    // The tint and texts are children of the button and go with it; the tree must still exist
    // here.
    tree_.Destroy(button_);
}

void CampaignButton::Refresh() {
    gated_->active = !mainMenu_.IsCampaignOpen(mainMenu_.OtherCampaign());
}

}  // namespace sawdust
