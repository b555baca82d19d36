/*
 * Builds the talents window, its three question overlays and the header button that opens it, then
 * keeps them in step with the talent, prestige and currency state. Each talent gets a copy of the
 * row template, and Bind stores the widgets that change, which ShowRow later fills. Show reads the
 * displays and writes the texts and buttons; Refresh calls it while the window or a question is
 * active, then stacks the rows and updates what must be right even when closed. Presses that
 * change points, ranks or filters go through Then, so Show follows at once.
 */
#include "ui/talents_window.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "core/number_format.h"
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

// Used for the gate's text and for the filters' state at construction; later the upgrade manager's
// flag opens them, so the two levels have to agree.
constexpr int kFiltersLevel = 25;
constexpr float kRowGap = 8;
constexpr Color kFrameColor = Color::FromBytes(56, 44, 74);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kButtonColor = Color::FromBytes(60, 110, 150);
constexpr Color kPrestigeColor = Color::FromBytes(170, 90, 40);
constexpr Color kShowColor = Color::FromBytes(90, 84, 100);
constexpr Color kMarkerColor = Color::FromBytes(200, 50, 40);
constexpr const char* kConversionQuestion = "Convert spare Talent Points into 1 Coin?";
constexpr const char* kOffer =
    "You will need to reset your Level, Storehouse, Goals, Workers, Training and Tools to claim ";

}  // namespace

std::string PrestigeOfferText(const PrestigeDisplay& shown) {
    const std::string points = std::to_string(shown.points);
    // Without diamonds the sentence ends after the points. With 12 points and 3 diamonds it ends
    // in 12 and 3, each followed by its icon.
    if (shown.diamonds <= 0) return kOffer + points + " <sprite=1>.";
    return kOffer + points + " <sprite=1> and " + std::to_string(shown.diamonds) + " <sprite=4>.";
}

std::string ConversionQuestion(const TalentPointsDisplay& shown) {
    // Below 2 the configured question stays.
    if (shown.conversionCost < 2) return kConversionQuestion;
    // The cost is at least 2 here, so the plural fits.
    return "Convert " + std::to_string(shown.conversionCost) + " Talent Points into 1 Coin?";
}

std::string ExpBonusText(const PrestigeDisplay& shown) {
    // An exact bonus keeps two decimals: 12.5 reads 12.50%.
    if (shown.exactBonus) return FormatFixed(shown.bonus, 2) + "%";
    const bool tenths = std::fmod(shown.bonus * 10, 2.0f) != 0;
    return FormatFixed(shown.bonus, tenths ? 1 : 0) + "%";
}

