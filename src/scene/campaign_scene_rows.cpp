// The scene's goals and upgrade rows built from the configuration, and the references of the
// progression and upgrade managers.
#include "scene/campaign_scene.h"

namespace sawdust {

// exp receives copies of the two level settings, so a later change to the scene's fields does not
// reach it. The goals of exp and questManager are not set here because none exist yet;
// BuildCampaignGoals adds them.
void CampaignScene::WireProgression() {
    exp.context = &context;
    exp.defaultMaxExp = defaultMaxExp;
    exp.maxPlayerLevel = maxPlayerLevel;
    exp.ads = &ads;
    exp.talents = &talentManager;
    exp.upgrades = &upgradeManager;
    exp.questManager = &questManager;
    ads.platform = &platform_;
    ads.context = &context;
    ads.exp = &exp;
    ads.researchManager = &researchManager;
    ads.talentManager = &talentManager;
    ads.questManager = &questManager;
    ads.objects = &registry;
    ads.notifications = &notifications;
    questManager.platform = &platform_;
    questManager.context = &context;
    questManager.exp = &exp;
    questManager.currencies = &currencies;
    questManager.upgradeManager = &upgradeManager;
    questManager.storehouse = &storehouse;

    currencies.context = &context;
    currencies.objects = &registry;
    currencies.questManager = &questManager;
    currencies.talentManager = &talentManager;
    currencies.exp = &exp;
    currencies.upgradeManager = &upgradeManager;

    upgradeManager.storehouse = &storehouse;
    upgradeManager.exp = &exp;
    upgradeManager.objects = &registry;
    upgradeManager.currencies = &currencies;
    upgradeManager.questManager = &questManager;
    upgradeManager.talentManager = &talentManager;
    upgradeManager.researchManager = &researchManager;
    upgradeManager.enhancements = &enhancements;
    upgradeManager.context = &context;
    upgradeManager.floatingText = &floatingText;
    enhancements.objects = &registry;
    enhancements.talentManager = &talentManager;
    enhancements.currencies = &currencies;
    enhancements.upgradeManager = &upgradeManager;
    enhancements.context = &context;
}

// The scene owns the goal and the caller gets a plain pointer, which stays valid when the vector
// grows because only the unique_ptrs move.
Goals* CampaignScene::AddGoal(const GoalData& data) {
    auto goal = std::make_unique<Goals>();
    static_cast<GoalConfig&>(*goal) = data;
    goal->objectType = GoalKindFromText(data.kind).value();  // the loader checked the kind
    goal->activateQuantity = data.defaultActivateQuantity;
    goal->context = &context;
    goal->upgradeManager = &upgradeManager;
    goal->currencies = &currencies;
    goal->questManager = &questManager;
    goal->talentManager = &talentManager;
    goal->exp = &exp;
    goal->storehouse = &storehouse;
    // While the campaign's own goals are being added, campaignGoalCount_ is still 0 and this
    // lookup gives null; BuildCampaignGoals fills the link in afterwards. Goals added later for
    // objects find it at once.
    goal->goals = FindCampaignGoal("Goals");
    goals.push_back(std::move(goal));
    return goals.back().get();
}

void CampaignScene::BuildCampaignGoals(const CampaignData& data) {
    for (const GoalData& goal : data.goals) AddGoal(goal);
    // Fixes where the campaign's own goals end, and must be set before the lookups below. With 5
    // of them, FindCampaignGoal searches indexes 0 to 4, and an object's goal at index 5 is not
    // returned even if its kind matches.
    campaignGoalCount_ = goals.size();
    // The "Goals" goal counts completions of every goal, itself included.
    Goals* completions = FindCampaignGoal("Goals");
    for (const auto& goal : goals) goal->goals = completions;
    exp.goals = FindCampaignGoal("Level");
    questManager.goals = FindCampaignGoal("Quest");
}

// Shared by the tool, worker and training rows. Campaign goals must be built first, or the row is
// left with a null goal.
void CampaignScene::WireRow(UpgradeRow& row) {
    row.context = &context;
    row.upgradeManager = &upgradeManager;
    row.questManager = &questManager;
    row.goals = FindCampaignGoal("Upgrade");
}

void CampaignScene::BuildObjectGoalsAndRows(CraftedObject& o, const ObjectData& d,
                                            const CampaignData& campaign) {
    // Positions are kept: with goals in slots 0 and 2 only, slot 1 is left untouched.
    for (size_t slot = 0; slot < d.goals.size(); ++slot) {
        if (d.goals[slot]) o.goals[slot] = AddGoal(*d.goals[slot]);
    }

    // The cost table and the cost talent come from the campaign and are the same for every object,
    // while the name and the upgrade limit are the object's own.
    auto worker = std::make_unique<WorkerUpgrades>();
    worker->SetCostTable(campaign.workerCosts);
    WireRow(*worker);
    worker->affectedObject = &o;
    worker->objectManager = &objectManager;
    worker->workerName = d.workerName;
    worker->maxUpgrade = d.workerMaxUpgrade;
    worker->diamondTalents = {FindTalent(campaign.workerCostTalent)};
    // Taken before the move below, which leaves worker empty.
    o.workerUpgrades = worker.get();
    workerRows.push_back(std::move(worker));

    auto training = std::make_unique<TrainingUpgrades>();
    training->SetCostTable(campaign.trainingCosts);
    WireRow(*training);
    training->affectedObject = &o;
    training->objectManager = &objectManager;
    training->maxUpgrade = d.trainingMaxUpgrade;
    training->diamondTalents = {FindTalent(campaign.trainingCostTalent)};
    o.trainingUpgrades = training.get();
    trainingRows.push_back(std::move(training));
}

Goals* CampaignScene::FindCampaignGoal(const std::string& kind) const {
    // The campaign's own goals come first.
    for (size_t i = 0; i < campaignGoalCount_ && i < goals.size(); ++i) {
        // Kinds are compared as text, and the first match wins.
        if (Text(goals[i]->objectType) == kind) return goals[i].get();
    }
    return nullptr;
}

}  // namespace sawdust
