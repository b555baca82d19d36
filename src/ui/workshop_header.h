#pragma once

#include <cstdint>

#include "core/abbreviate_number.h"
#include "platform/widgets.h"

namespace sawdust {

class Exp;
class Currencies;
struct Platform;

// The strip above the tiles: level, experience bar, coins and diamonds. Texts are rewritten only
// when a value changed, so refreshing every frame costs a few comparisons.
class WorkshopHeader {
  public:
    WorkshopHeader(Widget& parent, const Exp& exp, const Currencies& currencies,
                   const Platform* platform);
    ~WorkshopHeader();
    WorkshopHeader(const WorkshopHeader&) = delete;
    WorkshopHeader& operator=(const WorkshopHeader&) = delete;
    void Refresh();

    Widget* Root() const { return root_; }

  private:
    // Levels gained since the last refresh celebrate once, with their rewards added up.
    void Celebrate(int from, int to);

    const Exp& exp_;
    const Platform* platform_;
    const Currencies& currencies_;
    AbbreviateNumber abbreviate_;
    Widget* root_;
    Widget* levelText_;
    Widget* burst_;
    Widget* reward_ = nullptr;  // the rewards rising from the badge, while they show
    Widget* expText_;
    Widget* expBar_;
    Widget* coinsText_;
    Widget* diamondsText_;

    bool shown_ = false;
    int level_ = 0;
    float currentExp_ = 0;
    float maxExp_ = 0;
    int32_t coins_ = 0;
    int32_t diamonds_ = 0;
};

}  // namespace sawdust
