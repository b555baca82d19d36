/*
 * Lays the enhancement page over the tool list and shows one or the other according to
 * windowSelected. The constructor builds the widgets once; after that, taps change the
 * Enhancements object and Refresh copies its display value back into the widgets. No handler
 * updates the page directly, so a change becomes visible at the next Refresh. Handlers and page
 * share that one object by pointer or reference, so it must outlive them both.
 */
#include "ui/enhancement_page.h"

#include <string>

#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "upgrades/enhancements.h"

namespace sawdust {

namespace {

constexpr Color kPanel = Color::FromBytes(92, 66, 46);
constexpr Color kSlotOn = Color::FromBytes(70, 130, 80);
constexpr Color kSlotOff = Color::FromBytes(110, 84, 60);
constexpr Color kSlotClosed = Color::FromBytes(54, 48, 44);
constexpr Color kButton = Color::FromBytes(60, 110, 150);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kBadge = Color::FromBytes(200, 50, 40);
constexpr float kSlotTop = 190;
constexpr float kSlotHeight = 74;
constexpr float kSlotGap = 6;

Widget* AddLabelledButton(Widget& parent, const char* name, Vec2 at, Vec2 size, const char* label,
                          Color color) {
    return ui::AddLabelledButton(parent, name, at, size, color, label, TextStyle::Small, {4, 6});
}

}  // namespace

// Takes its place and size from the list it covers, and starts hidden so the list is what shows
// first.
EnhancementPage::EnhancementPage(Widget& content, Widget& list, Enhancements& enhancements,
                                 const Platform* platform, int iconBase)
    : list_(list), enhancements_(enhancements), platform_(platform), iconBase_(iconBase) {
    page_ = ui::AddPanel(content, "EnhancementPage", list.position, list.size);
    page_->active = false;
    Enhancements* e = &enhancements_;
    // Wraps an action that reports whether it changed anything, then plays "Purchase" or "Refuse"
    // to match. Without a platform or sounds the action still runs, silently.
    const auto sounded = [platform](std::function<bool()> action) {
        return [platform, action = std::move(action)] {
            const bool done = action();
            if (platform && platform->sounds)
                platform->sounds->PlayUI(done ? "Purchase" : "Refuse");
        };
    };
    AddLabelledButton(*page_, "Previous", {0, 0}, {64, 64}, "<", kButton)->onClick = [e] {
        e->PreviousObject();
    };
    AddLabelledButton(*page_, "Next", {616, 0}, {64, 64}, ">", kButton)->onClick = [e] {
        e->NextObject();
    };
    icon_ = ui::AddImage(*page_, "ToolIcon", {80, 0}, {64, 64}, Color::White(), iconBase);
    name_ = ui::AddText(*page_, "ToolName", {154, 4}, {450, 56}, kCaption);
    name_->textStyle = TextStyle::Title;
    description_ = ui::AddText(*page_, "Description", {0, 68}, {680, 60}, Color::White());
    description_->textStyle = TextStyle::Small;
    // The effects are per category: a tool serving two or three shows one list at a time, named
    // on this button, rather than squeezing three texts into each slot.
    category_ = AddLabelledButton(*page_, "Category", {200, 132}, {230, 52}, "", kButton);
    category_->onClick = [e] { e->NextCategory(); };
    category_->refusal = [e]() -> std::optional<std::string> {
        // With a single category, or none, there is nothing to step through, so the tap is refused
        // with a reason.
        if (e->Display().categories.size() > 1) return std::nullopt;
        return "The tool serves one kind of object";
    };
    points_ = ui::AddText(*page_, "Points", {0, 136}, {190, 44}, kCaption);
    refund_ = AddLabelledButton(*page_, "Refund", {440, 132}, {240, 52}, "Take all back", kButton);
    refund_->onClick = sounded([e] {
        // The refund's success is read from the points text: if it is the same before and after,
        // nothing was given back and the refusal sound plays.
        const std::string points = e->Display().points;
        e->RefundEnhancementPoints();
        return e->Display().points != points;
    });

    // Nine slots of 74 plus a gap of 6 make the area 720 high; slot 3 therefore starts at 3 * 80 =
    // 240 within it.
    slotsArea_ = ui::AddPanel(*page_, "Slots", {0, kSlotTop}, {680, 9 * (kSlotHeight + kSlotGap)});
    for (size_t i = 0; i < slots_.size(); ++i) {
        const std::string name = "Slot" + std::to_string(i);
        Widget* slot = ui::AddButton(*slotsArea_, name.c_str(),
                                     {0, static_cast<float>(i) * (kSlotHeight + kSlotGap)},
                                     {680, kSlotHeight});
        ui::AddImage(*slot, "Background", {0, 0}, slot->size, kSlotOff, sprites::kRoundedPanel);
        ui::AddText(*slot, "Description", {16, 5}, {500, 64}, Color::White())->textStyle =
            TextStyle::Small;
        ui::AddText(*slot, "State", {520, 5}, {150, 64}, kCaption)->textStyle = TextStyle::Small;
        const int index = static_cast<int>(i);
        // The slot's state is compared before and after, so switching on and switching off both
        // count as done. The selected tool is read at the tap, since the same nine widgets serve
        // whichever tool is shown.
        slot->onClick = sounded([e, index] {
            const bool was = e->IsOn(e->selectedToolNumber, index);
            e->SelectEnhancement(index);
            return e->IsOn(e->selectedToolNumber, index) != was;
        });
        slot->refusal = [e, index]() -> std::optional<std::string> {
            const EnhancementDisplay d = e->Display();
            const auto& s = d.slots[static_cast<size_t>(index)];
            // Slot 0 opens at rank 2 and slot 8 at rank 10. This is tested before the points, so a
            // closed slot names its rank even when no points are left.
            if (!s.open) return "Opens at rank " + std::to_string(index + 2);
            // A slot that is on is let through with no points left, so it can still be switched
            // off.
            if (!s.on && d.pointsLeft == 0) return "No points left";
            return std::nullopt;
        };
        slots_[i] = slot;
    }

    // Starts at the same height as the slots; Refresh shows one of the two, depending on whether
    // the tool is unlocked.
    locked_ = ui::AddPanel(*page_, "Locked", {0, kSlotTop}, {680, 400});
    ui::AddImage(*locked_, "Background", {0, 0}, locked_->size, kPanel, sprites::kRoundedPanel);
    unlockText_ = ui::AddText(*locked_, "Text", {20, 40}, {640, 60}, Color::White());
    price_ = ui::AddText(*locked_, "Price", {20, 120}, {640, 60}, kCaption);
    unlock_ = AddLabelledButton(*locked_, "Unlock", {220, 220}, {240, 72}, "Unlock", kButton);
    // Success means the shown tool's unlocked state changed.
    unlock_->onClick = sounded([e] {
        const bool was = e->Display().unlocked;
        e->UnlockBaseEnhancement();
        return e->Display().unlocked != was;
    });
    unlock_->refusal = [e]() -> std::optional<std::string> {
        if (e->Display().affordable) return std::nullopt;
        return "Not enough diamonds";
    };
}

void EnhancementPage::Toggle() {
    enhancements_.ToggleWindow();
}

// Optional: until it is called badge_ is null and Refresh skips the count. The badge starts hidden
// and becomes a child of the given button.
void EnhancementPage::AttachBadge(Widget& toggle) {
    // Above the button's top right corner, clear of its label, as the side menu's counts hang from
    // its tabs.
    badge_ = ui::AddImage(toggle, "Badge", {toggle.size.Get().x - 30, -24}, {40, 30}, kBadge,
                          sprites::kRoundedPanel);
    badge_->active = false;
    ui::AddText(*badge_, "Count", {2, 1}, {36, 28})->textStyle = TextStyle::Small;
}

void EnhancementPage::Closed() {
    // Resets the state only if the page was showing; the widgets follow at the next Refresh.
    if (enhancements_.windowSelected) enhancements_.SetDefaultState();
}

// The parts outside the page, namely the list, the toggle's label, the upgrade-all button and the
// badge, are set before the early return, because they must be right while the list shows too.
// Either pointer may be null.
void EnhancementPage::Refresh(Widget* toggleLabel, Widget* upgradeAll) {
    const bool shown = enhancements_.windowSelected;
    page_->active = shown;
    list_.active = !shown;
    // The window keeps its title: the button says which page the next tap shows.
    if (toggleLabel) toggleLabel->text = std::string(shown ? "Tool list" : "Enhancements");
    if (upgradeAll) upgradeAll->active = !shown;
    if (badge_) {
        const int count = enhancements_.enhancementsUpgradesAvailable;
        // The badge hides while the page is open and when the count is zero, so the old number may
        // stay in its text unseen.
        badge_->active = !shown && count > 0;
        if (count > 0) badge_->Find("Count")->text = std::to_string(count);
    }
    if (!shown) return;
    const EnhancementDisplay d = enhancements_.Display();
    // Tool icons follow one another from iconBase_: with a base of 200, tool 4 uses sprite 204.
    icon_->spriteId = iconBase_ + d.toolNumber;
    name_->text = d.toolName;
    description_->text = d.description;
    points_->text = d.unlocked ? "Points " + d.points : std::string();
    // A locked tool has no points to take back and no slots to read.
    refund_->active = d.unlocked;
    category_->active = d.unlocked && !d.categories.empty();
    // Guards the lookup by d.category, which has no entry to read when the list is empty.
    if (!d.categories.empty()) {
        std::string label(Text(d.categories[d.category]));
        if (d.categories.size() > 1) {
            // The index counts from 0 and the label from 1: index 1 of three categories shows
            // "(2/3)".
            label += " (" + std::to_string(d.category + 1) + "/" +
                     std::to_string(d.categories.size()) + ")";
        }
        category_->Find("Label")->text = label;
    }
    slotsArea_->active = d.unlocked;
    locked_->active = !d.unlocked;
    unlockText_->text = d.unlockText;
    price_->text = "<sprite=" + std::to_string(sprites::kDiamond) + "> " + d.price;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const EnhancementDisplay::Slot& s = d.slots[i];
        Widget& slot = *slots_[i];
        // On is tested before open, here and for the state text, so a slot that is on never shows
        // as closed. A closed slot shows its counter in place of "Off".
        slot.Find("Background")->color = s.on ? kSlotOn : s.open ? kSlotOff : kSlotClosed;
        slot.Find("Description")->text = s.description;
        slot.Find("State")->text = s.on ? std::string("On") : s.open ? "Off" : s.counter;
    }
}

}  // namespace sawdust
