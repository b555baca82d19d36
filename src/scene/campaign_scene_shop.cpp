// The coin shop's items built from the configuration, and their references.
#include <algorithm>
#include <array>
#include <string_view>

#include "scene/campaign_scene.h"

namespace sawdust {

namespace {

// The coin-shop items whose levels persist, in their record order.
constexpr const char* kNewCoinUpgrades[6] = {"Stash",     "Trinket", "Charm",
                                             "Equipment", "Quest",   "Mine"};
// The retired items' types, in the order of the record's retired arrays.
constexpr std::array<std::string_view, 4> kRetiredTypes = {"Stash", "Trinket", "Charm",
                                                           "Equipment"};
constexpr size_t kRetiredPerType = 5;
constexpr int kRetiredMaxRank = 20;

}  // namespace

void CampaignScene::BuildShop(const CampaignData& data) {
    const auto make = [this](const CoinPurchaseConfig& config) {
        auto item = std::make_unique<CoinPurchases>();
        static_cast<CoinPurchaseConfig&>(*item) = config;
        item->upgradeName = config.upgradeType;
        item->context = &context;
        item->upgradeManager = &upgradeManager;
        item->objectManager = &objectManager;
        item->boosts = &boosts;
        item->researchManager = &researchManager;
        item->questManager = &questManager;
        item->goals = FindCampaignGoal("Upgrade");
        item->currencies = &currencies;
        item->objects = &registry;
        return item;
    };
    const auto add = [this, &make](const CoinPurchaseConfig& config) {
        std::unique_ptr<CoinPurchases> item = make(config);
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
        // A stored boost stronger than any the shop sells is a damaged record.
        if (kind == CoinPurchases::Kind::Boost) {
            boosts.maxBoostAmount = std::max(boosts.maxBoostAmount, config.upgradePower);
        }
    }
    BuildRetiredShop(data, make);
}

// The refund reads the retired items by position: five per type, in the order of its arrays.
template <typename Make>
void CampaignScene::BuildRetiredShop(const CampaignData& data, const Make& make) {
    if (data.retiredShop.empty()) return;
    registry.coinUpgrades.assign(kRetiredTypes.size() * kRetiredPerType, nullptr);
    std::array<size_t, kRetiredTypes.size()> used{};
    for (const CoinPurchaseConfig& config : data.retiredShop) {
        const size_t type = static_cast<size_t>(
            std::find(kRetiredTypes.begin(), kRetiredTypes.end(), config.upgradeType) -
            kRetiredTypes.begin());
        std::unique_ptr<CoinPurchases> item = make(config);
        // Ranks beyond the refund's twenty steps were never sold.
        item->maxUpgrade = kRetiredMaxRank;
        registry.coinUpgrades[type * kRetiredPerType + used[type]++] = item.get();
        retiredShopItems.push_back(std::move(item));
    }
}

CoinPurchases* CampaignScene::FindShopItem(const std::string& type) const {
    for (const auto& item : coinShopItems) {
        if (item->upgradeType == type) return item.get();
    }
    return nullptr;
}

}  // namespace sawdust
