#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <SDL_rect.h>

#include "platform/widgets.h"

namespace sawdust::desktop {

// One node as the renderer would draw it this frame: where its pixels can fall (on the canvas,
// within its clip), a hash of everything else that decides them, and where its fill ends (a
// timer bar's fill moving on changes only the strip it crossed).
struct DrawnNode {
    const Widget* node;
    SDL_Rect bounds;
    uint64_t look;
    float fillEdge;
};

// Compares this frame's drawn nodes with the last frame's and gives the canvas areas to draw
// again: where a node changed, appeared or went, and the whole canvas when nodes that stay
// changed their stacking order or on the first frame.
class DirtyRegions {
  public:
    std::vector<SDL_Rect> Update(const std::vector<DrawnNode>& now, const SDL_Rect& canvas);
    void Invalidate() { full_ = true; }

  private:
    static constexpr size_t kMaxRegions = 32;
    void Add(const SDL_Rect& rect);

    struct Last {
        SDL_Rect bounds;
        uint64_t look;
        float fillEdge;
        size_t order;
        bool seen;
    };
    std::unordered_map<const Widget*, Last> last_;
    std::vector<SDL_Rect> regions_;
    SDL_Rect canvas_{};
    bool full_ = true;
};

}  // namespace sawdust::desktop
