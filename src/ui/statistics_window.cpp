/*
 * Shows one object's statistics: its header, inputs, stats, expertise and two help panels. The
 * constructor builds the widgets once, and Refresh fills them from a single Statistics::Display()
 * value. The window's arrows, help, unlock and tap buttons change no widget themselves; they call
 * Statistics, and the next Refresh shows the outcome. Most widgets are found again by node name,
 * so the names in the Build methods and in the Refresh and Show methods must agree. Update is
 * separate: it shows or hides the buttons placed on the workshop's tiles, which lie outside this
 * window's root.
 */
#include "ui/statistics_window.h"

#include <string>

#include "core/crafted_object.h"
#include "core/expertise.h"
#include "core/main_menu.h"
#include "core/objects_list.h"
#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "progression/statistics.h"
#include "ui/navigator.h"
#include "ui/window_panel.h"

namespace sawdust {

namespace {

using ui::AddButton;
using ui::AddImage;
using ui::AddPanel;
using ui::AddText;

constexpr Color kFrameColor = Color::FromBytes(64, 46, 34);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kLabel = Color::FromBytes(214, 196, 168);
constexpr Color kArrowColor = Color::FromBytes(92, 60, 38);
constexpr Color kBarBack = Color::FromBytes(30, 22, 16);
constexpr Color kBarFill = Color::FromBytes(90, 190, 90);
constexpr Color kActivationColor = Color::FromBytes(255, 214, 80);
constexpr Color kMarkerColor = Color::FromBytes(70, 150, 60);
constexpr Color kLockColor = Color::FromBytes(40, 30, 24, 230);
constexpr Color kHelpColor = Color::FromBytes(30, 24, 40, 245);
constexpr Vec2 kArrowSize{72, 56};
constexpr Vec2 kSlotSize{190, 60};
constexpr Vec2 kTileButtonSize{38, 38};

// The stat rows in two columns: the name, its value's node and where it goes.
struct StatRow {
    const char* node;
    const char* label;
    // A pointer to the member, so one loop in Refresh can copy all the values and a new stat needs
    // just a new entry in the table.
    std::string StatisticsDisplay::*value;
    Vec2 position;
};
// Columns start at 60 and 370, and rows are 50 apart for panels 46 high. The right column has
// three entries because its fourth place, at y 640, holds the tool icon and the help button.
const StatRow kStatRows[] = {
    {"Stash", "Stash", &StatisticsDisplay::stash, {60, 490}},
    {"Luck", "Luck", &StatisticsDisplay::luck, {60, 540}},
    {"LuckPower", "Luck Power", &StatisticsDisplay::luckPower, {60, 590}},
    {"Speed", "Speed", &StatisticsDisplay::speed, {60, 640}},
    {"Exp", "Exp", &StatisticsDisplay::exp, {370, 490}},
    {"Power", "Power", &StatisticsDisplay::power, {370, 540}},
    {"ToolPower", "Tool Power", &StatisticsDisplay::toolPower, {370, 590}},
};

// The first index is the help panel's: 0 explains the stats and 1 the expertise. The same number
// goes to ToggleDescription and reads Statistics' descriptions, so the order here must match both.
constexpr const char* kHelpTexts[2][5] = {
    {"What each craft of this object gets:", "Stash: the most it can hold.",
     "Luck: the chance of a lucky craft,", "which adds the Luck Power to it.",
     "Speed, Exp, Power and Tool Power too."},
    {"Everything an object does counts.", "Each tenfold total is one rank,",
     "and each rank raises one of its stats", "for good, through every prestige.",
     "The arrows go through the seven."},
};

// The 48 by 48 arrow is centred in the 72 by 56 button: (72 - 48) / 2 = 12 across and (56 - 48) /
// 2 = 4 down.
Widget* AddArrow(Widget& parent, const char* name, Vec2 position, int sprite,
                 std::function<void()> action) {
    Widget* button = AddButton(parent, name, position, kArrowSize);
    AddImage(*button, "Background", {0, 0}, kArrowSize, kArrowColor, sprites::kRoundedPanel);
    AddImage(*button, "Arrow", {12, 4}, {48, 48}, kCaption, sprite);
    button->onClick = std::move(action);
    return button;
}

// Adds a text and sets its style in one call. The text may be left out for labels that Refresh
// fills in.
Widget* AddLabel(Widget& parent, const char* name, Vec2 position, Vec2 size, Color color,
                 TextStyle style, std::string text = {}) {
    Widget* label = AddText(parent, name, position, size, color, std::move(text));
    label->textStyle = style;
    return label;
}

// Makes a two-coloured line in one widget: the label is wrapped in a white colour tag, and the
// value after it keeps the widget's own colour, the caption colour for the bonus lines.
std::string Tagged(const std::string& label, const std::string& value) {
    return "<#ffffff>" + label + "</color>" + value;
}

}  // namespace

StatisticsWindow::StatisticsWindow(const ScreenScene& scene, WidgetTree& tree, Widget& parent)
    : scene_(scene), tree_(tree) {
    // Both campaigns number their objects and tools from zero, so the icon bases are moved by the
    // same offset for Blacksmithing. Refresh and ShowInputs then add a plain position to the base
    // and need not know the campaign.
    const int offset = scene.sceneName == "Blacksmithing" ? sprites::kSecondCampaignOffset : 0;
    iconBase_ = sprites::kObjectIconBase + offset;
    toolIconBase_ = sprites::kToolIconBase + offset;
    // Also sets content_, which the Build calls below dereference, so it has to come first.
    root_ =
        ui::AddOverlay(parent, "StatisticsWindow", {30, 140}, {660, 1000}, kFrameColor, &content_);
    Navigator& navigator = scene.navigator;
    ui::AddCloseButton(*content_, {612, 150},
                       [&navigator] { navigator.CloseAsBack(WindowId::Statistics); });
    BuildHeader(*content_);
    BuildInputs(*content_);
    BuildStats(*content_);
    BuildExpertise(*content_);
    expertisePanel_ = std::make_unique<ExpertisePanel>(*content_, Vec2{60, 926});
    // Built after the other sections so that an open help panel lies over the stats and expertise
    // lines it covers.
    BuildHelp(*content_);
    // The button on every tile, in its top right corner, once the window opens.
    for (CraftedObject* object : scene.registry.objects) {
        // The tile is looked up by the object's node name. Without the pages, or without such a
        // tile, the object simply gets no button.
        Widget* tile = navigator.pages ? FindNode(*navigator.pages, object->node) : nullptr;
        if (!tile) continue;
        Widget* button = AddButton(*tile, "StatsButton", {186, 4}, kTileButtonSize);
        AddImage(*button, "Background", {0, 0}, kTileButtonSize, Color::FromBytes(60, 90, 130),
                 sprites::kRoundedPanel);
        AddLabel(*button, "Label", {2, 0}, {kTileButtonSize.x - 4, kTileButtonSize.y},
                 Color::White(), TextStyle::Small, "i");
        // The object pointer is copied into the callback, so a tile's button keeps opening its own
        // object after the loop has moved on.
        button->onClick = [&navigator, object] { navigator.OpenStatisticsWindow(object); };
        tileButtons_.push_back(button);
    }
    Update();
}

void StatisticsWindow::Update() {
    const bool open = scene_.navigator.CanOpenStatistics();
    // The buttons are written only when the navigator's answer changes, which keeps a repeated
    // call cheap. Code that switched them elsewhere would not be corrected until the next change.
    if (open == buttonsShown_) return;
    buttonsShown_ = open;
    for (Widget* button : tileButtons_) button->active = open;
}

// The tile buttons are children of the workshop's tiles, so destroying the root would leave them
// behind; they are destroyed one by one first.
StatisticsWindow::~StatisticsWindow() {
    for (Widget* button : tileButtons_) tree_.Destroy(button);
    tree_.Destroy(root_);
}

// The name, description, position and quantity start without text, and Refresh supplies them along
// with the frame and icon for the chosen object.
void StatisticsWindow::BuildHeader(Widget& content) {
    Statistics& statistics = scene_.statistics;
    Widget* frame = AddPanel(content, "ObjectFrame", {60, 160}, {130, 130});
    // Reaches 6 beyond the frame on all sides (130 + 2 * 6 = 142). Being added before the frame,
    // it shows as a glowing rim around it.
    AddImage(*frame, "Activation", {-6, -6}, {142, 142}, kActivationColor, sprites::kRoundedPanel);
    AddImage(*frame, "Frame", {0, 0}, {130, 130}, Color::White(), sprites::kObjectFrameUnlocked);
    AddImage(*frame, "Icon", {17, 17}, {96, 96}, Color::White(), iconBase_);
    Widget* marker = AddPanel(*frame, "Marker", {10, 96}, {110, 30});
    AddImage(*marker, "Background", {0, 0}, {110, 30}, kLockColor, sprites::kRoundedPanel);
    AddLabel(*marker, "Label", {4, 2}, {102, 26}, kCaption, TextStyle::Small, "Locked");
    AddLabel(content, "Name", {210, 160}, {390, 56}, kCaption, TextStyle::Title);
    AddLabel(content, "Description", {210, 220}, {420, 72}, kLabel, TextStyle::Small);
    AddArrow(content, "PreviousObject", {60, 304}, sprites::kArrowLeft,
             [&statistics] { statistics.PreviousObject(); });
    AddLabel(content, "Position", {140, 304}, {130, 56}, Color::White(), TextStyle::Body);
    AddArrow(content, "NextObject", {276, 304}, sprites::kArrowRight,
             [&statistics] { statistics.NextObject(); });
    AddLabel(content, "Quantity", {370, 304}, {280, 56}, Color::White(), TextStyle::Number);
}

// Makes the fixed set of slots, as many as inputs_ holds. ShowInputs hides the ones an object does
// not need, so changing objects creates and destroys nothing.
void StatisticsWindow::BuildInputs(Widget& content) {
    AddLabel(content, "InputsTitle", {60, 368}, {400, 40}, kLabel, TextStyle::Body);
    for (size_t i = 0; i < inputs_.size(); ++i) {
        const std::string name = "Input" + std::to_string(i + 1);
        // Slots are 190 wide and start 200 apart: the first at 60, the second at 260, with a gap
        // of 10.
        Widget* slot =
            AddPanel(content, name.c_str(), {60 + static_cast<float>(i) * 200, 410}, kSlotSize);
        AddImage(*slot, "Activation", {-4, -4}, {kSlotSize.x + 8, kSlotSize.y + 8},
                 kActivationColor, sprites::kRoundedPanel);
        AddImage(*slot, "Frame", {0, 0}, kSlotSize, Color::White(), sprites::kRequiredFrameLocked);
        AddImage(*slot, "Icon", {8, 8}, {44, 44}, Color::Black(), iconBase_);
        AddLabel(*slot, "Quantity", {58, 8}, {124, 44}, Color::White(), TextStyle::Number);
        AddImage(*slot, "Marker", {kSlotSize.x - 22, -8}, {28, 28}, kMarkerColor,
                 sprites::kRoundedPanel);
        inputs_[i] = slot;
    }
}

// Only the labels are final here. A value is reached later through its row's node and the child
// called Value, so a row's node name must be unique in the content.
void StatisticsWindow::BuildStats(Widget& content) {
    for (const StatRow& row : kStatRows) {
        Widget* panel = AddPanel(content, row.node, row.position, {290, 46});
        AddLabel(*panel, "Label", {0, 0}, {160, 46}, kLabel, TextStyle::Body, row.label);
        AddLabel(*panel, "Value", {160, 0}, {130, 46}, Color::White(), TextStyle::Body);
    }
    // Stands in the free place under Tool Power. Refresh hides it when the object has no tool.
    AddImage(content, "ToolIcon", {410, 640}, {46, 46}, Color::White(), toolIconBase_);
    Statistics& statistics = scene_.statistics;
    Widget* help = ui::AddLabelledButton(content, "StatsHelp", {600, 640}, {56, 50},
                                         Color::FromBytes(90, 84, 100), "?");
    help->onClick = [&statistics] { statistics.ToggleDescription(0); };
}

// Builds the category browser, and below it the two buttons that act on the object. Those are
// added to the content, not to the panel, as they do not depend on the category.
void StatisticsWindow::BuildExpertise(Widget& content) {
    Statistics& statistics = scene_.statistics;
    // Positions inside are relative to this panel: the bonus line ends at 700 + 172 + 44 = 916,
    // just above the expertise panel placed at 926.
    Widget* panel = AddPanel(content, "Expertise", {0, 700}, {720, 260});
    AddArrow(*panel, "PreviousCategory", {60, 0}, sprites::kArrowLeft,
             [&statistics] { statistics.PreviousCategory(); });
    AddLabel(*panel, "Title", {140, 0}, {440, 56}, kCaption, TextStyle::Title);
    AddArrow(*panel, "NextCategory", {588, 0}, sprites::kArrowRight,
             [&statistics] { statistics.NextCategory(); });
    AddLabel(*panel, "Counter", {60, 66}, {330, 44}, kLabel, TextStyle::Body);
    AddLabel(*panel, "Rank", {400, 66}, {180, 44}, Color::White(), TextStyle::Body);
    Widget* help = ui::AddLabelledButton(*panel, "ExpertiseHelp", {600, 62}, {56, 50},
                                         Color::FromBytes(90, 84, 100), "?");
    help->onClick = [&statistics] { statistics.ToggleDescription(1); };
    AddImage(*panel, "ProgressBack", {60, 118}, {600, 44}, kBarBack, sprites::kTimerBar);
    // Same box as the back, and added after it, so the unfilled part leaves the back visible. The
    // progress text follows in the same box to stay on top of both.
    AddImage(*panel, "ProgressBar", {60, 118}, {600, 44}, kBarFill, sprites::kTimerBar);
    AddLabel(*panel, "Progress", {60, 118}, {600, 44}, Color::White(), TextStyle::Body);
    AddLabel(*panel, "Bonus", {60, 172}, {300, 44}, kCaption, TextStyle::Body);
    AddLabel(*panel, "Next", {370, 172}, {290, 44}, kCaption, TextStyle::Body);

    Widget* unlock = ui::AddLabelledButton(content, "Unlock", {250, 1040}, {220, 80},
                                           Color::FromBytes(70, 150, 60), "Unlock");
    unlock->onClick = [&statistics] { statistics.ActivateObject(); };
    unlock->refusal = [&statistics]() -> std::optional<std::string> {
        // Asks Statistics afresh instead of relying on what was last drawn, since the stock may
        // have changed since then.
        if (statistics.Display().canUnlock) return std::nullopt;
        return std::string("Not enough stock yet");
    };
    // Shares its box with Unlock. Refresh sets the two from opposite values of the same flag, so
    // one of them shows at a time.
    Widget* tap = ui::AddLabelledButton(content, "Tap", {250, 1040}, {220, 80},
                                        Color::FromBytes(60, 110, 150), "Tap");
    tap->onClick = [&statistics] { statistics.TapObject(); };
}

void StatisticsWindow::BuildHelp(Widget& content) {
    Statistics& statistics = scene_.statistics;
    for (size_t i = 0; i < help_.size(); ++i) {
        const std::string name = "Help" + std::to_string(i + 1);
        // A tap anywhere on it puts it away.
        Widget* panel = AddButton(content, name.c_str(), {70, 420}, {580, 300});
        AddImage(*panel, "Background", {0, 0}, panel->size, kHelpColor, sprites::kRoundedPanel);
        // Five lines, 52 apart from 20, start at 228 for the last one and end at 276, inside the
        // panel's 300.
        float y = 20;
        for (const char* line : kHelpTexts[i]) {
            AddLabel(*panel, "Line", {20, y}, {540, 48}, Color::White(), TextStyle::Body, line);
            y += 52;
        }
        // The index is captured by value because the callback runs long after the loop has ended.
        // An open panel's own flag is the one toggled, which is what closes it.
        panel->onClick = [&statistics, i] { statistics.ToggleDescription(static_cast<int>(i)); };
        panel->active = false;
        help_[i] = panel;
    }
}

// Rewrites the whole window from one Display() value, so the header, inputs, stats and expertise
// agree with one another. Nodes are dereferenced straight after Find, so a node renamed in a Build
// method must be renamed here too.
void StatisticsWindow::Refresh() {
    const Statistics& statistics = scene_.statistics;
    const StatisticsDisplay shown = statistics.Display();
    Widget& content = *content_;
    Widget& frame = *content.Find("ObjectFrame");
    // An object already active takes the unlocked frame, whatever canUnlock says. The frame called
    // active is for one that is still locked but can be unlocked now, and it goes with the glowing
    // rim.
    frame.Find("Frame")->spriteId = shown.active      ? sprites::kObjectFrameUnlocked
                                    : shown.canUnlock ? sprites::kObjectFrameActive
                                                      : sprites::kObjectFrameLocked;
    frame.Find("Activation")->active = shown.canUnlock;
    Widget& icon = *frame.Find("Icon");
    // A negative icon would give an id below the base, in another range of sprites, so it falls
    // back to the first icon.
    icon.spriteId = iconBase_ + std::max(0, shown.icon);
    // Black turns the icon into a silhouette until the object is active.
    icon.color = shown.active ? Color::White() : Color::Black();
    frame.Find("Marker")->active = !shown.active;
    content.Find("Name")->text = shown.name;
    content.Find("Description")->text = shown.description;
    // Position 3 with 7 browsable reads "3 / 7"; a position of zero or less leaves the line blank.
    content.Find("Position")->text = shown.position > 0 ? std::to_string(shown.position) + " / " +
                                                              std::to_string(shown.browsable)
                                                        : std::string();
    content.Find("Quantity")->text = shown.quantity;
    for (const StatRow& row : kStatRows) {
        content.Find(row.node)->Find("Value")->text = shown.*row.value;
    }
    Widget& tool = *content.Find("ToolIcon");
    // A negative tool means there is none. The id is still clamped, so the hidden widget holds a
    // valid sprite.
    tool.active = shown.tool >= 0;
    tool.spriteId = toolIconBase_ + std::max(0, shown.tool);
    ShowInputs(shown);
    ShowExpertise(shown);
    content.Find("Unlock")->active = !shown.active;
    content.Find("Tap")->active = shown.active;
    Expertise* panel = nullptr;
    for (Expertise* each : scene_.mainMenu.expertisePanels) {
        // The first panel that requires the object on show wins. With no match, null is passed on
        // to Show below.
        if (!panel && each->requiredObject == statistics.referenceObject) panel = each;
    }
    // Show needs the preferences, so without a platform, or without its preferences, the expertise
    // panel is left as it was.
    if (const Platform* platform = scene_.navigator.platform; platform && platform->preferences) {
        expertisePanel_->Show(panel, *platform->preferences);
    }
    for (size_t i = 0; i < help_.size(); ++i) help_[i]->active = statistics.descriptions[i];
}

void StatisticsWindow::ShowInputs(const StatisticsDisplay& shown) {
    // The first slot speaks for all: inputs are expected to fill the slots from the front, and an
    // empty first one reads as needing nothing.
    const bool any = shown.inputs[0].shown;
    content_->Find("InputsTitle")->text = !any           ? std::string("Needs nothing")
                                          : shown.active ? "Each craft uses:"
                                                         : "To unlock:";
    for (size_t i = 0; i < inputs_.size(); ++i) {
        const StatisticsSlotDisplay& input = shown.inputs[i];
        Widget& slot = *inputs_[i];
        slot.active = input.shown;
        // A hidden slot keeps its old contents, which is harmless because they are all rewritten
        // when it shows again.
        if (!input.shown) continue;
        // Activation is tested before unlocked, so an input with both gets the active frame. The
        // corner marker goes by unlocked alone and still shows then.
        slot.Find("Frame")->spriteId = input.activation ? sprites::kRequiredFrameActive
                                       : input.unlocked ? sprites::kRequiredFrameUnlocked
                                                        : sprites::kRequiredFrameLocked;
        slot.Find("Activation")->active = input.activation;
        Widget& icon = *slot.Find("Icon");
        icon.spriteId = iconBase_ + std::max(0, input.icon);
        icon.color = input.unlocked ? Color::White() : Color::Black();
        slot.Find("Quantity")->text = input.quantity;
        slot.Find("Marker")->active = input.unlocked;
    }
}

// Writes the chosen category's lines. The title, counter and bonus label come from the display
// value, so changing category needs no new widgets.
void StatisticsWindow::ShowExpertise(const StatisticsDisplay& shown) {
    const ExpertiseCategoryDisplay& category = shown.expertise;
    Widget& panel = *content_->Find("Expertise");
    panel.Find("Title")->text = category.title;
    panel.Find("Counter")->text = category.counterName;
    panel.Find("Rank")->text = "Rank " + std::to_string(category.rank);
    panel.Find("ProgressBar")->fillAmount = category.fill;
    panel.Find("Progress")->text = category.progressText;
    panel.Find("Bonus")->text = Tagged(category.bonusLabel, category.bonus);
    panel.Find("Next")->text = Tagged("Next: ", category.nextBonus);
}

}  // namespace sawdust
