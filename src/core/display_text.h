#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sawdust {

// A line of game text as runs: prose shows in white, the figures between it in the label's own
// colour, so the numbers a player compares stand out. The interface turns it into tagged text.
struct TextRun {
    std::string text;
    bool prose = false;

    bool operator==(const TextRun&) const = default;
};
using DisplayText = std::vector<TextRun>;

inline TextRun Prose(std::string text) {
    return {std::move(text), true};
}
inline TextRun Figure(std::string text) {
    return {std::move(text), false};
}

}  // namespace sawdust
