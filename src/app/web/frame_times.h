#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/number_format.h"

namespace sawdust::web {

// The game's own frame callbacks since the last reading: how many ran, how many drew a picture,
// and what they cost, for the page's browser test.
class FrameTimes {
  public:
    void Add(double milliseconds, bool drew) {
        ++frames_;
        if (drew) ++drawn_;
        if (times_.size() < kKept) times_.push_back(milliseconds);
    }

    // {"frames":N,"drawn":N,"medianMs":M,"p95Ms":P,"maxMs":X}, and starts over.
    std::string Take() {
        std::sort(times_.begin(), times_.end());
        const auto at = [this](double share) {
            if (times_.empty()) return 0.0;
            return times_[std::min(times_.size() - 1, static_cast<size_t>(share * times_.size()))];
        };
        const auto ms = [](double value) { return FormatFixed(value, 3); };
        std::string json = "{\"frames\":" + std::to_string(frames_) +
                           ",\"drawn\":" + std::to_string(drawn_) + ",\"medianMs\":" + ms(at(0.5)) +
                           ",\"p95Ms\":" + ms(at(0.95)) +
                           ",\"maxMs\":" + ms(times_.empty() ? 0 : times_.back()) + "}";
        *this = FrameTimes();
        return json;
    }

  private:
    static constexpr size_t kKept = 8192;  // over two minutes at 60 fps
    size_t frames_ = 0;
    size_t drawn_ = 0;
    std::vector<double> times_;
};

}  // namespace sawdust::web
