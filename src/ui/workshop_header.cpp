/*
 * Builds the strip with the level badge, experience bar, coins and diamonds, then keeps it in step
 * with the game. Refresh compares the live values with the copies it last showed and rewrites only
 * the widgets whose value changed. When the level has risen it first runs Celebrate, which plays
 * the effects and shows a short-lived reward label.
 */
#include "ui/workshop_header.h"

#include <string>

#include "core/abbreviate_number.h"
#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "platform/tweens.h"
#include "platform/widget_builders.h"
#include "progression/currencies.h"
#include "progression/exp.h"

namespace sawdust {

namespace {
constexpr Color kStrip = Color::FromBytes(58, 40, 28);
constexpr Color kBarBack = Color::FromBytes(30, 22, 16);
constexpr Color kExpBlue = Color::FromBytes(70, 160, 255);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kBurst{1, 0.86f, 0.4f, 0.95f};
// The same red, green and blue as kBurst with zero alpha, so the tween between them fades the glow
// without shifting its hue.
constexpr Color kClear{1, 0.86f, 0.4f, 0};
constexpr float kBurstSeconds = 0.6f;
constexpr double kRewardSeconds = 2;
}  // namespace

WorkshopHeader::WorkshopHeader(Widget& parent, const Exp& exp, const Currencies& currencies,
                               const Platform* platform)
    : exp_(exp), platform_(platform), currencies_(currencies) {
    using ui::AddImage;
    using ui::AddText;
    root_ = ui::AddPanel(parent, "Header", {0, 0}, {720, 158});
    AddImage(*root_, "Background", {6, 6}, {708, 148}, kStrip, sprites::kRoundedPanel);
    // A glow behind the badge when a level is gained; clear otherwise.
    burst_ = AddImage(*root_, "LevelBurst", {6, 6}, {152, 148}, kClear, sprites::kRoundedPanel);
    AddImage(*root_, "LevelBadge", {18, 16}, {128, 128}, Color::White(), sprites::kLevelBadge);
    AddText(*root_, "LevelCaption", {26, 30}, {112, 26}, kCaption, "LEVEL");
    levelText_ = AddText(*root_, "Level", {26, 56}, {112, 64});
    AddImage(*root_, "ExpBack", {160, 22}, {540, 46}, kBarBack, sprites::kTimerBar);
    expBar_ = AddImage(*root_, "ExpBar", {160, 22}, {540, 46}, kExpBlue, sprites::kTimerBar);
    expText_ = AddText(*root_, "ExpText", {160, 22}, {540, 46});
    AddImage(*root_, "CoinIcon", {164, 88}, {52, 52}, Color::White(), sprites::kCoin);
    coinsText_ = AddText(*root_, "Coins", {222, 90}, {200, 48});
    AddImage(*root_, "DiamondIcon", {440, 88}, {52, 52}, Color::White(), sprites::kDiamond);
    // The quests button takes the strip's right end.
    diamondsText_ = AddText(*root_, "Diamonds", {498, 90}, {96, 48});
    // shown_ is still false here, so this first pass fills every text and the bar and celebrates
    // nothing.
    Refresh();
}

WorkshopHeader::~WorkshopHeader() {
    // The pending removal of the reward label captures this, so it must not fire after the header
    // is gone.
    if (platform_ && platform_->scheduler) platform_->scheduler->CancelAll(this);
}

// Adds up what the levels after `from`, up to and including `to`, are worth; the sums only feed
// the label and nothing is credited here. Going from 9 to 11, level 10 adds 1 point and 1 diamond
// and level 11 adds 2 points, so the label reads +3 and +1.
void WorkshopHeader::Celebrate(int from, int to) {
    int points = 0;
    int diamonds = 0;
    for (int level = from + 1; level <= to; ++level) {
        // Integer division rounding up: levels 1 to 10 give 1 point each, 11 to 20 give 2.
        points += (level + 9) / 10;
        if (level % 10 == 0) diamonds += level / 10;
    }
    if (!platform_) return;
    if (platform_->sounds) platform_->sounds->PlayUI("LevelUp");
    if (platform_->tweens) {
        burst_->color = kBurst;
        platform_->tweens->Recolor(burst_, kClear, kBurstSeconds, Ease::OutQuad);
        levelText_->color = kCaption;
        platform_->tweens->Recolor(levelText_, Color::White(), kBurstSeconds * 2);
    }
    // The label needs the scheduler as well as the widgets, because only the scheduled call takes
    // it away again.
    if (!platform_->widgets || !platform_->scheduler) return;
    // A further level gained while the last label is still up replaces it instead of stacking a
    // second one on top.
    if (reward_) platform_->widgets->Destroy(reward_);
    std::string text = "+" + std::to_string(points) + " <sprite=0>";
    if (diamonds > 0) text += "  +" + std::to_string(diamonds) + " <sprite=4>";
    reward_ = ui::AddText(*root_, "LevelReward", {20, 96}, {240, 48}, Color::White(), text);
    reward_->trigger = "Lucky";  // rises and fades like a lucky craft
    platform_->scheduler->Invoke(this, "LevelReward", kRewardSeconds, [this] {
        platform_->widgets->Destroy(reward_);
        // Cleared so that the next Celebrate does not destroy the same widget twice.
        reward_ = nullptr;
    });
}

void WorkshopHeader::Refresh() {
    // Must run before level_ is updated below, as the old level is the start of the range. A level
    // that drops changes the text without a celebration.
    if (shown_ && exp_.playerLevel > level_) Celebrate(level_, exp_.playerLevel);
    if (!shown_ || level_ != exp_.playerLevel) {
        level_ = exp_.playerLevel;
        levelText_->text = std::to_string(level_);
    }
    if (!shown_ || currentExp_ != exp_.currentExp || maxExp_ != exp_.maxExp) {
        currentExp_ = exp_.currentExp;
        maxExp_ = exp_.maxExp;
        expText_->text =
            abbreviate_.Abbreviate(currentExp_) + " / " + abbreviate_.Abbreviate(maxExp_);
        // Capped at a full bar, so 150 of 100 fills 1.0; a maximum of zero shows an empty bar
        // instead of dividing by it.
        expBar_->fillAmount = maxExp_ > 0 ? std::min(1.0f, currentExp_ / maxExp_) : 0;
    }
    if (!shown_ || coins_ != currencies_.coins) {
        coins_ = currencies_.coins;
        coinsText_->text = AbbreviateNumber{}.Abbreviate(static_cast<float>(coins_));
    }
    if (!shown_ || diamonds_ != currencies_.diamonds) {
        diamonds_ = currencies_.diamonds;
        // Abbreviated like every balance, so a billion still fits beside the quests button.
        diamondsText_->text = AbbreviateNumber{}.Abbreviate(static_cast<float>(diamonds_));
    }
    // Set last, since each block above relies on it being false to write its first value.
    shown_ = true;
}

}  // namespace sawdust
