#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace sawdust::nrbf {

// Raised inside the reader only; the public entry points turn it into a SaveError.
struct ParseFailure : std::runtime_error {
    ParseFailure(std::string message, size_t at)
        : std::runtime_error(std::move(message)), offset(at) {}
    size_t offset;
};

// Bounds-checked little-endian reads over an untrusted byte span.
class ByteReader {
  public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    size_t offset() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }

    [[noreturn]] void Fail(const std::string& message, size_t at) const {
        throw ParseFailure(message, at);
    }

    template <class T>
    requires std::is_arithmetic_v<T> T Read(std::string_view what) {
        Need(sizeof(T), what);
        T value;
        std::memcpy(&value, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return value;
    }

    std::span<const uint8_t> ReadBytes(size_t count, std::string_view what) {
        Need(count, what);
        const auto out = bytes_.subspan(pos_, count);
        pos_ += count;
        return out;
    }

    // A length-prefixed UTF-8 string: 7-bit groups, at most five, for a length up to 2^31 - 1.
    std::string ReadString(std::string_view what) {
        const size_t start = pos_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t group = Read<uint8_t>(what);
            if (shift == 28 && group > 0x07) {
                Fail(std::string(what) + ": string length longer than 5 bytes or above 2^31 - 1",
                     start);
            }
            length |= static_cast<uint32_t>(group & 0x7F) << shift;
            if ((group & 0x80) == 0) break;
        }
        const auto body = ReadBytes(length, what);
        const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
        if (const size_t bad = FindInvalidUtf8(text); bad != text.size()) {
            Fail(std::string(what) + ": invalid UTF-8", start + (pos_ - start - length) + bad);
        }
        return std::string(text);
    }

    // Index of the first byte that breaks UTF-8 (overlong forms, surrogates and code points past
    // U+10FFFF included), or the text's size when it is all valid.
    static size_t FindInvalidUtf8(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            const auto lead = static_cast<uint8_t>(text[i]);
            const size_t length = Utf8SequenceLength(lead);
            if (length == 0 || i + length > text.size()) return i;
            uint32_t code = lead & (0x7F >> length);
            for (size_t k = 1; k < length; ++k) {
                const auto next = static_cast<uint8_t>(text[i + k]);
                if ((next & 0xC0) != 0x80) return i;
                code = (code << 6) | (next & 0x3F);
            }
            static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
            if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
                return i;
            }
            i += length;
        }
        return i;
    }

    // Bytes in the sequence a lead byte starts, or 0 when it cannot start one.
    static size_t Utf8SequenceLength(uint8_t lead) {
        if (lead < 0x80) return 1;
        if ((lead & 0xE0) == 0xC0) return 2;
        if ((lead & 0xF0) == 0xE0) return 3;
        if ((lead & 0xF8) == 0xF0) return 4;
        return 0;
    }

  private:
    void Need(size_t count, std::string_view what) const {
        if (count > remaining()) {
            Fail("truncated: " + std::string(what) + " needs " + std::to_string(count) +
                     " bytes, " + std::to_string(remaining()) + " left",
                 pos_);
        }
    }

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace sawdust::nrbf
