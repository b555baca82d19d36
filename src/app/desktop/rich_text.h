#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets.h"

namespace sawdust::desktop {

// One piece of a line of rich text: a run of text in one colour, or an inline sprite.
struct RichRun {
    std::string text;
    Color color;
    int sprite = -1;  // the N of "<sprite=N>"; text is empty then
};

using RichLine = std::vector<RichRun>;

// Splits a label's text into lines of runs. Understands "<#rrggbb>", "<color=#rrggbb>" (either
// with an optional alpha byte), "</color>", "<sprite=N>" and line feeds; anything else between
// angle brackets is shown as written.
std::vector<RichLine> ParseRichText(std::string_view text, Color base);

// The line broken in two at the space nearest its middle; the line alone when it has no space.
std::vector<RichLine> BreakInTwo(const RichLine& line);

// The line broken at spaces into as few lines as keep each no wider than `maxWidth` by
// `measure`; a word wider than that has a line of its own.
std::vector<RichLine> WrapToWidth(const RichLine& line, float maxWidth,
                                  const std::function<float(const RichLine&)>& measure);

}  // namespace sawdust::desktop