namespace {

std::string ResetQuestion(const TalentPointsDisplay& shown) {
    const int points = shown.totalTalents;
    // The cost shown is the display's resetCost, and the word for the points turns plural from 2:
    // 1 Talent Point, 5 Talent Points.
    return "You will refund " + std::to_string(points) +
           (points < 2 ? " Talent Point at the cost of " : " Talent Points at the cost of ") +
           std::to_string(shown.resetCost) + " Coins.";
}

Widget* AddLabelButton(Widget& parent, const char* name, Vec2 position, Vec2 size, Color color,
                       const char* label, std::function<void()> action) {
    Widget* button = AddButton(parent, name, position, size);
    AddImage(*button, "Background", {0, 0}, size, color, sprites::kRoundedPanel);
    // BuildButtons finds this text again by the name Label, so the name must stay.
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
    // The content uses screen coordinates and not the frame's: the title at 30, 178 lies just
    // inside a frame that starts at 10, 166.
    root_ = ui::AddOverlay(parent, "TalentsWindow", {10, 166}, {700, 1014}, kFrameColor, &content);
    AddText(*content, "Title", {30, 178}, {160, 50}, kCaption, "Talents")->textStyle =
        TextStyle::Title;
    BuildButtons(*content);
    BuildFilters(*content);
    list_ = AddPanel(*content, "List", {20, 370}, {680, 800});
    // Rows beyond the panel are cut off at its edge. Five rows of 150 with gaps of 8 take 782 of
    // its 800.
    list_->clipChildren = true;
    // Needs list_, which becomes the rows' parent.
    BuildWindow(tree);
    BuildQuestions(parent);
    BuildTalentsButton(header);

    TalentManager& m = scene.talentManager;
    // The managers are brought up to date after the widgets exist and before the first Show, which
    // reads their displays.
    m.OnStart();
    m.ShowRows();
    scene.prestige.UpdateExpBonus();
    scene.currencies.UpdateCurrencies();
    scene.exp.UpdateActivationButtons();
    // Called directly because Refresh skips Show while the window is closed. Refresh then sets
    // what Show leaves out: the filters or their gate line, the header marker and the balances.
    Show();
    Refresh();
}

// The navigator's entries are cleared before the widgets are destroyed, so it is not left pointing
// at them. The header button and the questions hang under other parents than root_, so each is
// destroyed on its own.
TalentsWindow::~TalentsWindow() {
    for (WindowId id :
         {WindowId::Talents, WindowId::Prestige, WindowId::TalentReset, WindowId::Conversion}) {
        scene_.navigator.windowWidgets[static_cast<size_t>(id)] = nullptr;
    }
    tree_.Destroy(talentsButton_);
    for (Widget* question : questions_) tree_.Destroy(question);
    tree_.Destroy(root_);
}

void TalentsWindow::Refresh() {
    const Navigator& menu = scene_.navigator;
    const bool open = menu.CheckIfActive(root_);
    // The questions are overlays beside the window and not inside it, so one of them being active
    // is enough to need fresh texts.
    if (open || std::any_of(questions_.begin(), questions_.end(), [&menu](const Widget* question) {
            return menu.CheckIfActive(question);
        })) {
        Show();
    }
    // Must follow Show, which decides which rows are listed and therefore take up room.
    if (open) ui::StackRows(rows_, *list_, kRowGap);
    // The gate's line goes when the level shows the filters in its place.
    if (scene_.upgradeManager.unlocks.talentFilters) filters_->active = true;
    // The gate line and the filters stand in the same place, so exactly one of them shows.
    filtersLocked_->active = !filters_->active;
    // The marker sits on the header button, outside the window, so it is updated whether or not
    // the window is open.
    talentMarker_->active = scene_.exp.talentMarker;
    const CurrencyDisplay balances = scene_.currencies.Display();
    // Runs on each Refresh, open or closed, so the text is copied only when it differs.
    if (diamondsText_->text != balances.diamondsText) diamondsText_->text = balances.diamondsText;
    if (resetCoinsText_->text != balances.coinsText) resetCoinsText_->text = balances.coinsText;
}

// Every write lands only where the value changed, so an unchanged window costs no drawing.
void TalentsWindow::Show() {
    const TalentPointsDisplay points = scene_.talentManager.Display();
    points_->text = std::to_string(points.unusedTalents);
    prestigeButton_->active = points.prestigeShown;
    prestigeLabel_->text = "<sprite=0>" + std::to_string(points.unclaimedTalents);
    resetButton_->active = points.resetShown;
    // The order must match the toggles in BuildFilters, maxed, normal and diamond, because
    // hideButtons_ is filled in that order.
    const std::array<bool, 3> hiding{points.hidingMaxed, points.hidingNormal, points.hidingDiamond};
    // An active filter hides its hide button, and that uncovers the show button lying under it.
    for (size_t i = 0; i < hideButtons_.size(); ++i) hideButtons_[i]->active = !hiding[i];
    resetQuestion_->text = ResetQuestion(points);
    conversionQuestion_->text = ConversionQuestion(points);
    conversionCoins_->text = std::to_string(points.coins);
    const PrestigeDisplay prestige = scene_.prestige.Display();
    offer_->text = PrestigeOfferText(prestige);
    bonus_->text = ExpBonusText(prestige);
    for (const RowWidgets& row : rowWidgets_) ShowRow(row);
}

void TalentsWindow::ShowRow(const RowWidgets& row) {
    const TalentDisplay shown = row.talent->Display();
    // A filtered row is only hidden; it keeps its place in rows_ and comes back when the filter is
    // lifted.
    row.row->active = shown.listed;
    row.locked->active = shown.locked;
    row.open->active = !shown.locked;
    row.level->text = std::to_string(shown.requiredLevel);
    row.rank->fillAmount = shown.rankFill;
    row.description->text = shown.description;
    // At the highest rank there is no next price, so the word takes its place.
    row.cost->text = shown.maxed ? "MAXIMUM" : std::to_string(shown.cost);
    row.costIcon->spriteId = shown.costIcon;
    row.buy->active = shown.buyShown;
    // Null for ordinary talents, which have no such sign bound.
    if (row.diamondMaxed) row.diamondMaxed->active = shown.diamondMaxed;
    row.bonus->text = "+" + FormatFixed(shown.bonus, 0) + "%";
}

// A press changes the points or the ranks: the window shows it at once, not a frame later.
std::function<void()> TalentsWindow::Then(std::function<void()> action) {
    // Holds this, so the buttons must not outlive the window; the destructor destroys the overlays
    // and the header button that carry these actions.
    return [this, action = std::move(action)] {
        action();
        Show();
    };
}

void TalentsWindow::BuildButtons(Widget& content) {
    Navigator& menu = scene_.navigator;
    AddImage(content, "PointsIcon", {200, 184}, {40, 40}, Color::White(), sprites::kInlineBase);
    points_ = AddText(content, "Points", {244, 180}, {110, 48});
    AddImage(content, "DiamondsIcon", {360, 184}, {40, 40}, Color::White(), sprites::kDiamond);
    Widget* diamonds = AddText(content, "Diamonds", {404, 180}, {110, 48});
    diamondsText_ = diamonds;
    AddText(content, "BonusCaption", {520, 172}, {110, 28}, kCaption, "Exp bonus");
    bonus_ = AddText(content, "Bonus", {520, 198}, {110, 36});
    AddLabelButton(content, "Close", {636, 176}, {60, 56}, kShowColor, "X",
                   [&menu] { menu.DisableWindows(); });

    // The label starts empty and is written by Show with the unclaimed points. The button stays
    // hidden until the display says it should show.
    prestigeButton_ = AddLabelButton(content, "Prestige", {30, 244}, {240, 56}, kPrestigeColor, "",
                                     Then([&menu] { menu.OpenPrestigeWindow(); }));
    prestigeLabel_ = prestigeButton_->Find("Label");
    prestigeButton_->active = false;
    // A child placed 26 above the button's top, so it appears and disappears together with the
    // button.
    AddText(*prestigeButton_, "Caption", {8, -26}, {224, 26}, kCaption, "Prestige to claim");
    resetButton_ = AddLabelButton(content, "Reset", {290, 244}, {190, 56}, kButtonColor, "Reset",
                                  Then([&menu] { menu.OpenTalentResetWindow(); }));
    resetButton_->active = false;
    AddLabelButton(content, "Convert", {500, 244}, {190, 56}, kButtonColor, "Convert",
                   Then([&menu] { menu.OpenConversionWindow(); }));
}

void TalentsWindow::BuildFilters(Widget& content) {
    TalentManager& m = scene_.talentManager;
    filtersLocked_ = AddText(content, "FiltersLocked", {30, 306}, {660, 48}, {1, 1, 1, 0.5f},
                             "Filters open at level " + std::to_string(kFiltersLevel));
    Widget* filters = AddPanel(content, "Filters", {30, 306}, {660, 56});
    filters_ = filters;
    // Decides the first state only. Refresh can turn the filters on later but does not turn them
    // off.
    filters->active = scene_.exp.maxLevelAchieved >= kFiltersLevel;
    // One entry describes a pair of buttons, and the member pointers let a single loop build all
    // three pairs.
    struct Toggle {
        const char* hideName;
        const char* showName;
        const char* hideLabel;
        const char* showLabel;
        void (TalentManager::*hide)();
        void (TalentManager::*show)();
        bool hiding;
    };
    const Toggle toggles[] = {
        {"HideMaxed", "ShowMaxed", "Hide maxed", "Show maxed", &TalentManager::HideMaxedTalents,
         &TalentManager::ShowMaxedTalents, m.isHidingMaxed},
        {"HideNormal", "ShowNormal", "Hide ordinary", "Show ordinary",
         &TalentManager::HideNormalTalents, &TalentManager::ShowNormalTalents, m.isHidingNormal},
        {"HideDiamond", "ShowDiamond", "Hide diamond", "Show diamond",
         &TalentManager::HideDiamondTalents, &TalentManager::ShowDiamondTalents, m.isHidingDiamond},
    };
    // Buttons 212 wide step by 224, so the third starts at 448 and ends at 660, the panel's full
    // width.
    float x = 0;
    size_t index = 0;
    for (const Toggle& t : toggles) {
        // Copied out of the entry because the toggles array is local to this method and is gone by
        // the time a button is pressed.
        const auto show = t.show;
        const auto hide = t.hide;
        // The show control lies under the hide control, which goes while its filter is on.
        AddLabelButton(*filters, t.showName, {x, 0}, {212, 56}, kShowColor, t.showLabel,
                       Then([&m, show] { (m.*show)(); }));
        Widget* hideButton = AddLabelButton(*filters, t.hideName, {x, 0}, {212, 56}, kButtonColor,
                                            t.hideLabel, Then([&m, hide] { (m.*hide)(); }));
        // A filter that is already on at construction starts with its show button uncovered.
        hideButton->active = !t.hiding;
        hideButtons_[index++] = hideButton;
        x += 224;
    }
}

void TalentsWindow::BuildWindow(WidgetTree& tree) {
    TalentManager& m = scene_.talentManager;
    const std::unique_ptr<Widget> rowTemplate = talent_rows::TalentRowTemplate();
    // Ordinary talents come before the diamond ones, and StackRows is given the rows in this
    // order.
    for (auto* list : {&m.talents, &m.diamondTalents}) {
        for (Talents* talent : *list) {
            Widget* row = tree.Instantiate(*rowTemplate, *list_);
            rows_.push_back(row);
            Bind(*talent, *row);
        }
    }
}

void TalentsWindow::Bind(Talents& talent, Widget& row) {
    // The widgets go in by position, so two swapped paths would still compile and ShowRow would
    // write to the wrong one. The paths must match the names in TalentRowTemplate.
    RowWidgets widgets{&talent,
                       &row,
                       row.Find("Locked"),
                       row.Find("Locked/Level"),
                       row.Find("Open"),
                       row.Find("Open/Bonus"),
                       row.Find("Open/Rank"),
                       row.Find("Open/CostIcon"),
                       row.Find("Open/Cost"),
                       row.Find("Open/Buy"),
                       talent.isDiamond ? row.Find("Open/DiamondMaxed") : nullptr,
                       row.Find("Description")};
    // The number of pips follows the talent's highest rank and is set once; ShowRow only changes
    // how far the bar is filled.
    widgets.rank->segments = row_widgets::Pips(talent.maxRank);
    if (talent.isDiamond) row.Find("Open/KindIcon")->spriteId = sprites::kDiamond;
    Talents* t = &talent;
    // The action keeps a plain pointer, so the talent must outlive its row. The kind is checked at
    // the press because the two kinds are upgraded by different calls.
    widgets.buy->onClick = Then([t] {
        if (t->isDiamond) {
            t->UpgradeDiamondTalent();
        } else {
            t->UpgradeTalent();
        }
    });
    rowWidgets_.push_back(widgets);
}

void TalentsWindow::BuildQuestions(Widget& parent) {
    Navigator& menu = scene_.navigator;
    TalentManager& m = scene_.talentManager;
    Prestige& prestige = scene_.prestige;
    // Each AddOverlay call points this at the new overlay's content, so a question's widgets must
    // be added before the next overlay is made.
    Widget* content = nullptr;

    Widget* offer =
        ui::AddOverlay(parent, "PrestigeWindow", {40, 380}, {640, 520}, kFrameColor, &content);
    AddText(*content, "Title", {70, 400}, {580, 56}, kCaption, "Prestige")->textStyle =
        TextStyle::Title;
    offer_ = AddText(*content, "Offer", {70, 470}, {580, 200});
    // The three prestige buttons call Prestige without Then; the window catches up at its next
    // Refresh.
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
    resetQuestion_ = AddText(*content, "Question", {70, 510}, {580, 140});
    AddImage(*content, "CoinIcon", {250, 666}, {44, 44}, Color::White(), sprites::kCoin);
    // Filled by Refresh from the currency display, unlike the conversion's coins, which Show takes
    // from the talent points display.
    resetCoinsText_ = AddText(*content, "Coins", {300, 662}, {200, 52});
    AddLabelButton(*content, "Yes", {70, 750}, {280, 80}, kPrestigeColor, "Reset",
                   Then([&m] { m.ResetTalentPoints(); }));
    AddLabelButton(*content, "No", {370, 750}, {280, 80}, kShowColor, "Cancel",
                   [&menu] { menu.DisableTalentResetWindow(); });
    menu.windowWidgets[static_cast<size_t>(WindowId::TalentReset)] = reset;

    Widget* convert =
        ui::AddOverlay(parent, "ConversionWindow", {40, 420}, {640, 440}, kFrameColor, &content);
    AddText(*content, "Title", {70, 440}, {580, 56}, kCaption, "Convert talent points")->textStyle =
        TextStyle::Title;
    conversionQuestion_ =
        AddText(*content, "Question", {70, 510}, {580, 140}, Color::White(), kConversionQuestion);
    AddImage(*content, "CoinIcon", {250, 666}, {44, 44}, Color::White(), sprites::kCoin);
    conversionCoins_ = AddText(*content, "Coins", {300, 662}, {200, 52});
    Widget* yes = AddLabelButton(*content, "Yes", {70, 750}, {280, 80}, kPrestigeColor, "Convert",
                                 Then([&m] { m.ConvertTalentPoints(); }));
    // Reads the points and the cost when it is asked, not when it is built. With a cost of 3, 2
    // spare points give Needs 3 spare talent points, while exactly 3 let the press through.
    yes->refusal = [&m]() -> std::optional<std::string> {
        if (m.unusedTalents >= m.conversionCost) return std::nullopt;
        const int needed = m.conversionCost;
        return "Needs " + std::to_string(needed) +
               (needed == 1 ? " spare talent point" : " spare talent points");
    };
    AddLabelButton(*content, "No", {370, 750}, {280, 80}, kShowColor, "Close",
                   [&menu] { menu.DisableConversionWindow(); });
    menu.windowWidgets[static_cast<size_t>(WindowId::Conversion)] = convert;
    // Refresh looks through this list for an open question and the destructor destroys what is in
    // it.
    questions_ = {offer, reset, convert};
}

void TalentsWindow::BuildTalentsButton(Widget& header) {
    Navigator& menu = scene_.navigator;
    // Lives in the header and not in the window, so it can be pressed while the window is closed.
    talentsButton_ = AddButton(header, "TalentsButton", {18, 16}, {128, 128});
    talentsButton_->onClick = Then([&menu] { menu.OpenTalentsWindow(); });
    // While the navigator does not allow the talents yet, a press is answered with the level that
    // opens them instead of running the action.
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
