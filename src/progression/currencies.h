#pragma once

#include <cstdint>

namespace sawdust {

// Coins (shared by both campaigns) and the campaign's diamonds.
class Currencies {
public:
    void AdjustCoins(int32_t amount);
    void AdjustDiamonds(int32_t amount);

    int32_t coins = 0;
    int32_t diamonds = 0;
};

}  // namespace sawdust
