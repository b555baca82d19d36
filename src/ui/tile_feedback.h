#pragma once

#include <array>
#include <vector>

#include "platform/widgets.h"

namespace sawdust {

class CraftedObject;
struct ObjectsList;
struct Platform;

// The workshop's tiles as their objects' display values say (`TileDisplay`, written into the
// widgets when it changed), and how they answer a new player: a tap that does nothing shakes the
// tile, flashes the inputs it lacks and plays a refusal; a tile a tap would unlock pulses; a
// locked tile says that its slots are what unlocking costs. Presentation only: the taps
// themselves are the objects'.
class TileFeedback {
  public:
    TileFeedback(ObjectsList& registry, const Platform* platform);
    ~TileFeedback();
    TileFeedback(const TileFeedback&) = delete;
    TileFeedback& operator=(const TileFeedback&) = delete;

    // After every frame step.
    void Refresh();

  private:
    enum class Hint { None, Start, Unlock, Cost };
    struct Slot {
        Widget* panel = nullptr;
        Widget* frame = nullptr;
        Widget* icon = nullptr;
        Widget* text = nullptr;
    };
    struct Tile {
        CraftedObject* object;
        Widget* widget;
        Vec2 home;
        Widget* hint;
        Widget* frame;
        Widget* icon;
        Widget* count;
        Widget* bar;
        Widget* timer;
        Widget* floating;  // the tile's anchor in the floating texts' layer
        std::array<Slot, 3> slots{};
        Hint shown = Hint::None;
        bool pulsing = false;
        bool pulseDim = false;
    };
    static void Show(Tile& tile);
    void Tap(Tile& tile);
    void Refuse(Tile& tile);
    void Pulse(Tile& tile, bool wanted);
    static Hint HintOf(const CraftedObject& o);

    const Platform* platform_;
    std::vector<Tile> tiles_;
};

}  // namespace sawdust
