// The reader's fast path: a stream in exactly our writer's layout decodes straight into the
// record, without the general reader's object graph. Any difference from that layout sends the
// stream to the general reader, so this file never has to word an error.
#include <bit>
#include <cstring>
#include <string_view>

#include "persistence/byte_reader.h"
#include "persistence/save_layout.h"
#include "persistence/save_member_traits.h"

namespace sawdust::save_layout {
namespace {

using nrbf::BinaryType;
using nrbf::MemberTraits;
using nrbf::RecordType;

// Decodes in two passes over the member list: first the class record with its values and array
// references, then the array records in the same order. Ids are not looked up but predicted by
// counting, and a mismatch ends the attempt.
class FastReader {
  public:
    explicit FastReader(std::span<const uint8_t> bytes)
        : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // Returns true only if the stream matches up to the end marker; bytes after it are not
    // examined. On false, state may already hold some decoded members.
    bool Run(SaveState& state) {
        const auto prefix = Prefix();
        if (!Has(prefix.size()) || std::memcmp(at_, prefix.data(), prefix.size()) != 0) {
            return false;
        }
        at_ += prefix.size();
        bool ok = true;
        int32_t nextId = kFirstArrayId;
        // Once ok is false the && skips the remaining members, so nothing is read from a position
        // that no longer fits.
        ForEachSaveMember([&](auto pointer) { ok = ok && Member(state.*pointer, nextId); });
        if (!ok) return false;
        // Strings are numbered after the arrays. If three arrays are present and the first has id
        // 10, they take 10 to 12 and the first string is 13.
        firstStringId_ = nextStringId_ = nextId;
        int32_t arrayId = kFirstArrayId;
        ForEachSaveMember([&](auto pointer) {
            auto& field = state.*pointer;
            if constexpr (MemberTraits<std::remove_cvref_t<decltype(field)>>::binaryType !=
                          BinaryType::Primitive) {
                // Only members found present in the first pass have an array record, so arrayId
                // advances just for those and repeats the numbering checked there.
                if (ok && field) ok = Array(field, arrayId++);
            }
        });
        return ok && Byte() == static_cast<uint8_t>(RecordType::MessageEnd);
    }

  private:
    // Relies on at_ never passing end_; a negative difference would turn into a huge size_t and
    // let any read through.
    bool Has(size_t count) const { return static_cast<size_t>(end_ - at_) >= count; }

    // 0xFF past the end: no record type or element type of our layout has that code.
    uint8_t Byte() { return at_ < end_ ? *at_++ : 0xFF; }

