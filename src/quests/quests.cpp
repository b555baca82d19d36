/*
 * Turns the state of a quest slot into its name, its reward line and the QuestDisplay. The methods
 * are const and compute their result afresh from the fields on each call. Display tells three
 * cases apart: no kind, finished and running; the finished one takes its description from
 * RewardText instead of the kind table. Without a quest manager the name loses its scene prefix
 * and the reward its talent bonus.
 */
#include "quests/quests.h"

#include <cmath>

#include "core/abbreviate_number.h"
#include "quests/quest_manager.h"

namespace sawdust {

namespace {

// Seconds as hours, minutes and seconds; the days of a longer span are not shown.
std::string Duration(double seconds) {
    // Fractions are dropped and negative input counts as 0. Zero parts after the first are left
    // out: 3605 gives "1h 5s", and 90000 gives "1h" because the hours wrap at 24.
    const auto total = static_cast<long long>(std::max(0.0, std::trunc(seconds)));
    const long long h = total / 3600 % 24;
    const long long m = total / 60 % 60;
    const long long s = total % 60;
    std::string text;
    if (total >= 3600) {
        text = std::to_string(h) + "h";
        if (m > 0) text += " " + std::to_string(m) + "m";
    } else if (total >= 60) {
        text = std::to_string(m) + "m";
    } else {
        return std::to_string(s) + "s";
    }
    if (s > 0) text += " " + std::to_string(s) + "s";
    return text;
}

}  // namespace

std::string Quests::Name() const {
    const std::string scene = questManager ? questManager->SceneName() : std::string();
    return scene + "Quest" + std::to_string(index);
}

std::string Quests::RewardText() const {
    // The talent is added to the base of 5 before multiplying: with a talent of 2 and an
    // expMultiplier of 4 the text says 28%, while Diamond and Golden skip the multiplier and say
    // 7.
    const int r = questManager ? questManager->d_QuestRewardTalent : 0;
    if (questRarity == "Diamond") return "Reward: " + std::to_string(r + 5) + " Diamonds.";
    if (questRarity == "Golden") return "Reward: " + std::to_string(r + 5) + " Coins.";
    return "Reward: " + std::to_string(expMultiplier * (r + 5)) + "% Max Exp.";
}

QuestDisplay Quests::Display() const {
    QuestDisplay d;
    d.look = look;
    d.color = rarityColor;
    if (!kind) return d;
    if (IsFinished()) {
        d.finished = true;
        d.description = RewardText();
        d.progressText = "Quest Complete!";
        d.fill = 1;
        d.icon = questRarity == "Diamond" ? kFinishedDiamondIcon : kFinishedIcon;
        return d;
    }
    const QuestKindInfo& info = QuestKindOf(*kind);
    d.description = std::string(info.description);
    d.icon = info.icon;
    d.rerollShown = rerollShown;
    // An objective of 0 leaves the bar empty instead of dividing by zero.
    d.fill = questObjective > 0 ? static_cast<float>(questProgress / questObjective) : 0;
    if (*kind == QuestEvent::SkipTime) {
        d.progressText = Duration(questProgress) + " / " + Duration(questObjective);
    } else {
        const AbbreviateNumber abb;
        d.progressText = abb.Abbreviate(questProgress) + " / " +
                         abb.Abbreviate(static_cast<float>(questObjective));
    }
    return d;
}

}  // namespace sawdust
