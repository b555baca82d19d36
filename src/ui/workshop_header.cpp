#include "ui/workshop_header.h"

#include <string>

#include "platform/sprite_ids.h"
#include "progression/currencies.h"
#include "progression/exp.h"
#include "ui/widget_builders.h"

namespace sawdust {

namespace {
constexpr Color kStrip = Color::FromBytes(58, 40, 28);
constexpr Color kBarBack = Color::FromBytes(30, 22, 16);
constexpr Color kExpBlue = Color::FromBytes(70, 160, 255);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
}  // namespace

WorkshopHeader::WorkshopHeader(Widget& parent, const Exp& exp, const Currencies& currencies)
    : exp_(exp), currencies_(currencies) {
    using ui::AddImage;
    using ui::AddText;
    root_ = ui::AddPanel(parent, "Header", {0, 0}, {720, 158});
    AddImage(*root_, "Background", {6, 6}, {708, 148}, kStrip, sprites::kRoundedPanel);
    AddImage(*root_, "LevelBadge", {18, 16}, {128, 128}, Color::White(), sprites::kLevelBadge);
    AddText(*root_, "LevelCaption", {26, 30}, {112, 26}, kCaption, "LEVEL");
    levelText_ = AddText(*root_, "Level", {26, 56}, {112, 64});
    AddImage(*root_, "ExpBack", {160, 22}, {540, 46}, kBarBack, sprites::kTimerBar);
    expBar_ = AddImage(*root_, "ExpBar", {160, 22}, {540, 46}, kExpBlue, sprites::kTimerBar);
    expText_ = AddText(*root_, "ExpText", {160, 22}, {540, 46});
    AddImage(*root_, "CoinIcon", {164, 88}, {52, 52}, Color::White(), sprites::kCoin);
    coinsText_ = AddText(*root_, "Coins", {222, 90}, {200, 48});
    AddImage(*root_, "DiamondIcon", {440, 88}, {52, 52}, Color::White(), sprites::kDiamond);
    diamondsText_ = AddText(*root_, "Diamonds", {498, 90}, {200, 48});
    Refresh();
}

void WorkshopHeader::Refresh() {
    if (!shown_ || level_ != exp_.playerLevel) {
        level_ = exp_.playerLevel;
        levelText_->text = std::to_string(level_);
    }
    if (!shown_ || currentExp_ != exp_.currentExp || maxExp_ != exp_.maxExp) {
        currentExp_ = exp_.currentExp;
        maxExp_ = exp_.maxExp;
        expText_->text =
            abbreviate_.Abbreviate(currentExp_) + " / " + abbreviate_.Abbreviate(maxExp_);
        expBar_->fillAmount = maxExp_ > 0 ? std::min(1.0f, currentExp_ / maxExp_) : 0;
    }
    if (!shown_ || coins_ != currencies_.coins) {
        coins_ = currencies_.coins;
        coinsText_->text = std::to_string(coins_);
    }
    if (!shown_ || diamonds_ != currencies_.diamonds) {
        diamonds_ = currencies_.diamonds;
        diamondsText_->text = std::to_string(diamonds_);
    }
    shown_ = true;
}

}  // namespace sawdust
