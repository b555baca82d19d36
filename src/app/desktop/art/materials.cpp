/*
 * Picks an icon's base colour from the material word in an object's name, or makes one from its
 * position when no word matches.
 */
#include <cmath>
#include <utility>

#include "app/desktop/art/object_icons.h"

namespace sawdust::desktop {

Color MaterialColor(const std::string& name, int position) {
    static const std::pair<const char*, Color> kMaterials[] = {
        {"Oak", Color::FromBytes(184, 132, 76)},      {"Pine", Color::FromBytes(222, 184, 118)},
        {"Birch", Color::FromBytes(236, 228, 206)},   {"Maple", Color::FromBytes(198, 96, 56)},
        {"Walnut", Color::FromBytes(112, 72, 46)},    {"Goose", Color::FromBytes(236, 236, 240)},
        {"Flax", Color::FromBytes(216, 196, 124)},    {"Linen", Color::FromBytes(230, 222, 198)},
        {"Firewood", Color::FromBytes(170, 112, 70)}, {"Royal", Color::FromBytes(140, 64, 168)},
        {"Queens", Color::FromBytes(186, 70, 130)},   {"Kings", Color::FromBytes(104, 52, 160)},
        {"Copper", Color::FromBytes(214, 124, 74)},   {"Tin", Color::FromBytes(186, 196, 204)},
        {"Iron", Color::FromBytes(134, 140, 150)},    {"Silver", Color::FromBytes(214, 222, 232)},
        {"Gold", Color::FromBytes(250, 200, 60)},     {"Gilded", Color::FromBytes(240, 186, 50)},
        {"Bronze", Color::FromBytes(200, 140, 64)},   {"Steel", Color::FromBytes(160, 182, 204)},
        {"Coal", Color::FromBytes(56, 56, 62)},       {"Plated", Color::FromBytes(150, 160, 176)},
        {"Scale", Color::FromBytes(120, 150, 140)},
    };
    // The match is a case-sensitive substring test and the first entry wins: "Plating" does not
    // match "Tin", and a name with both "Iron" and "Plated" takes the iron colour.
    for (const auto& [word, color] : kMaterials) {
        if (name.find(word) != std::string::npos) return color;
    }
    // A hue per position, spread by the golden angle so neighbours differ.
    const float hue = std::fmod(static_cast<float>(position) * 137.5f, 360.0f) / 60.0f;
    // Hue to RGB by sixths of the circle. Position 1 gives hue 2.29, so sector 2 and x 0.29, and
    // the colour (0.3, 0.9, 0.475).
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    const float c = 0.6f;
    // Added to each channel, it keeps them between 0.3 and 0.9, so no fallback colour is black or
    // white.
    const float m = 0.3f;
    const int sector = static_cast<int>(hue);
    const float rgb[6][3] = {{c, x * c, 0}, {x * c, c, 0}, {0, c, x * c},
                             {0, x * c, c}, {x * c, 0, c}, {c, 0, x * c}};
    // The position must not be negative, since fmod keeps the sign and the index would fall before
    // the table.
    const float* v = rgb[sector % 6];
    return {v[0] + m, v[1] + m, v[2] + m, 1};
}

}  // namespace sawdust::desktop
