/*
 * Turns label markup into lines of coloured runs and re-cuts such lines to fit. Parser walks the
 * text once, gathering plain characters until a tag or line feed closes the run, with a stack of
 * colours for nesting. BreakInTwo and WrapToWidth work on the parsed lines, so a cut keeps each
 * piece's colour and leaves sprites whole. A run with sprite -1 is text throughout.
 */
#include "app/desktop/rich_text.h"

#include <charconv>
#include <optional>

namespace sawdust::desktop {

namespace {

// Takes exactly 6 or 8 hex digits; six get an opaque alpha. "ff8000" reads as 0xff8000, becomes
// 0xff8000ff and gives the bytes 255, 128, 0, 255. The `end` check refuses input that is hex only
// at its start, such as "12zz34".
std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    unsigned value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
    if (hex.size() == 6) value = (value << 8) | 0xff;
    return Color::FromBytes(static_cast<int>(value >> 24), static_cast<int>((value >> 16) & 0xff),
                            static_cast<int>((value >> 8) & 0xff), static_cast<int>(value & 0xff));
}

// The whole text must be a number from 0 up that fits an int. from_chars accepts a minus sign
// here, so negatives are refused by hand: -1 in a run means text, not a sprite.
std::optional<int> ParseInt(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Good for one Parse, which moves the result out. Neither colors_ nor lines_ is empty while
// parsing: the base colour and a first line are there from the start, so back() is valid
// everywhere below.
class Parser {
  public:
    explicit Parser(Color base) : colors_{base} {}

    std::vector<RichLine> Parse(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                // The text so far belongs to the line being closed. A blank line stays as an empty
                // RichLine, so "a\n" gives two lines. Open colours carry on into the next line.
                Flush();
                lines_.emplace_back();
                ++i;
            } else if (text[i] == '<' && Tag(text, i)) {
                // Tag() moved past the tag.
            } else {
                // A "<" that starts no tag is added alone, and the scan resumes right after it. In
                // "a < b <#ff0000>c" the first "<" is shown and the real tag is still found.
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
            // Flushed before the colour changes, so the text already gathered keeps the old one.
            Flush();
            colors_.push_back(*color);
        } else if (tag == "/color") {
            Flush();
            // The base colour is never popped: a surplus "</color>" disappears from the text
            // without effect.
            if (colors_.size() > 1) colors_.pop_back();
        } else if (tag.starts_with("sprite=")) {
            const std::optional<int> sprite = ParseInt(tag.substr(7));
            // Refused before Flush, so a tag that is shown as written does not split the run
            // around it.
            if (!sprite) return false;
            Flush();
            lines_.back().push_back({{}, colors_.back(), *sprite});
        } else {
            return false;
        }
        i = close + 1;
        return true;
    }

    // Closes the gathered text as one run in the current colour. Nothing is added when there is
    // none, so adjacent tags leave no empty runs. The clear() is needed because a moved-from
    // string has no specified content.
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

// Measures in bytes of text, with a sprite counting as one. For "ab cdef gh" the total is 10 and
// the middle 5; the spaces at 2 and 7 are 3 and 2 away, so it splits into "ab cdef" and "gh". On a
// tie the earlier space wins, because only a smaller distance replaces the best.
std::vector<RichLine> BreakInTwo(const RichLine& line) {
    size_t total = 0;
    for (const RichRun& run : line) total += run.sprite >= 0 ? 1 : run.text.size();
    // The space nearest the middle, as a run and a position in it.
    size_t bestRun = 0;
    size_t bestAt = std::string::npos;
    size_t bestDistance = total + 1;
    size_t offset = 0;
    for (size_t r = 0; r < line.size(); ++r) {
        const std::string& text = line[r].text;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != ' ') continue;
            const size_t at = offset + i;
            const size_t distance = at > total / 2 ? at - total / 2 : total / 2 - at;
            if (distance < bestDistance) {
                bestDistance = distance;
                bestRun = r;
                bestAt = i;
            }
        }
        offset += line[r].sprite >= 0 ? 1 : text.size();
    }
    if (bestAt == std::string::npos) return {line};
    RichLine first(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(bestRun));
    RichLine second(line.begin() + static_cast<std::ptrdiff_t>(bestRun) + 1, line.end());
    const RichRun& split = line[bestRun];
    // The space itself goes to neither half. If it stood at the edge of its run, that half gets a
    // run with empty text.
    first.push_back({split.text.substr(0, bestAt), split.color, -1});
    second.insert(second.begin(), {split.text.substr(bestAt + 1), split.color, -1});
    return {first, second};
}

// Cuts the line into words, then fills each output line with as many words as fit. A word may span
// several runs, as when its colour changes halfway, and is not broken there.
std::vector<RichLine> WrapToWidth(const RichLine& line, float maxWidth,
                                  const std::function<float(const RichLine&)>& measure) {
    // The words, each a line of runs, as the spaces cut them.
    std::vector<RichLine> words(1);
    for (const RichRun& run : line) {
        if (run.sprite >= 0) {
            words.back().push_back(run);
            continue;
        }
        size_t from = 0;
        while (true) {
            const size_t space = run.text.find(' ', from);
            const std::string piece = run.text.substr(from, space - from);
            if (!piece.empty()) words.back().push_back({piece, run.color, -1});
            if (space == std::string::npos) break;
            // A new word starts only if the current one has content, so several spaces in a row
            // act as one and leading spaces vanish.
            if (!words.back().empty()) words.emplace_back();
            from = space + 1;
        }
    }
    if (words.back().empty()) words.pop_back();
    std::vector<RichLine> lines;
    for (RichLine& word : words) {
        if (!lines.empty()) {
            RichLine longer = lines.back();
            // The joining space takes the colour of the word after it. The whole candidate line is
            // measured, rather than adding up the widths of words.
            longer.push_back({" ", word.front().color, -1});
            longer.insert(longer.end(), word.begin(), word.end());
            if (measure(longer) <= maxWidth) {
                lines.back() = std::move(longer);
                continue;
            }
        }
        lines.push_back(std::move(word));
    }
    // A line that is empty or all spaces has no words; it comes back unchanged, so callers get at
    // least one line.
    if (lines.empty()) lines.push_back(line);
    return lines;
}

}  // namespace sawdust::desktop
