/*
 * Finds which parts of the canvas must be drawn again by comparing this frame's nodes with those
 * remembered from the last one. Update matches nodes by address and passes each changed area to
 * Add, which clips it and merges overlaps, so the regions stay on the canvas and apart from each
 * other. The new nodes then replace the remembered ones.
 */
#include "app/desktop/dirty_regions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sawdust::desktop {

namespace {

// Widened before multiplying, so a large rectangle cannot overflow an int.
int64_t Area(const SDL_Rect& r) {
    return static_cast<int64_t>(r.w) * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

}  // namespace

void DirtyRegions::Add(const SDL_Rect& rect) {
    SDL_Rect grown;
    // Empty areas and those wholly off the canvas add nothing.
    if (!SDL_IntersectRect(&rect, &canvas_, &grown)) return;
    // Overlapping areas are drawn once, as their union.
    for (size_t i = 0; i < regions_.size();) {
        if (SDL_HasIntersection(&regions_[i], &grown)) {
            grown = Union(regions_[i], grown);
            regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now reach regions already passed, so the search starts over.
            i = 0;
        } else {
            ++i;
        }
    }
    regions_.push_back(grown);
    if (regions_.size() <= kMaxRegions) return;
    // Too many: join the pair that wastes the least area.
    size_t bestA = 0;
    size_t bestB = 1;
    int64_t bestWaste = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a < regions_.size(); ++a) {
        for (size_t b = a + 1; b < regions_.size(); ++b) {
            // The extra area drawn if the two are joined: two 10 by 10 squares side by side with a
            // gap of 10 give 300 - 100 - 100 = 100.
            const int64_t waste =
                Area(Union(regions_[a], regions_[b])) - Area(regions_[a]) - Area(regions_[b]);
            if (waste < bestWaste) {
                bestWaste = waste;
                bestA = a;
                bestB = b;
            }
        }
    }
    const SDL_Rect joined = Union(regions_[bestA], regions_[bestB]);
    // bestB is the higher index, so erasing it first keeps bestA valid.
    regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(bestB));
    regions_.erase(regions_.begin() + static_cast<std::ptrdiff_t>(bestA));
    // The joined rectangle may overlap others, so it goes through the merge again. Two regions
    // were removed from 33, so at most 32 remain and the recursion stops.
    Add(joined);
}

std::vector<SDL_Rect> DirtyRegions::Update(const std::vector<DrawnNode>& now,
                                           const SDL_Rect& canvas) {
    regions_.clear();
    canvas_ = canvas;
    // Read before the loop below sets full_ for the next frame.
    bool full = full_;
    size_t lastOrder = 0;
    bool first = true;
    for (auto& [node, last] : last_) last.seen = false;
    for (const DrawnNode& drawn : now) {
        const auto found = last_.find(drawn.node);
        if (found == last_.end()) {
            Add(drawn.bounds);
            continue;
        }
        Last& last = found->second;
        last.seen = true;
        // Nodes drawn in both frames must keep their order, or what covers what has changed.
        if (!first && last.order < lastOrder) full = true;
        first = false;
        lastOrder = last.order;
        // The old bounds need drawing to clear what was there, the new ones to show the node.
        if (last.look != drawn.look || !SDL_RectEquals(&last.bounds, &drawn.bounds)) {
            Add(last.bounds);
            Add(drawn.bounds);
        } else if (last.fillEdge != drawn.fillEdge) {
            // Two pixels either side cover the clip's rounding and the filtered edge.
            const float from = std::min(last.fillEdge, drawn.fillEdge);
            const float to = std::max(last.fillEdge, drawn.fillEdge);
            // A fill edge moving from 100.4 to 103.2 gives left = 98 and a width of 104 + 2 - 98 =
            // 8.
            const int left = static_cast<int>(std::floor(from)) - 2;
            Add({left, drawn.bounds.y, static_cast<int>(std::ceil(to)) + 2 - left, drawn.bounds.h});
        }
    }
    // Nodes not seen this frame have gone, and what lay behind them must be drawn.
    for (const auto& [node, last] : last_) {
        if (!last.seen) Add(last.bounds);
    }
    last_.clear();
    last_.reserve(now.size());
    full_ = false;
    for (size_t i = 0; i < now.size(); ++i) {
        // A node drawn twice in one frame cannot be matched; draw everything next time.
        if (!last_.emplace(now[i].node, Last{now[i].bounds, now[i].look, now[i].fillEdge, i, false})
                 .second) {
            full_ = true;
        }
    }
    if (full) return {canvas};
    // Empty when nothing changed.
    return regions_;
}

}  // namespace sawdust::desktop
