#include "upgrades/coin_purchases.h"

namespace sawdust {

bool CoinPurchases::CheckIfUpgradeAvailable() const {
    return false;
}

void CoinPurchases::UpdateQuantityTextAndActivationButtons() {}
void CoinPurchases::ToggleUpgradeTabButton(bool) {}
void CoinPurchases::CloseDescription() {}
void CoinPurchases::OnStart() {}
void CoinPurchases::LoadPrefs() {}

}  // namespace sawdust
