// The coin shop's items built from the configuration, and their references.
#include <algorithm>

#include "scene/campaign_scene.h"

namespace sawdust {

namespace {

// The coin-shop items whose levels persist, in their record order.
constexpr const char* kNewCoinUpgrades[6] = {"Stash",     "Trinket", "Charm",
                                             "Equipment", "Quest",   "Mine"};

}  // namespace

void CampaignScene::BuildShop(const CampaignData& data) {
    const auto add = [this](const CoinPurchaseConfig& config) {
        auto item = std::make_unique<CoinPurchases>();
        static_cast<CoinPurchaseConfig&>(*item) = config;
        item->upgradeName = config.upgradeType;
        item->mainMenu = &mainMenu;
        item->upgradeManager = &upgradeManager;
        item->objectManager = &objectManager;
        item->boosts = &boosts;
        item->researchManager = &researchManager;
        item->questManager = &questManager;
        item->goals = FindCampaignGoal("Upgrade");
        item->currencies = &currencies;
        item->objects = &registry;
        registry.coinPurchases.push_back(item.get());
        coinShopItems.push_back(std::move(item));
        return coinShopItems.back().get();
    };
    for (const char* type : kNewCoinUpgrades) {
        const auto found = std::find_if(data.shop.begin(), data.shop.end(),
                                        [type](const auto& c) { return c.upgradeType == type; });
        CoinPurchaseConfig config;
        if (found != data.shop.end()) {
            config = *found;
        } else {
            // A hand-made campaign without a shop still has the six items the records keep.
            config.upgradeType = type;
            config.section = "equipment";
        }
        registry.newCoinUpgrades.push_back(add(config));
    }
    for (const CoinPurchaseConfig& config : data.shop) {
        const CoinPurchases::Kind kind = CoinPurchases::RuleOf(config.upgradeType)->kind;
        if (kind == CoinPurchases::Kind::Boost || kind == CoinPurchases::Kind::Overtime) {
            add(config);
        }
    }
}

CoinPurchases* CampaignScene::FindShopItem(const std::string& type) const {
    for (const auto& item : coinShopItems) {
        if (item->upgradeType == type) return item.get();
    }
    return nullptr;
}

}  // namespace sawdust
