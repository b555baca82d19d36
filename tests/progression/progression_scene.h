/*
 * Extends the shared scene fixture with goals, talents and tool prices for progression tests, and
 * supplies small factories for that data. The constructor only edits data, so a test can still
 * change it before calling Build; the live scene is used after that.
 */
#pragma once

#include <string>

#include "core/scene_fixture.h"

namespace sawdust::testing {

// With target 100 the first ranks ask for 100, 300 and 825. The two description parts stand before
// and after the number.
inline GoalData MakeGoal(const std::string& node, const std::string& kind, float target,
                         bool diamond = false) {
    GoalData goal;
    goal.node = node;
    goal.kind = kind;
    goal.isDiamond = diamond;
    goal.defaultActivateQuantity = target;
    goal.scaleFactor = 3;
    goal.decreaseAmount = 0.25f;
    goal.description1 = "Do";
    goal.description2 = "things";
    return goal;
}

// The id doubles as the description, so one string identifies the talent in a test.
inline TalentData MakeTalent(const std::string& id, bool diamond, int maxRank = 5) {
    TalentData talent;
    talent.oldName = id;
    talent.defaultDesc = id;
    talent.isDiamond = diamond;
    talent.maxRank = maxRank;
    talent.requiredLevel = 0;
    return talent;
}

// The small campaign with what progression needs: a level table, the campaign's goals, a goal in
// the Log's first slot, cost talents for the worker, training and tool rows, and stashes large
// enough for the prices of later ranks.
struct ProgressionScene : SceneFixture {
    ProgressionScene() {
        for (ObjectData& object : data.objects) object.defaultMaxStash = 1e7f;
        data.defaultMaxExp = 50;
        data.maxPlayerLevel = 300;
        // The order matters to tests that index data.goals: "Quest" is entry 4.
        for (const char* kind : {"Level", "Goals", "Upgrade", "Storehouse", "Quest"}) {
            data.goals.push_back(MakeGoal(std::string("T_") + kind + "Goal", kind, 5));
        }
        Object("Log").goals[0] = MakeGoal("LogPowerGoal", "Power", 100);
        data.talents.push_back(MakeTalent("WorkerCost", true));
        data.talents.push_back(MakeTalent("TrainingCost", true));
        data.talents.push_back(MakeTalent("PlankToolCost", true));
        data.talents.push_back(MakeTalent("ChairToolCost", true));
        data.workerCostTalent = "WorkerCost";
        data.trainingCostTalent = "TrainingCost";
        ToolData& saw = data.tools[0];
        saw.objectType = "logs";
        saw.defaultLuckChance = 2;
        for (int rank = 0; rank < 20; ++rank) {
            // Rank 0 costs 10, rank 19 costs 200.
            saw.defaultActivateQuantity.push_back(10.0f * static_cast<float>(rank + 1));
        }
        saw.affectedObjectNames = {"Log"};
        saw.toolCostTalent = {"", "PlankToolCost", "ChairToolCost", "", ""};
    }

    // Every step reported to one achievement.
    int64_t Steps(const std::string& id) const {
        int64_t steps = 0;
        for (const auto& report : platform.gameServices.reports) {
            // Reports of another kind are skipped even under the same id; without a match the sum
            // is 0.
            if (report.kind == "increment" && report.id == id) steps += report.value;
        }
        return steps;
    }
    // The lookup result is dereferenced unchecked, so the kind must belong to a campaign goal of
    // the built scene.
    Goals& CampaignGoal(const std::string& kind) { return *scene->FindCampaignGoal(kind); }
};

}  // namespace sawdust::testing
