#pragma once

#include <vector>

#include "platform/widgets.h"

namespace sawdust {

class CraftedObject;
struct ObjectsList;
struct Platform;

// How the workshop's tiles answer a new player: a tap that does nothing shakes the tile, flashes
// the inputs it lacks and plays a refusal; a tile a tap would unlock pulses; a locked tile says
// that its slots are what unlocking costs. Presentation only: the taps themselves are the objects'.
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
    struct Tile {
        CraftedObject* object;
        Widget* widget;
        Vec2 home;
        Widget* hint;
        Hint shown = Hint::None;
        bool pulsing = false;
        bool pulseDim = false;
    };
    void Tap(Tile& tile);
    void Refuse(Tile& tile);
    void Pulse(Tile& tile, bool wanted);
    static Hint HintOf(const CraftedObject& o);

    const Platform* platform_;
    std::vector<Tile> tiles_;
};

}  // namespace sawdust
