#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/field_description.h"

namespace sawdust {

// The configured values of the campaign's storehouse, as the campaign file gives them under
// "storehouse"; read by the loader and held by `Storehouse`. The numbers go through the one list
// in Describe; the lists (pages, scrapyard texts, starting ranks) are read beside it.
struct StorehouseConfig {
    static constexpr int kPageCount = 2;
    static constexpr size_t kRowsPerPage = 15;
    static constexpr int kScrapyardUpgrades = 9;
    static constexpr int kScrapyardWindows = 3;
    // No rank beyond this can ever be paid for: its price is past the largest balance.
    static constexpr int kHighestRank = 64;

    int baseStash = 0;  // stash step: each rank adds baseStash x (level + 1) to every object
    float defaultMaxExp = 1000;  // experience for the first rank of a new storehouse
    // The contributable objects by node name, page by page, in row order.
    std::array<std::vector<std::string>, kPageCount> contributionPages;
    std::vector<std::string> scrapyardTitles = std::vector<std::string>(kScrapyardWindows);
    std::vector<std::string> scrapyardDescriptions = std::vector<std::string>(kScrapyardUpgrades);
    std::array<int, kScrapyardUpgrades> startingRanks{};

    template <typename V>
    static void Describe(V& v) {
        using S = StorehouseConfig;
        v.Config("baseStash", &S::baseStash, Required<int>(Between(1, 1'000'000)));
        v.Config("defaultMaxExp", &S::defaultMaxExp, Required<float>(Between(1, 1e12)));
    }
};

}  // namespace sawdust
