#pragma once

#include <string>

#include "progression/progression_scene.h"

namespace sawdust::testing {

inline TalentData Talent(const std::string& id, bool diamond, int cost, int maxRank,
                         int requiredLevel) {
    TalentData talent = MakeTalent(id, diamond, maxRank);
    talent.talentCost = cost;
    talent.requiredLevel = requiredLevel;
    talent.powerPerRank = 20;
    talent.hasPercent = true;
    return talent;
}

// The progression campaign with talents of both kinds: "Stash" is the Log's stash talent, "Two"
// costs 2 a rank, "Late" unlocks at level 30, "Gem" is a diamond talent of price step 10.
struct TalentScene : ProgressionScene {
    TalentScene() {
        data.talents.push_back(Talent("Stash", false, 1, 5, 0));
        data.talents.push_back(Talent("Two", false, 2, 5, 0));
        data.talents.push_back(Talent("Late", false, 1, 5, 30));
        data.talents.push_back(Talent("Gem", true, 10, 3, 0));
        Object("Log").talents[0] = "Stash";
    }

    CampaignScene& BuildAtLevel(int bestLevel) {
        Build();
        SetBestLevel(bestLevel);
        return *scene;
    }
    void SetBestLevel(int bestLevel) {
        scene->exp.maxLevelAchieved = bestLevel;
        scene->talentManager.UnlockTalents();
    }
    Talents& T(const std::string& id) { return *scene->FindTalent(id); }
    TalentManager& Manager() { return scene->talentManager; }
};

}  // namespace sawdust::testing
