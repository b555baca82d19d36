// Drawing a quest: the rarity, then the kind and objective from one draw of 1 to 1000.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "quests/quest_manager.h"
#include "quests/quests.h"

namespace sawdust {

namespace {

// Halves to the even neighbour, in the range of late-game objectives.
int64_t Round(double value) {
    // Casting a NaN, an infinity or a value beyond int64_t is undefined, so the first two become 0
    // and large values are clamped. The limit of 9e15 lies below 2^53, where a double still holds
    // whole numbers exactly. 2.5 becomes 2 and 3.5 becomes 4.
    if (!std::isfinite(value)) return 0;
    return static_cast<int64_t>(std::clamp(std::nearbyint(value), -9e15, 9e15));
}

// The objective inputs of one draw.
struct Terms {
    // DrawKind fills these by position, so their order must match its initialiser. They are 64-bit
    // because the formulas multiply several of them together.
    int64_t l, m, u, s, d, e, t, f, g;
    float x;
    bool blacksmithing;

    // N lowered by the objective talent: 5 % per rank, the factor being the float 0.05.
    double Reduce(int64_t n) const {
        // The float 0.05 is slightly above 0.05, which decides ties: for n = 50 and one rank the
        // product is just over 2.5 and rounds to 3, leaving 47, where an exact 0.05 would leave
        // 48.
        const double product = static_cast<double>(n) * static_cast<double>(t);
        return static_cast<double>(n - Round(product * static_cast<double>(0.05f)));
    }
    // round(a / b) with the division in single precision.
    static int64_t RoundDiv(float a, float b) { return Round(a / b); }
};

// A forcedRarity replaces the rarity the quest was drawn with; null keeps it.
struct Drawn {
    QuestEvent kind;
    double objective;
    const char* forcedRarity = nullptr;
};

// Maps a to a quest by bands, each `if` holding the upper end of its band, so the order of the
// tests matters: 41 to 60 is the second band. Where the player's levels are too low, a band gives
// a simpler quest or nullopt, which makes the caller draw again.
std::optional<Drawn> Draw(int a, const Terms& k) {
    const int64_t l = k.l, m = k.m, u = k.u, s = k.s, e = k.e, f = k.f, g = k.g;
    const auto storehouseRanks = Drawn{QuestEvent::Storehouse, static_cast<double>(2 * e + 3)};
    // Tool quests open at level 25, or at once in the Blacksmithing scene.
    const bool tools = k.blacksmithing || l >= 25;
    if (a <= 40) {
        if (l < 15) return storehouseRanks;
        return Drawn{QuestEvent::Stash, k.Reduce(m + g + 5 * u * (l + e) + 15 * s * u)};
    }
    if (a <= 60) {
        if (l < 15) return storehouseRanks;
        return Drawn{QuestEvent::StorehouseExp,
                     k.Reduce(7 * f * u * u + (1000 * l + 150 * s * m) * e)};
    }
    if (a <= 80) {
        if (m < 125) return std::nullopt;
        return Drawn{QuestEvent::EarnScrap, k.Reduce(m + 150 * u + 5 * (f + u * (l + e)))};
    }
    if (a <= 100) {
        if (m < 125) return std::nullopt;
        return Drawn{QuestEvent::DecayScrap, k.Reduce(25 * l + 100 * k.d + 1000)};
    }
    if (a <= 130) {
        // A higher rarity divides by less: with x = 1000 and e = 1 the first term is 1000 / 5 =
        // 200. The final halving applies to the second term only. Should e reach 6, the float
        // division gives no finite number and Round turns it into 0.
        return Drawn{QuestEvent::EarnExp, k.Reduce(Terms::RoundDiv(k.x, static_cast<float>(6 - e)) +
                                                   f * (u + 15) * (10 * (l + e) + 15 * m) / 2)};
    }
    if (a <= 180) {
        return Drawn{QuestEvent::Lucky, k.Reduce(5 * f + 15 * (m + l) + u * e - 25 * e - 50)};
    }
    if (a <= 220) return Drawn{QuestEvent::Luck, k.Reduce(3 * e + 2 * l + u)};
    if (a <= 270) return Drawn{QuestEvent::Speed, k.Reduce(3 * u + 2 * (f + l))};
    // This objective is not lowered by the talent. With m = 50 and e = 1, 50 / 20 is 2.5, which
    // rounds to 2 and gives 3.
    const auto levels = Drawn{QuestEvent::Level,
                              static_cast<double>(Terms::RoundDiv(static_cast<float>(m), 20) + e)};
    if (a <= 350) {
        if (l < 10) return levels;
        return Drawn{QuestEvent::Exp,
                     k.Reduce(f * (e + u + 25) * (15 * (l + e) + m * (e + 15)) / 2 - 15'000)};
    }
    if (a <= 400) {
        if (l >= 10) return Drawn{QuestEvent::GainExp, k.Reduce(g + l + 5 * u)};
        return levels;
    }
    if (a <= 500) {
        // A run still at level 0 gets its best level as the objective, whatever rarity was drawn,
        // hence the forced "Common".
        if (l == 0) return Drawn{QuestEvent::Talents, static_cast<double>(m), "Common"};
        return Drawn{QuestEvent::Power, k.Reduce(15 * f + (f * l) / 10 + 25 * u)};
    }
    if (a <= 530) {
        if (l < 40) return std::nullopt;
        return Drawn{QuestEvent::Expertise, k.Reduce(f * (u + 15) * (10 * l + 25 * m) / 2)};
    }
    if (a <= 550) {
        if (l < 40) return std::nullopt;
        return Drawn{QuestEvent::GainExpertise, k.Reduce(g + 15 * l + m + u)};
    }
    const auto upTools = Drawn{QuestEvent::UpTools, static_cast<double>(2 * e)};
    if (a <= 620) {
        if (!tools) return upTools;
        return Drawn{QuestEvent::Tool,
                     k.Reduce(Terms::RoundDiv(static_cast<float>(f), 10) + l + m + 5 * e + 2 * u)};
    }
    if (a <= 660) {
        if (!tools) return upTools;
        return Drawn{QuestEvent::SkipTime, k.Reduce(Terms::RoundDiv(static_cast<float>(f), 5) +
                                                    3 * l + m + (2 * u + 10) * e)};
    }
    const auto hire = Drawn{QuestEvent::Hire, static_cast<double>(2 * e)};
    if (a <= 730) {
        if (l < 30) return hire;
        return Drawn{QuestEvent::Consume, k.Reduce(f * (u + 6) + 4 * l + 2 * m - 500)};
    }
    if (a <= 760) {
        if (l >= 30) return Drawn{QuestEvent::Request, k.Reduce(f + 2 * u + l + m - 50)};
        return hire;
    }
    if (a <= 810) {
        if (l >= 35) return Drawn{QuestEvent::Upgrade, k.Reduce(g + (u + 75) * (l + 1))};
        return Drawn{QuestEvent::Train, static_cast<double>(2 * e)};
    }
    if (a <= 860) {
        // Grows with the distance between the best and the current level: m = 80 and l = 30 give 5
        // + e before the talent.
        return Drawn{QuestEvent::Purchase,
                     k.Reduce(Terms::RoundDiv(static_cast<float>(m - l), 10) + e)};
    }
    if (a <= 900) return Drawn{QuestEvent::Quest, static_cast<double>(e + 1)};
    if (a <= 930) {
        return Drawn{QuestEvent::QuestExp,
                     k.Reduce(Terms::RoundDiv(k.x, static_cast<float>(6 - e)))};
    }
    if (a <= 955) {
        if (m < 25) return std::nullopt;
        // A fixed objective does not scale with the rarity, so such a quest carries a fixed rarity
        // too.
        return Drawn{QuestEvent::Goals, 2, "Uncommon"};
    }
    if (a <= 975) {
        if (l < 25) return std::nullopt;
        return Drawn{QuestEvent::Coins, 5, "Rare"};
    }
    if (a <= 985) {
        if (l < 50) return std::nullopt;
        return Drawn{QuestEvent::Diamonds, 3, "Rare"};
    }
    if (a <= 995) {
        if (l >= 50) return Drawn{QuestEvent::Spend, 25, "Epic"};
        return Drawn{QuestEvent::Unlock, static_cast<double>(e + 1)};
    }
    return Drawn{QuestEvent::Ads, 1, "Legendary"};
}

// Must stay within 221 to 270, the band InitiateFallback relies on to yield a quest without a
// level test.
constexpr int kFallbackDraw = 250;  // "Speed", open at every level

// The rarity bound by the player's levels.
int RarityBound(int l, int m) {
    // The current level caps what the best level has earned, and the first match wins: level 35
    // with best level 60 fails the first test and gets 400 from the second. A best level below 20
    // gives 0.
    if (l <= 29 && m >= 20) return 250;
    if (l <= 39 && m >= 30) return 400;
    if (l <= 49 && m >= 40) return 450;
    if (l <= 74 && m >= 50) return 475;
    if (l <= 99 && m >= 75) return 490;
    return m < 100 ? 0 : 500;
}

}  // namespace

void Quests::ApplyRarity(const QuestRarity& rarity) {
    questRarity = std::string(rarity.name);
    expMultiplier = rarity.e;
    objMultiplier = rarity.o;
    look = rarity.look;
    rarityColor = rarity.color;
}

// Draws the rarity from a range that widens with the levels, so the rarer entries at its upper end
// become reachable step by step.
void Quests::SetRarity() {
    expMultiplier = 1;
    objMultiplier = 1;
    const int bound = RarityBound(questManager->PlayerLevel(), questManager->BestLevel());
    // The upper end is exclusive, so c runs from 1 to bound + 500. A bound of 0 yields only the
    // first rarity; a bound of 250 gives 1 to 750, two thirds the first and one third the second.
    const int c = questManager->RandomRange(1, bound + 501);
    // Runs parallel to kQuestRarities and must keep its order and length, since the loop indexes
    // both with i.
    static constexpr int kUpTo[] = {500, 750, 900, 950, 975, 990, 1000};
    size_t pick = kQuestRarities.size() - 1;
    for (size_t i = 0; i < kQuestRarities.size(); ++i) {
        if (c <= kUpTo[i]) {
            pick = i;
            break;
        }
    }
    ApplyRarity(kQuestRarities[pick]);
}

// Rebuilds multiplier, look and colour from the rarity's name, which is what saves and rerolls
// carry over.
void Quests::LoadRarity() {
    if (const QuestRarity* rarity = FindQuestRarity(questRarity)) {
        ApplyRarity(*rarity);
        return;
    }
    // Anything else is a common quest (objMultiplier only matters for a draw, which sets it).
    expMultiplier = 1;
    questRarity = "Common";
    look = QuestLook::Ordinary;
    rarityColor = Color::White();
}

// A forced rarity keeps the drawn objective multiplier and the ordinary look.
void Quests::ForceRarity(const char* name) {
    const QuestRarity* rarity = FindQuestRarity(name);
    if (!rarity) return;
    look = QuestLook::Ordinary;
    questRarity = name;
    expMultiplier = rarity->e;
    rarityColor = rarity->color;
}

// Needs the rarity set beforehand, since both multipliers enter the formulas. Returns false when
// the band is closed to the player; kind, type and objective are then unchanged, but the progress
// is already reset.
bool Quests::DrawKind(int a) {
    QuestManager& board = *questManager;
    const int64_t e = expMultiplier;
    // An objMultiplier of 1.5 with levels 20 and 45 gives 97.5, rounded to the even 98.
    const int64_t f = Round(static_cast<double>(
        objMultiplier * static_cast<float>(board.PlayerLevel() + board.BestLevel())));
    const Terms terms{board.PlayerLevel(),
                      board.BestLevel(),
                      board.UnlockedObjects(),
                      board.StorehouseLevel(),
                      board.ScrapDecayRate(),
                      e,
                      board.d_QuestObjectiveTalent,
                      f,
                      3 * f,
                      board.LevelThreshold(),
                      board.IsBlacksmithing()};
    questProgress = 0;
    const std::optional<Drawn> drawn = Draw(a, terms);
    if (!drawn) return false;
    if (drawn->forcedRarity) {
        ForceRarity(drawn->forcedRarity);
        // ForceRarity has just set the colour of "Common"; this kind is shown in white instead.
        if (drawn->kind == QuestEvent::Talents) rarityColor = Color::White();
    }
    kind = drawn->kind;
    questType = std::string(Text(drawn->kind));
    // A quest is never finished before it starts, whatever the levels give.
    questObjective = std::max(1.0, drawn->objective);
    rerollShown = true;
    return true;
}

// Tries one draw and returns false if the kind is closed or repeats. The slot may then already
// hold the rejected kind, so the caller has to draw again, as DrawInto does.
bool Quests::InitiateQuest() {
    const int a = questManager->RandomRange(1, 1001);
    questRarity = questManager->rerolledQuestQuality;
    // Cleared at once so that the kept rarity serves a single draw.
    questManager->rerolledQuestQuality.clear();
    if (!questRarity.empty()) {
        LoadRarity();
    } else {
        SetRarity();
    }
    if (!DrawKind(a) || !RepeatChecksPass()) return false;
    isActive = isReady = true;
    return true;
}

// Skips RepeatChecksPass, so this quest may duplicate another slot's kind; in return it cannot be
// refused, which ends DrawInto's search.
void Quests::InitiateFallback() {
    SetRarity();
    DrawKind(kFallbackDraw);
    isActive = isReady = true;
}

bool Quests::RepeatChecksPass() const {
    // The kind collected last is not offered again straight away.
    if (questType == questManager->lastQuestCompleted) return false;
    // A finished quest shows the finished icon instead, so its kind may be drawn again.
    for (const auto& other : questManager->Slots()) {
        if (other.get() != this && other->isActive && !other->IsFinished() && other->kind == kind) {
            return false;
        }
    }
    return true;
}

// Expects questType and questRarity to be restored already and derives the rest from them. An
// unknown type returns false before anything else is touched; setting isActive is left to the
// caller.
bool Quests::LoadQuestInfo() {
    kind = QuestEventFromText(questType);
    if (!kind) return false;
    LoadRarity();
    rerollShown = true;
    isReady = true;
    return true;
}

}  // namespace sawdust
