#pragma once

#include <array>
#include <string>

#include "platform/widgets.h"

namespace sawdust {

// One recipe slot of a tile: its frame, its input's icon tint and the quantity it names.
struct SlotDisplay {
    bool shown = true;
    int frameSprite = -1;
    Color iconTint = Color::White();
    std::string text;
    friend bool operator==(const SlotDisplay&, const SlotDisplay&) = default;
};

// What an object's tile shows. The object's steps write it as its state changes (and only while
// the tile can be seen, as before); the tile presenter in ui/ copies it into the tile's widgets
// when `changed` says there is something new, so an idle tile costs a frame one flag.
struct TileDisplay {
    // The scene's tile build fills these: the look of the tile and how many slots it has.
    int iconSprite = -1;
    size_t slotCount = 0;

    int frameSprite = -1;
    Color iconTint = Color::White();
    std::string quantity;
    Color quantityColor = Color::White();
    float timerFill = 0;
    Color timerColor = Color::White();
    std::string timerText;
    Color timerTextColor = Color::White();
    std::array<SlotDisplay, 3> slots{};

    bool changed = true;

    // Writes a field, marking the tile only when the value is new.
    template <typename T, typename V>
    void Set(T& field, const V& value) {
        if (field == value) return;
        field = value;
        changed = true;
    }
    bool HasSlot(size_t s) const { return s < slotCount; }
};

}  // namespace sawdust
