#include "app/desktop/rich_text.h"

#include <charconv>
#include <optional>

namespace sawdust::desktop {

namespace {

std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
    if (hex.size() == 6) value = (value << 8) | 0xff;
    return Color::FromBytes(static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xff),
                            static_cast<int>((value >> 8) & 0xff), static_cast<int>(value & 0xff));
}

std::optional<int> ParseInt(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

class Parser {
  public:
    explicit Parser(Color base) : colors_{base} {}

    std::vector<RichLine> Parse(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                Flush();
                lines_.emplace_back();
                ++i;
            } else if (text[i] == '<' && Tag(text, i)) {
                // Tag() moved past the tag.
            } else {
                pending_ += text[i++];
            }
        }
        Flush();
        return std::move(lines_);
    }

  private:
    // Applies the tag starting at `i` and moves past it; false for text that is not a tag.
    bool Tag(std::string_view text, size_t& i) {
        const size_t close = text.find('>', i);
        if (close == std::string_view::npos) return false;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        std::optional<Color> color;
        if (tag.starts_with("#")) color = ParseHex(tag.substr(1));
        if (tag.starts_with("color=#")) color = ParseHex(tag.substr(7));
        if (color) {
            Flush();
            colors_.push_back(*color);
        } else if (tag == "/color") {
            Flush();
            if (colors_.size() > 1) colors_.pop_back();
        } else if (tag.starts_with("sprite=")) {
            const std::optional<int> sprite = ParseInt(tag.substr(7));
            if (!sprite) return false;
            Flush();
            lines_.back().push_back({{}, colors_.back(), *sprite});
        } else {
            return false;
        }
        i = close + 1;
        return true;
    }

    void Flush() {
        if (pending_.empty()) return;
        lines_.back().push_back({std::move(pending_), colors_.back(), -1});
        pending_.clear();
    }

    std::vector<Color> colors_;
    std::vector<RichLine> lines_{RichLine{}};
    std::string pending_;
};

}  // namespace

std::vector<RichLine> ParseRichText(std::string_view text, Color base) {
    return Parser(base).Parse(text);
}

}  // namespace sawdust::desktop
