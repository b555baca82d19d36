#pragma once

#include <string>

#include "core/display_text.h"

namespace sawdust::ui {

// The renderer's colour tags around the prose runs; the last run stays open, as the label's
// colour needs no closing.
inline std::string TaggedText(const DisplayText& runs) {
    std::string tagged;
    for (size_t i = 0; i < runs.size(); ++i) {
        const TextRun& run = runs[i];
        if (!run.prose) {
            tagged += run.text;
            continue;
        }
        tagged += "<#ffffff>";
        tagged += run.text;
        if (i + 1 < runs.size()) tagged += "</color>";
    }
    return tagged;
}

}  // namespace sawdust::ui
