/*
 * Keeps each tool's enhancement progress in parallel lists indexed by tool number: rank, taps,
 * points and a loadout packed into one integer. Taps raise the rank, ranks open slots and bring
 * points, and SelectEnhancement spends those points on slots. The lists are the source of truth,
 * and DecodeInto copies a loadout's slots to the tool, so a changed loadout must be decoded before
 * the tool reflects it. Loading sizes the lists, reads them, reconciles them with the ranks and
 * only then updates the tools.
 */
#include "upgrades/enhancements.h"

#include <algorithm>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "core/objects_list.h"
#include "core/saved_fields.h"
#include "platform/platform.h"
#include "progression/currencies.h"
#include "progression/game_save.h"
#include "upgrades/tool_upgrades.h"
#include "upgrades/upgrade_manager.h"

namespace sawdust {

namespace {

// The table needs at least kSlots entries, since SlotValue indexes it with kSlots - 1 - slot.
constexpr int kPow10[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

std::string OutOf(int value, int of) {
    return std::to_string(value) + " / " + std::to_string(of);
}

}  // namespace

// Slot 0 owns the highest of the slot digits and the last slot the units. A slot out of range
// gives 0, which IsSlotOn tests before it divides.
int Enhancements::SlotValue(int slot) {
    return slot >= 0 && slot < static_cast<int>(kSlots) ? kPow10[kSlots - 1 - slot] : 0;
}

bool Enhancements::IsSlotOn(int packed, int slot) {
    if (packed <= 0 || SlotValue(slot) == 0) return false;
    // Isolates the slot's decimal digit. For the last but one slot, worth 10, a loadout ending in
    // 10 gives 1 and one ending in 01 gives 0. A digit other than 1 counts as off.
    return packed / SlotValue(slot) % 10 == 1;
}

ToolUpgrades* Enhancements::Tool(int toolNumber) const {
    if (!objects || toolNumber < 0) return nullptr;
    const auto i = static_cast<size_t>(toolNumber);
    return i < objects->toolUpgrades.size() ? objects->toolUpgrades[i] : nullptr;
}

int Enhancements::ToolCount() const {
    return static_cast<int>(enhancementRank.size());
}

int Enhancements::ToolNumberOf(const ToolUpgrades* tool) const {
    if (!objects || !tool) return -1;
    const auto& tools = objects->toolUpgrades;
    const auto found = std::find(tools.begin(), tools.end(), tool);
    return found == tools.end() ? -1 : static_cast<int>(found - tools.begin());
}

bool Enhancements::IsOn(int toolNumber, int slot) const {
    return Valid(toolNumber) && IsSlotOn(enhancementLoadout[static_cast<size_t>(toolNumber)], slot);
}

// Taps add up over all ranks and are not reset by a rank up. The threshold for leaving rank r is
// entry r - 1, so rank 1 is measured against the first entry. A tool still at rank 0 collects
// none.
void Enhancements::IncreaseTapCount(int toolNumber) {
    const ToolUpgrades* tool = Tool(toolNumber);
    if (!tool || !tool->IsEnhancementActive() || !Valid(toolNumber)) return;
    const auto i = static_cast<size_t>(toolNumber);
    const int rank = enhancementRank[i];
    if (rank < 1 || rank > kMaxEnhancementRank) return;
    enhancementTaps[i] += 1;
    if (enhancementTaps[i] >= enhancementTapCost[static_cast<size_t>(rank - 1)]) {
        RankUpEnhancement(toolNumber);
    }
}

void Enhancements::RankUpEnhancement(int toolNumber) {
    if (!Valid(toolNumber)) return;
    const auto i = static_cast<size_t>(toolNumber);
    if (enhancementRank[i] >= kTopRank) return;
    enhancementRank[i] += 1;
    // Even ranks bring a point, both to spend and to the maximum. Reaching rank 4 therefore gives
    // the second one, in step with the rank / 2 that Reconcile uses.
    if (enhancementRank[i] % 2 == 0) {
        enhancementPoints[i] += 1;
        maxEnhancementPoints[i] += 1;
    }
    Save();
}

void Enhancements::UnlockBaseEnhancement() {
    const int t = selectedToolNumber;
    ToolUpgrades* tool = Tool(t);
    if (!tool || !Valid(t) || !currencies) return;
    if (upgradeManager && !upgradeManager->CheckEnhancementsUnlock()) return;
    const auto i = static_cast<size_t>(t);
    const int price = tool->GetUnlockCost();
    // Only a tool at rank 0 can be bought, so a repeated press does not charge twice. Rank 1 opens
    // no slot and brings no point yet; it lets taps start to count.
    if (enhancementRank[i] == 0 && currencies->CheckDiamonds() >= price) {
        currencies->AdjustDiamonds(-price);
        enhancementRank[i] = 1;
        tool->ActivateEnhancement();
        CheckToolUpgradeFrame();
    }
    Save();
}

void Enhancements::SelectEnhancement(int s) {
    const int t = selectedToolNumber;
    if (!Valid(t) || s < 0 || s >= static_cast<int>(kSlots)) return;
    const auto i = static_cast<size_t>(t);
    // A slot opens at rank s + 2; a closed one takes no point.
    if (s >= enhancementRank[i] - 1) return;
    int& packed = enhancementLoadout[i];
    // A loadout below kEmptyLoadout, such as the 0 of a new list entry, is raised by that base
    // first, the same value a refund resets to. A negative one is taken as 0.
    if (packed < kEmptyLoadout) packed = std::max(packed, 0) + kEmptyLoadout;
    // Choosing a slot toggles it. Adding or subtracting its SlotValue changes just that digit,
    // because IsSlotOn has told whether it is 1, and the point moves the opposite way.
    if (IsSlotOn(packed, s)) {
        enhancementPoints[i] += 1;
        packed -= SlotValue(s);
    } else if (enhancementPoints[i] > 0) {
        enhancementPoints[i] -= 1;
        packed += SlotValue(s);
    } else {
        return;
    }
    // The tool must get the new slots before the save, or it would go on working with the old
    // ones.
    DecodeInto(t);
    Save();
}

void Enhancements::RefundEnhancementPoints() {
    const int t = selectedToolNumber;
    if (!Valid(t)) return;
    const auto i = static_cast<size_t>(t);
    // The maximum is restored whole instead of counting the slots that were on, so the loadout has
    // to be emptied with it.
    enhancementPoints[i] = maxEnhancementPoints[i];
    enhancementLoadout[i] = kEmptyLoadout;
    DecodeInto(t);
    Save();
}

// Another tool's page opens on its first category.
void Enhancements::SetToolNumber(int number) {
    if (!Valid(number)) return;
    if (number != selectedToolNumber) selectedCategory = 0;
    selectedToolNumber = number;
}

void Enhancements::PreviousObject() {
    const int count = ToolCount();
    if (count == 0) return;
    // Adding count - 1 steps back without a negative remainder: with 5 tools, 0 becomes 4.
    SetToolNumber((selectedToolNumber + count - 1) % count);
}

void Enhancements::NextObject() {
    const int count = ToolCount();
    if (count == 0) return;
    SetToolNumber((selectedToolNumber + 1) % count);
}

void Enhancements::NextCategory() {
    const auto count = static_cast<int>(CategoriesOf(selectedToolNumber).size());
    // Wraps to the first category after the last: with 3 categories, 2 becomes 0.
    selectedCategory = count == 0 ? 0 : (std::max(selectedCategory, 0) + 1) % count;
}

// Collects the distinct categories of the objects that use this tool, in order of first
// appearance, so that order decides what selectedCategory means. A found tool implies that objects
// is not null.
std::vector<Category> Enhancements::CategoriesOf(int toolNumber) const {
    std::vector<Category> found;
    const ToolUpgrades* tool = Tool(toolNumber);
    if (!tool) return found;
    for (const CraftedObject* object : objects->objects) {
        if (!object || object->toolUpgrades != tool) continue;
        if (std::find(found.begin(), found.end(), object->categoryType) == found.end()) {
            found.push_back(object->categoryType);
        }
    }
    return found;
}

std::string Enhancements::SlotText(Category category, size_t slot) const {
    const auto& texts = slotTexts[static_cast<size_t>(category)];
    if (slot < texts.size() && !texts[slot].empty()) return texts[slot];
    return std::string(Text(category)) + ": this slot's description is missing";
}

void Enhancements::ToggleWindow() {
    if (windowSelected) {
        SetDefaultState();
        return;
    }
    windowSelected = true;
    CheckToolUpgradeFrame();
}

void Enhancements::SetDefaultState() {
    windowSelected = false;
    CheckToolUpgradeFrame();
}

// Writes every slot, the ones that are off included, so a slot just switched off is cleared on the
// tool as well. A negative loadout is corrected in the list itself.
void Enhancements::DecodeInto(int toolNumber) {
    ToolUpgrades* tool = Tool(toolNumber);
    if (!tool || !Valid(toolNumber)) return;
    int& packed = enhancementLoadout[static_cast<size_t>(toolNumber)];
    packed = std::max(packed, 0);
    for (int slot = 0; slot < static_cast<int>(kSlots); ++slot) {
        tool->SetEnhancement(slot, IsSlotOn(packed, slot) ? 1 : 0);
    }
}

void Enhancements::SetEnhancement() {
    DecodeInto(selectedToolNumber);
}

void Enhancements::SetAllEnhancements() {
    for (int t = 0; t < ToolCount(); ++t) DecodeInto(t);
}

void Enhancements::CheckEnhancements() {
    for (int t = 0; t < ToolCount(); ++t) {
        ToolUpgrades* tool = Tool(t);
        // A tool's active state is set again from its rank; a locked tool is left as it is.
        if (tool && enhancementRank[static_cast<size_t>(t)] > 0) tool->ActivateEnhancement();
    }
}

void Enhancements::CheckToolUpgradeFrame() {
    // The count is zeroed first, so it does not keep an old value when the feature is locked. Each
    // tool is compared with the whole diamond balance: with 50 diamonds, two locked tools at 40
    // count as 2, though only one can be paid for.
    enhancementsUpgradesAvailable = 0;
    if (!upgradeManager || !upgradeManager->CheckEnhancementsUnlock() || !currencies) return;
    const int diamonds = currencies->CheckDiamonds();
    for (int t = 0; t < ToolCount(); ++t) {
        const ToolUpgrades* tool = Tool(t);
        if (tool && enhancementRank[static_cast<size_t>(t)] == 0 &&
            diamonds >= tool->GetUnlockCost()) {
            enhancementsUpgradesAvailable += 1;
        }
    }
}

void Enhancements::IncreaseEnhancementRank() {
    for (int t = 0; t < ToolCount(); ++t) {
        const auto i = static_cast<size_t>(t);
        const int rank = enhancementRank[i];
        if (rank < 1 || rank > kMaxEnhancementRank) continue;
        // Exactly the taps of the next rank, so the next real tap does not rank again.
        int& taps = enhancementTaps[i];
        taps = std::max(taps, enhancementTapCost[static_cast<size_t>(rank - 1)]);
        RankUpEnhancement(t);
    }
}

EnhancementDisplay Enhancements::Display() const {
    EnhancementDisplay page;
    page.toolCount = ToolCount();
    page.toolNumber = selectedToolNumber;
    const ToolUpgrades* tool = Tool(selectedToolNumber);
    // Without a valid tool the page carries just the count and the number.
    if (!tool || !Valid(selectedToolNumber)) return page;
    const auto i = static_cast<size_t>(selectedToolNumber);
    page.toolName = tool->toolName;
    page.description = tool->toolEnhancementDescription;
    page.rank = enhancementRank[i];
    page.taps = enhancementTaps[i];
    page.unlocked = page.rank > 0;
    const int price = tool->GetUnlockCost();
    const int diamonds = currencies ? currencies->CheckDiamonds() : 0;
    page.affordable = !page.unlocked && diamonds >= price;
    page.unlockText = "Unlock " + tool->toolName + " Enhancement";
    // The diamonds shown stop at the price: 30 of 50 reads "30 / 50", and 80 reads "50 / 50".
    page.price = OutOf(std::min(diamonds, price), price);
    page.points = OutOf(enhancementPoints[i], maxEnhancementPoints[i]);
    page.pointsLeft = enhancementPoints[i];
    page.categories = CategoriesOf(selectedToolNumber);
    if (!page.categories.empty()) {
        // The choice may come from a tool with more categories, so it is wrapped: 4 with 3
        // categories shows index 1.
        page.category = static_cast<size_t>(std::max(selectedCategory, 0)) % page.categories.size();
    }
    for (size_t s = 0; s < kSlots; ++s) {
        EnhancementDisplay::Slot& slot = page.slots[s];
        // A tool row's own text, when its entry gives one, comes before its categories'.
        const auto& own = tool->enhancementDescriptions;
        if (s < own.size() && !own[s].empty()) {
            slot.description = own[s];
        } else if (!page.categories.empty()) {
            slot.description = SlotText(page.categories[page.category], s);
        }
        slot.open = static_cast<int>(s) < page.rank - 1;
        slot.on = IsSlotOn(enhancementLoadout[i], static_cast<int>(s));
        // Slot s opens at rank s + 2, and the step there from rank s + 1 uses entry s, so a closed
        // slot shows the taps against its own opening threshold.
        if (!slot.open) slot.counter = OutOf(page.taps, enhancementTapCost[s]);
    }
    return page;
}

// Rebuilds the points from rank and loadout, overriding the loaded point values. At rank 3 the
// maximum is 1 and slots 0 and 1 are open. With slots 0 and 2 on, slot 2 is dropped and no point
// is left; with 0 and 1 on, two points are spent against one, so the loadout is emptied and the
// point returned. The index is not checked here, so callers stay below ToolCount.
void Enhancements::Reconcile(int toolNumber) {
    const auto i = static_cast<size_t>(toolNumber);
    const int rank = enhancementRank[i];
    maxEnhancementPoints[i] = rank / 2;
    int& packed = enhancementLoadout[i];
    int spent = 0;
    for (int s = 0; s < static_cast<int>(kSlots); ++s) {
        if (!IsSlotOn(packed, s)) continue;
        // A slot above the rank was never opened: its point goes back.
        if (s >= rank - 1) {
            packed -= SlotValue(s);
        } else {
            ++spent;
        }
    }
    if (spent > maxEnhancementPoints[i]) {
        packed = kEmptyLoadout;
        spent = 0;
    }
    enhancementPoints[i] = maxEnhancementPoints[i] - spent;
}

void Enhancements::SetDataLength() {
    const size_t tools = objects ? objects->toolUpgrades.size() : 0;
    for (std::vector<int>* list : {&enhancementRank, &enhancementLoadout, &enhancementTaps,
                                   &enhancementPoints, &maxEnhancementPoints}) {
        // Existing entries are kept, new tools start at 0, which means locked, and entries past
        // the tool count are cut off.
        list->resize(tools, 0);
    }
    if (!Valid(selectedToolNumber)) selectedToolNumber = 0;
}

void Enhancements::Save() {
    // The record is filled before SaveGame is called, so the save includes this change.
    SaveData();
    SaveGame(context);
}

// Kept while the developer or prestige overrides are set: enhancements outlive a prestige.
void Enhancements::SaveData() {
    SetDataLength();
    if (SaveState* record = SaveRecord(context)) SaveFields(*this, *record);
}

void Enhancements::LoadData() {
    SetDataLength();
    if (const SaveState* record = SaveRecord(context)) LoadFields(*this, *record);
    // Reconcile may switch slots off, so it runs before the loadouts are copied to the tools.
    for (int t = 0; t < ToolCount(); ++t) Reconcile(t);
    SetAllEnhancements();
    CheckEnhancements();
}

void Enhancements::LoadPrefs() {
    SetDataLength();
    const Platform* platform = context ? context->platform : nullptr;
    if (platform && platform->preferences) {
        LoadFieldPrefs(*this, *platform->preferences, context->sceneName);
    }
    // The same steps as after LoadData, and they run even when there are no preferences to read.
    for (int t = 0; t < ToolCount(); ++t) Reconcile(t);
    SetAllEnhancements();
    CheckEnhancements();
}

}  // namespace sawdust
