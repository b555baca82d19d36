#include "ui/talents_window.h"

#include <functional>
#include <string>

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "talents/prestige.h"
#include "talents/talent_manager.h"
#include "talents/talents.h"
#include "ui/navigator.h"
#include "ui/row_widgets.h"
#include "ui/talent_rows.h"
#include "ui/window_panel.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

using ui::AddButton;
using ui::AddImage;
using ui::AddPanel;
using ui::AddText;

constexpr int kFiltersLevel = 25;
constexpr float kRowGap = 8;
constexpr Color kFrameColor = Color::FromBytes(56, 44, 74);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kButtonColor = Color::FromBytes(60, 110, 150);
constexpr Color kPrestigeColor = Color::FromBytes(170, 90, 40);
constexpr Color kShowColor = Color::FromBytes(90, 84, 100);
constexpr Color kMarkerColor = Color::FromBytes(200, 50, 40);
constexpr const char* kConversionQuestion = "Convert spare Talent Points into 1 Coin?";

Widget* AddLabelButton(Widget& parent, const char* name, Vec2 position, Vec2 size, Color color,
                       const char* label, std::function<void()> action) {
    Widget* button = AddButton(parent, name, position, size);
    AddImage(*button, "Background", {0, 0}, size, color, sprites::kRoundedPanel);
    AddText(*button, "Label", {8, 6}, {size.x - 16, size.y - 12}, Color::White(), label);
    button->onClick = std::move(action);
    return button;
}

}  // namespace

TalentsWindow::TalentsWindow(const ScreenScene& scene, WidgetTree& tree, Widget& parent,
                             Widget& header)
    : scene_(scene), tree_(tree) {
    root_ = nullptr;
    Widget* content = nullptr;
    root_ = ui::AddOverlay(parent, "TalentsWindow", {10, 166}, {700, 1014}, kFrameColor, &content);
    AddText(*content, "Title", {30, 178}, {160, 50}, kCaption, "Talents")->textStyle =
        TextStyle::Title;
    BuildButtons(*content);
    BuildFilters(*content);
    list_ = AddPanel(*content, "List", {20, 370}, {680, 800});
    list_->clipChildren = true;
    BuildWindow(tree);
    BuildQuestions(parent);
    BuildTalentsButton(header);

    TalentManager& m = scene.talentManager;
    m.OnStart();
    for (auto* list : {&m.talents, &m.diamondTalents}) {
        for (Talents* talent : *list) {
            talent->UpdateTexts();
            talent->CheckActivation();
        }
    }
    m.ShowRows();
    scene.prestige.UpdateExpText();
    scene.currencies.UpdateCurrencies();
    scene.exp.UpdateActivationButtons();
    Refresh();
}

TalentsWindow::~TalentsWindow() {
    TalentManager& m = scene_.talentManager;
    for (auto* list : {&m.talents, &m.diamondTalents}) {
        for (Talents* talent : *list) Unbind(*talent);
    }
    m.unusedTalentsText = m.unusedTalentsText2 = m.unusedDiamondsText = nullptr;
    m.unclaimedTalentsText = m.talentResetText = m.conversionText = m.conversionCoinText = nullptr;
    m.prestigeActivateButton = m.talentResetButton = nullptr;
    m.hideMaxedTalentsButton = m.hideNormalTalentsButton = m.hideDiamondTalentsButton = nullptr;
    m.viewport = nullptr;
    scene_.prestige.prestigeText = scene_.prestige.expMultiplierText = nullptr;
    scene_.upgradeManager.talentButtons.clear();
    for (WindowId id :
         {WindowId::Talents, WindowId::Prestige, WindowId::TalentReset, WindowId::Conversion}) {
        scene_.navigator.windowWidgets[static_cast<size_t>(id)] = nullptr;
    }
    tree_.Destroy(talentsButton_);
    for (Widget* question : questions_) tree_.Destroy(question);
    tree_.Destroy(root_);
}

void TalentsWindow::Refresh() {
    if (scene_.navigator.CheckIfActive(root_)) ui::StackRows(rows_, *list_, kRowGap);
    // The gate's line goes when the level shows the filters in its place.
    filtersLocked_->active = !filters_->active;
    talentMarker_->active = scene_.exp.talentMarker;
    const CurrencyDisplay balances = scene_.currencies.Display();
    if (diamondsText_->text != balances.diamondsText) diamondsText_->text = balances.diamondsText;
    if (resetCoinsText_->text != balances.coinsText) resetCoinsText_->text = balances.coinsText;
}

