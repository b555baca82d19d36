#pragma once

// The categories of objects, each with the campaign it belongs to and its name in the campaign
// files. What a category changes in the cycle is in its rules (crafted_object_categories.cpp).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace sawdust {

enum class Category : uint8_t {
    // Woodworking.
    Wood,
    Lumber,
    Furniture,
    Feathers,
    Bowstrings,
    Arrows,
    Bows,
    Firewood,
    Fabric,
    Leather,
    Royalties,
    // Blacksmithing.
    Ore,
    Coal,
    Ingots,
    Sheets,
    Nails,
    Rivets,
    Plating,
    Weapons,
    Armor,
};
inline constexpr size_t kCategoryCount = 20;
inline constexpr size_t kFirstMetalCategory = static_cast<size_t>(Category::Ore);
inline constexpr std::array<std::string_view, kCategoryCount> kCategoryNames{
    "Wood",     "Lumber", "Furniture", "Feathers",  "Bowstrings", "Arrows", "Bows",
    "Firewood", "Fabric", "Leather",   "Royalties", "Ore",        "Coal",   "Ingots",
    "Sheets",   "Nails",  "Rivets",    "Plating",   "Weapons",    "Armor"};

constexpr std::string_view Text(Category category) {
    return kCategoryNames[static_cast<size_t>(category)];
}

constexpr std::optional<Category> CategoryFromText(std::string_view text) {
    for (size_t i = 0; i < kCategoryCount; ++i) {
        if (kCategoryNames[i] == text) return static_cast<Category>(i);
    }
    return std::nullopt;
}

// The campaign whose objects may be of `category`.
constexpr std::string_view CampaignOf(Category category) {
    return static_cast<size_t>(category) < kFirstMetalCategory ? "Woodworking" : "Blacksmithing";
}

}  // namespace sawdust
