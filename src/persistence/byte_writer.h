#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "persistence/nrbf_format.h"

namespace sawdust::nrbf {

// A string's length as the stream prefixes it: 7-bit groups, low groups first, the top bit set on
// every group but the last. `put` takes each byte.
template <class PutByte>
void PutStringLength(uint32_t length, PutByte put) {
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        put(group);
    } while (length != 0);
}

// Appends little-endian values and MS-NRBF length-prefixed strings to a growing buffer.
class ByteWriter {
  public:
    template <class T>
    requires std::is_arithmetic_v<T>
    void Put(T value) {
        static_assert(std::endian::native == std::endian::little, "streams are little-endian");
        if constexpr (std::is_same_v<T, bool>) {
            bytes_.push_back(value ? 1 : 0);
        } else {
            const size_t at = bytes_.size();
            bytes_.resize(at + sizeof(T));
            std::memcpy(bytes_.data() + at, &value, sizeof(T));
        }
    }

    void Put(RecordType type) { Put(static_cast<uint8_t>(type)); }
    void Put(BinaryType type) { Put(static_cast<uint8_t>(type)); }
    void Put(PrimitiveType type) { Put(static_cast<uint8_t>(type)); }

    // The length, then the UTF-8 bytes.
    void PutString(std::string_view text) {
        PutStringLength(static_cast<uint32_t>(text.size()),
                        [this](uint8_t group) { bytes_.push_back(group); });
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

}  // namespace sawdust::nrbf