void TalentsWindow::BuildButtons(Widget& content) {
    Navigator& menu = scene_.navigator;
    TalentManager& m = scene_.talentManager;
    AddImage(content, "PointsIcon", {200, 184}, {40, 40}, Color::White(), sprites::kInlineBase);
    m.unusedTalentsText = AddText(content, "Points", {244, 180}, {110, 48});
    AddImage(content, "DiamondsIcon", {360, 184}, {40, 40}, Color::White(), sprites::kDiamond);
    Widget* diamonds = AddText(content, "Diamonds", {404, 180}, {110, 48});
    m.unusedDiamondsText = diamondsText_ = diamonds;
    AddText(content, "BonusCaption", {520, 172}, {110, 28}, kCaption, "Exp bonus");
    scene_.prestige.expMultiplierText = AddText(content, "Bonus", {520, 198}, {110, 36});
    AddLabelButton(content, "Close", {636, 176}, {60, 56}, kShowColor, "X",
                   [&menu] { menu.DisableWindows(); });

    m.prestigeActivateButton =
        AddLabelButton(content, "Prestige", {30, 244}, {240, 56}, kPrestigeColor, "",
                       [&menu] { menu.OpenPrestigeWindow(); });
    m.unclaimedTalentsText = m.prestigeActivateButton->Find("Label");
    m.prestigeActivateButton->active = false;
    AddText(*m.prestigeActivateButton, "Caption", {8, -26}, {224, 26}, kCaption,
            "Prestige to claim");
    m.talentResetButton = AddLabelButton(content, "Reset", {290, 244}, {190, 56}, kButtonColor,
                                         "Reset", [&menu] { menu.OpenTalentResetWindow(); });
    m.talentResetButton->active = false;
    AddLabelButton(content, "Convert", {500, 244}, {190, 56}, kButtonColor, "Convert",
                   [&menu] { menu.OpenConversionWindow(); });
}

void TalentsWindow::BuildFilters(Widget& content) {
    TalentManager& m = scene_.talentManager;
    filtersLocked_ = AddText(content, "FiltersLocked", {30, 306}, {660, 48}, {1, 1, 1, 0.5f},
                             "Filters open at level " + std::to_string(kFiltersLevel));
    Widget* filters = AddPanel(content, "Filters", {30, 306}, {660, 56});
    filters_ = filters;
    filters->active = scene_.exp.maxLevelAchieved >= kFiltersLevel;
    scene_.upgradeManager.talentButtons = {filters};
    struct Toggle {
        const char* hideName;
        const char* showName;
        const char* hideLabel;
        const char* showLabel;
        Widget** hideButton;
        void (TalentManager::*hide)();
        void (TalentManager::*show)();
        bool hiding;
    };
    const Toggle toggles[] = {
        {"HideMaxed", "ShowMaxed", "Hide maxed", "Show maxed", &m.hideMaxedTalentsButton,
         &TalentManager::HideMaxedTalents, &TalentManager::ShowMaxedTalents, m.isHidingMaxed},
        {"HideNormal", "ShowNormal", "Hide ordinary", "Show ordinary", &m.hideNormalTalentsButton,
         &TalentManager::HideNormalTalents, &TalentManager::ShowNormalTalents, m.isHidingNormal},
        {"HideDiamond", "ShowDiamond", "Hide diamond", "Show diamond", &m.hideDiamondTalentsButton,
         &TalentManager::HideDiamondTalents, &TalentManager::ShowDiamondTalents, m.isHidingDiamond},
    };
    float x = 0;
    for (const Toggle& t : toggles) {
        const auto show = t.show;
        const auto hide = t.hide;
        // The show control lies under the hide control, which goes while its filter is on.
        AddLabelButton(*filters, t.showName, {x, 0}, {212, 56}, kShowColor, t.showLabel,
                       [&m, show] { (m.*show)(); });
        *t.hideButton = AddLabelButton(*filters, t.hideName, {x, 0}, {212, 56}, kButtonColor,
                                       t.hideLabel, [&m, hide] { (m.*hide)(); });
        (*t.hideButton)->active = !t.hiding;
        x += 224;
    }
}

void TalentsWindow::BuildWindow(WidgetTree& tree) {
    TalentManager& m = scene_.talentManager;
    m.viewport = list_;
    const std::unique_ptr<Widget> rowTemplate = talent_rows::TalentRowTemplate();
    for (auto* list : {&m.talents, &m.diamondTalents}) {
        for (Talents* talent : *list) {
            Widget* row = tree.Instantiate(*rowTemplate, *list_);
            rows_.push_back(row);
            Bind(*talent, *row);
        }
    }
}

void TalentsWindow::Bind(Talents& talent, Widget& row) {
    talent.rowWidget = &row;
    talent.inactivateFrame = row.Find("Locked");
    talent.requiredLevelText = row.Find("Locked/Level");
    talent.activateFrame = row.Find("Open");
    talent.bonusExpText = row.Find("Open/Bonus");
    talent.rankStars = row.Find("Open/Rank");
    if (talent.rankStars) talent.rankStars->segments = row_widgets::Pips(talent.maxRank);
    talent.upgradeIcon = row.Find("Open/CostIcon");
    talent.talentCostText = row.Find("Open/Cost");
    talent.activateButton = row.Find("Open/Buy");
    talent.diamondMaxedButton = talent.isDiamond ? row.Find("Open/DiamondMaxed") : nullptr;
    talent.descriptionText = row.Find("Description");
    if (talent.isDiamond) row.Find("Open/KindIcon")->spriteId = sprites::kDiamond;
    Talents* t = &talent;
    talent.activateButton->onClick = [t] {
        if (t->isDiamond) {
            t->UpgradeDiamondTalent();
        } else {
            t->UpgradeTalent();
        }
    };
}