    // Copies the bytes as they lie, since the position need not be aligned for T. On a short
    // stream both out and the position stay unchanged.
    template <class T>
    bool Read(T& out) {
        if (!Has(sizeof(T))) return false;
        std::memcpy(&out, at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }

    template <class T>
    bool Primitive(T& field) {
        if constexpr (std::is_same_v<T, bool>) {
            const uint8_t byte = Byte();
            field = byte == 1;
            // A byte other than 0 or 1 is refused rather than read as true.
            return byte <= 1;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            uint64_t bits = 0;
            if (!Read(bits)) return false;
            field = DateTime::FromBinary(bits);
            return WithinSaveLimits(field);
        } else {
            return Read(field);
        }
    }

    // A member's slot in the class record: the value itself, or an array's null or reference.
    template <class Field>
    bool Member(Field& field, int32_t& nextId) {
        if constexpr (MemberTraits<Field>::binaryType == BinaryType::Primitive) {
            return Primitive(field);
        } else {
            const uint8_t type = Byte();
            if (type == static_cast<uint8_t>(RecordType::ObjectNull)) return true;
            int32_t id = 0;
            // Read must come before the comparison, which uses the id it fills in. A null member
            // returned earlier and so uses up no id.
            if (type != static_cast<uint8_t>(RecordType::MemberReference) || !Read(id) ||
                id != nextId++) {
                return false;
            }
            field.emplace();  // present; filled from its array record after the class
            return true;
        }
    }

    bool ArrayHeader(RecordType type, int32_t id, int32_t& length) {
        int32_t readId = 0;
        // The reads run left to right in stream order. The length is bounded here, before the
        // callers size their arrays by it.
        return Byte() == static_cast<uint8_t>(type) && Read(readId) && readId == id &&
               Read(length) && length >= 0 && length <= kMaxSaveArrayLength;
    }

    template <class T>
    bool Array(SaveArray<T>& field, int32_t id) {
        int32_t length = 0;
        if (!ArrayHeader(RecordType::ArraySinglePrimitive, id, length) ||
            Byte() != static_cast<uint8_t>(nrbf::PrimitiveOf<T>())) {
            return false;
        }
        // A bool takes 1 byte in the stream, whatever sizeof(bool) is on the platform.
        constexpr size_t width = std::is_same_v<T, bool> ? 1 : sizeof(T);
        if (!Has(static_cast<size_t>(length) * width)) return false;
        if constexpr (std::is_same_v<T, bool>) {
            field->reserve(length);
            for (int32_t i = 0; i < length; ++i) {
                const uint8_t byte = *at_++;
                if (byte > 1) return false;
                field->push_back(byte == 1);
            }
        } else {
            static_assert(std::endian::native == std::endian::little, "streams are little-endian");
            field->resize(length);
            // data() may be null for an empty array, and memcpy must not be given a null pointer
            // even for 0 bytes.
            if (length > 0) std::memcpy(field->data(), at_, static_cast<size_t>(length) * width);
            at_ += static_cast<size_t>(length) * width;
        }
        return true;
    }

    bool Array(SaveStringArray& field, int32_t id) {
        int32_t length = 0;
        if (!ArrayHeader(RecordType::ArraySingleString, id, length)) return false;
        // Slots start out empty, which stands for null, so the null cases below only move index
        // forward.
        field->resize(length);
        int32_t index = 0;
        while (index < length) {
            const auto type = static_cast<RecordType>(Byte());
            int32_t value = 0;
            switch (type) {
                case RecordType::BinaryObjectString: {
                    std::string_view text;
                    // A new string must have exactly the next id. The counter runs on across all
                    // string arrays, and strings_ grows with it, so a string's id minus
                    // firstStringId_ is its index.
                    if (!Read(value) || value != nextStringId_++ || !String(text)) return false;
                    strings_.push_back(text);
                    (*field)[index++].emplace(text);
                    break;
                }
                case RecordType::MemberReference:
                    // Accepts only strings already read. With first id 13 and next id 15, a
                    // reference to 14 yields strings_[1], while 15 is refused.
                    if (!Read(value) || value < firstStringId_ || value >= nextStringId_) {
                        return false;
                    }
                    (*field)[index++].emplace(strings_[value - firstStringId_]);
                    break;
                case RecordType::ObjectNull:
                    ++index;
                    break;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    uint8_t few = 0;
                    if (type == RecordType::ObjectNullMultiple256 ? !Read(few) : !Read(value)) {
                        return false;
                    }
                    const int32_t run = type == RecordType::ObjectNullMultiple256 ? few : value;
                    // Comparing with the slots left avoids adding a large run to index, which
                    // could overflow.
                    if (run < 1 || run > length - index) return false;
                    index += run;
                    break;
                }
                default:
                    return false;
            }
        }
        return true;
    }

    // A length-prefixed UTF-8 string, read as the general reader reads it.
    bool String(std::string_view& text) {
        uint32_t length = 0;
        // Seven bits per byte, lowest group first, with the high bit set while more follow: AC 02
        // gives 44 + 2 * 128 = 300.
        for (int shift = 0;; shift += 7) {
            if (!Has(1)) return false;
            const uint8_t group = *at_++;
            // The fifth byte may add only three bits, which caps the length at 2147483647. Its
            // high bit is refused too, so the loop ends here at the latest.
            if (shift == 28 && group > 0x07) return false;
            length |= static_cast<uint32_t>(group & 0x7F) << shift;
            if ((group & 0x80) == 0) break;
        }
        if (!Has(length)) return false;
        text = {reinterpret_cast<const char*>(at_), length};
        at_ += length;
        return nrbf::ByteReader::FindInvalidUtf8(text) == text.size();
    }

    const uint8_t* at_;
    const uint8_t* end_;
    int32_t firstStringId_ = 0;
    int32_t nextStringId_ = 0;
    // Views into the input bytes, kept so that later references can find a string by id; the input
    // must stay alive while the reader runs.
    std::vector<std::string_view> strings_;
};

}  // namespace

// False means only that this path did not finish, whether through a different layout, damaged data
// or lack of memory.
bool ReadWriterLayout(std::span<const uint8_t> bytes, SaveState& state) {
    try {
        return FastReader(bytes).Run(state);
    } catch (const std::bad_alloc&) {
        return false;  // the general reader says so in its own words
    }
}

}  // namespace sawdust::save_layout
