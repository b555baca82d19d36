#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "storehouse/storehouse_config.h"

namespace sawdust {

// One contribution row: what its label and lock show for the chosen share.
struct ContributionRow {
    int items = 0;            // the share; none hides the row's control
    bool wholeStash = false;  // the share is the object's whole stash
    bool unlocked = false;    // the object is active; a locked one shows dimmed
};

// What an upgrade's description says: its words, the amount its ranks give and the ending.
struct ScrapyardLine {
    std::string start;
    int64_t amount = 0;
    bool percent = false;
    const char* ending = ".";
};

// One of the three upgrades the small scrapyard window shows.
struct ScrapyardSlot {
    ScrapyardLine line;
    int64_t price = 0;
    bool affordable = false;
};

// What the storehouse window shows, built on demand from the storehouse's state.
struct StorehouseDisplay {
    bool scrapyardShown = false;  // the scrapyard view, else the storehouse view
    int page = 0;
    int share = 100;
    int level = 0;
    float rankFill = 0;
    float progress = 0;  // towards the next rank, 0 to 1
    int maxStash = 0;
    double nextBonus = 0;               // the stash the next rank or level adds
    bool nextIsLevel = false;           // the ranks are full: the next step is a level
    bool hasStock = false;              // something to contribute
    bool stashFull = false;             // a stash is full and waiting
    std::vector<ContributionRow> rows;  // every contributable object, page by page

    int64_t scrap = 0;
    int decayRate = 1;
    std::array<bool, StorehouseConfig::kScrapyardWindows> windowAffordable{};
    int affordableUpgrades = 0;
    bool tabMarked = false;  // the storehouse view's switch marks what the scrap can buy
    std::string upgradeTitle;
    std::array<ScrapyardSlot, 3> slots;
};

}  // namespace sawdust