void TalentsWindow::Unbind(Talents& talent) {
    talent.rowWidget = talent.inactivateFrame = talent.requiredLevelText = nullptr;
    talent.activateFrame = talent.bonusExpText = talent.rankStars = talent.upgradeIcon = nullptr;
    talent.talentCostText = talent.activateButton = talent.diamondMaxedButton = nullptr;
    talent.descriptionText = nullptr;
}

void TalentsWindow::BuildQuestions(Widget& parent) {
    Navigator& menu = scene_.navigator;
    TalentManager& m = scene_.talentManager;
    Prestige& prestige = scene_.prestige;
    Widget* content = nullptr;

    Widget* offer =
        ui::AddOverlay(parent, "PrestigeWindow", {40, 380}, {640, 520}, kFrameColor, &content);
    AddText(*content, "Title", {70, 400}, {580, 56}, kCaption, "Prestige")->textStyle =
        TextStyle::Title;
    prestige.prestigeText = AddText(*content, "Offer", {70, 470}, {580, 200});
    AddLabelButton(*content, "Yes", {70, 700}, {280, 80}, kPrestigeColor, "Prestige",
                   [&prestige] { prestige.AskToPrestige(); });
    AddLabelButton(*content, "Video", {370, 700}, {280, 80}, kButtonColor, "Watch a video for more",
                   [&prestige] { prestige.WatchPrestigeVideo(); });
    AddLabelButton(*content, "No", {220, 800}, {280, 72}, kShowColor, "Not now",
                   [&prestige] { prestige.NoButton(); });
    menu.windowWidgets[static_cast<size_t>(WindowId::Prestige)] = offer;

    Widget* reset =
        ui::AddOverlay(parent, "TalentResetWindow", {40, 420}, {640, 440}, kFrameColor, &content);
    AddText(*content, "Title", {70, 440}, {580, 56}, kCaption, "Reset talents")->textStyle =
        TextStyle::Title;
    m.talentResetText = AddText(*content, "Question", {70, 510}, {580, 140});
    AddImage(*content, "CoinIcon", {250, 666}, {44, 44}, Color::White(), sprites::kCoin);
    resetCoinsText_ = AddText(*content, "Coins", {300, 662}, {200, 52});
    AddLabelButton(*content, "Yes", {70, 750}, {280, 80}, kPrestigeColor, "Reset",
                   [&m] { m.ResetTalentPoints(); });
    AddLabelButton(*content, "No", {370, 750}, {280, 80}, kShowColor, "Cancel",
                   [&menu] { menu.DisableTalentResetWindow(); });
    menu.windowWidgets[static_cast<size_t>(WindowId::TalentReset)] = reset;

    Widget* convert =
        ui::AddOverlay(parent, "ConversionWindow", {40, 420}, {640, 440}, kFrameColor, &content);
    AddText(*content, "Title", {70, 440}, {580, 56}, kCaption, "Convert talent points")->textStyle =
        TextStyle::Title;
    m.conversionText =
        AddText(*content, "Question", {70, 510}, {580, 140}, Color::White(), kConversionQuestion);
    AddImage(*content, "CoinIcon", {250, 666}, {44, 44}, Color::White(), sprites::kCoin);
    m.conversionCoinText = AddText(*content, "Coins", {300, 662}, {200, 52});
    Widget* yes = AddLabelButton(*content, "Yes", {70, 750}, {280, 80}, kPrestigeColor, "Convert",
                                 [&m] { m.ConvertTalentPoints(); });
    yes->refusal = [&m]() -> std::optional<std::string> {
        if (m.unusedTalents >= m.conversionCost) return std::nullopt;
        const int needed = m.conversionCost;
        return "Needs " + std::to_string(needed) +
               (needed == 1 ? " spare talent point" : " spare talent points");
    };
    AddLabelButton(*content, "No", {370, 750}, {280, 80}, kShowColor, "Close",
                   [&menu] { menu.DisableConversionWindow(); });
    menu.windowWidgets[static_cast<size_t>(WindowId::Conversion)] = convert;
    questions_ = {offer, reset, convert};
}

void TalentsWindow::BuildTalentsButton(Widget& header) {
    Navigator& menu = scene_.navigator;
    talentsButton_ = AddButton(header, "TalentsButton", {18, 16}, {128, 128});
    talentsButton_->onClick = [&menu] { menu.OpenTalentsWindow(); };
    talentsButton_->refusal = [&menu]() -> std::optional<std::string> {
        if (menu.CanOpenTalents()) return std::nullopt;
        return ui::GateText(Navigator::kTalentsLevel);
    };
    Widget* marker = AddImage(*talentsButton_, "Marker", {100, -6}, {34, 34}, kMarkerColor,
                              sprites::kRoundedPanel);
    marker->active = false;
    talentMarker_ = marker;
}

}  // namespace sawdust
