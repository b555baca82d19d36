/*
 * Turns a SaveState into one .NET binary stream in a single forward pass. The opening bytes do not
 * depend on the state, so they are built once and copied in; the member values follow, then the
 * arrays those values refer to, then the end marker. SizeBound runs first and Cursor writes into
 * its buffer without checking for room, so whatever is written must also be counted there. The
 * passes over the members must agree on their order and on which arrays are absent, or references
 * and arrays no longer match.
 */
#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "persistence/byte_writer.h"
#include "persistence/save_layout.h"
#include "persistence/save_member_traits.h"

namespace sawdust {
namespace {

using nrbf::BinaryType;
using nrbf::MemberTraits;
using nrbf::RecordType;
using save_layout::kFirstArrayId;
using save_layout::kLibraryId;
using save_layout::kRootId;

template <class Pointer>
using TraitsOf = MemberTraits<nrbf::FieldOfT<Pointer>>;

// Lays out the stream header, the library and the class description. Values written later carry no
// names, so SaveMembers() must list the members in the order ForEachSaveMember visits them.
std::vector<uint8_t> BuildPrefix() {
    nrbf::ByteWriter out;
    out.Put(RecordType::SerializedStreamHeader);
    out.Put(kRootId);
    out.Put(nrbf::kHeaderId);
    out.Put(nrbf::kMajorVersion);
    out.Put(nrbf::kMinorVersion);

    out.Put(RecordType::BinaryLibrary);
    out.Put(kLibraryId);
    out.PutString(kSaveLibraryName);

    out.Put(RecordType::ClassWithMembersAndTypes);
    out.Put(kRootId);
    out.PutString(kSaveClassName);
    out.Put(static_cast<int32_t>(kSaveMemberCount));
    for (const SaveMember& member : SaveMembers()) out.PutString(member.name);
    for (const SaveMember& member : SaveMembers()) {
        std::visit([&](auto pointer) { out.Put(TraitsOf<decltype(pointer)>::binaryType); },
                   member.pointer);
    }
    for (const SaveMember& member : SaveMembers()) {
        std::visit(
            [&](auto pointer) {
                using Traits = TraitsOf<decltype(pointer)>;
                // A string array is fully described by its binary type; the other kinds need a
                // further byte naming the primitive.
                if (Traits::binaryType != BinaryType::StringArray) out.Put(Traits::primitive);
            },
            member.pointer);
    }
    out.Put(kLibraryId);
    return out.Take();
}

// Bytes a value takes in the stream.
template <class T>
constexpr size_t WidthOf() {
    // These widths must match what Cursor::Put writes: one byte for a bool, and the single 64-bit
    // ToBinary value for a DateTime, whatever their size in memory.
    if constexpr (std::is_same_v<T, bool>) return 1;
    if constexpr (std::is_same_v<T, DateTime>) return 8;
    return sizeof(T);
}

// A 32-bit length goes out 7 bits to a byte; four bytes hold only 28 bits, so the longest takes
// five.
constexpr size_t kMaxVarint = 5;
constexpr size_t kArrayHeader = 1 + 4 + 4 + 1;  // type, id, length, element type

// A bound on the stream's size, so the buffer is allocated once.
size_t SizeBound(const SaveState& state) {
    size_t size = save_layout::Prefix().size() + 1;  // MessageEnd
    ForEachSaveMember([&](auto pointer) {
        const auto& field = state.*pointer;
        using Field = std::remove_cvref_t<decltype(field)>;
        using Traits = MemberTraits<Field>;
        if constexpr (Traits::binaryType == BinaryType::Primitive) {
            size += WidthOf<Field>();
        } else {
            size += 5;
            if (!field) return;
            size += kArrayHeader;
            if constexpr (Traits::binaryType == BinaryType::StringArray) {
                for (const auto& entry : *field) {
                    // Counts each string as if it were new: "ab" counts 1 + 4 + 5 + 2 = 12. A
                    // repeat takes only a 5-byte reference, and no null record is longer than 5
                    // bytes, so runs stay within the bound too.
                    size += entry ? 1 + 4 + kMaxVarint + entry->size() : 5;
                }
            } else {
                size += field->size() * WidthOf<typename Traits::Element>();
            }
        }
    });
    return size;
}

// Writes into a buffer already large enough for the whole stream.
class Cursor {
  public:
    explicit Cursor(uint8_t* at) : at_(at) {}

    template <class T>
    void Put(T value) {
        static_assert(std::endian::native == std::endian::little, "streams are little-endian");
        if constexpr (std::is_same_v<T, bool>) {
            *at_++ = value ? 1 : 0;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            // A clock moved past the calendar's end must not make a file the reader refuses.
            DateTime within = value;
            // Only the ticks are clamped and the kind is kept: -5 ticks is written as 0.
            within.ticks = std::clamp<int64_t>(within.ticks, 0, kMaxSaveTicks);
            Put(within.ToBinary());
        } else if constexpr (std::is_enum_v<T>) {
            *at_++ = static_cast<uint8_t>(value);
        } else {
            // Copied with memcpy because strings of any length come before, so at_ need not be
            // aligned for T.
            std::memcpy(at_, &value, sizeof(T));
            at_ += sizeof(T);
        }
    }

    void PutBytes(const void* bytes, size_t count) {
        // An empty vector may give a null data(), which memcpy must not receive even for zero
        // bytes.
        if (count == 0) return;
        std::memcpy(at_, bytes, count);
        at_ += count;
    }

    void PutString(std::string_view text) {
        nrbf::PutStringLength(static_cast<uint32_t>(text.size()),
                              [this](uint8_t group) { *at_++ = group; });
        PutBytes(text.data(), text.size());
    }

    uint8_t* at() const { return at_; }

  private:
    uint8_t* at_;
};

// Writes string array elements: equal strings share one object, absent entries go as null runs
// in the shortest of the three null records. A record holds a handful of distinct strings, so
// they are looked up in a short list first and in a hash map only past it.
class StringElementWriter {
  public:
    StringElementWriter(Cursor& out, int32_t firstId) : out_(out), nextId_(firstId) {}

    // Nulls are counted until a present entry or the end forces them out. With nextId_ at 10,
    // {"a", null, null, "a"} becomes string 10, a null run of 2 and a reference to 10. Ids and
    // known strings carry over between calls, so later arrays can refer to strings of earlier
    // ones.
    void Write(const std::vector<std::optional<std::string>>& entries) {
        size_t nulls = 0;
        for (const auto& entry : entries) {
            if (!entry) {
                ++nulls;
                continue;
            }
            FlushNulls(nulls);
            nulls = 0;
            // Find returns 0 for an unknown string, so no string may be given id 0.
            if (const int32_t id = Find(*entry); id != 0) {
                out_.Put(RecordType::MemberReference);
                out_.Put(id);
                continue;
            }
            Add(*entry, nextId_);
            out_.Put(RecordType::BinaryObjectString);
            out_.Put(nextId_++);
            out_.PutString(*entry);
        }
        FlushNulls(nulls);
    }

  private:
    static constexpr size_t kShortList = 16;

    int32_t Find(std::string_view text) const {
        // Once the map has entries it holds the short list's strings as well, so the list need not
        // be searched.
        if (!many_.empty()) {
            const auto found = many_.find(text);
            return found == many_.end() ? 0 : found->second;
        }
        for (size_t i = 0; i < count_; ++i) {
            if (few_[i].first == text) return few_[i].second;
        }
        return 0;
    }

    void Add(std::string_view text, int32_t id) {
        if (many_.empty() && count_ < kShortList) {
            few_[count_++] = {text, id};
            return;
        }
        // The 17th distinct string moves the first 16 into the map, then joins them there.
        if (many_.empty()) many_.insert(few_.begin(), few_.end());
        many_.emplace(text, id);
    }

    // One null takes 1 byte, 2 to 255 take 2 bytes and longer runs take 5; the count must fit a
    // byte in the middle case.
    void FlushNulls(size_t count) {
        if (count == 0) return;
        if (count == 1) {
            out_.Put(RecordType::ObjectNull);
        } else if (count < 256) {
            out_.Put(RecordType::ObjectNullMultiple256);
            out_.Put(static_cast<uint8_t>(count));
        } else {
            out_.Put(RecordType::ObjectNullMultiple);
            out_.Put(static_cast<int32_t>(count));
        }
    }

    Cursor& out_;
    int32_t nextId_;
    // The keys are views into the entries passed to Write, so those must outlive this writer
    // unchanged.
    std::array<std::pair<std::string_view, int32_t>, kShortList> few_{};
    size_t count_ = 0;
    std::unordered_map<std::string_view, int32_t> many_;
};

}  // namespace

std::span<const uint8_t> save_layout::Prefix() {
    static const std::vector<uint8_t> prefix = BuildPrefix();
    return prefix;
}

std::vector<uint8_t> SerializeSaveState(const SaveState& state) {
    std::vector<uint8_t> bytes(SizeBound(state));
    Cursor out(bytes.data());
    const auto prefix = save_layout::Prefix();
    out.PutBytes(prefix.data(), prefix.size());

    // Member values; arrays are written after the class, by reference, because .NET drops an
    // array written inline in a member's place.
    int32_t nextId = kFirstArrayId;
    ForEachSaveMember([&](auto pointer) {
        const auto& field = state.*pointer;
        if constexpr (TraitsOf<decltype(pointer)>::binaryType == BinaryType::Primitive) {
            out.Put(field);
        } else if (!field) {
            out.Put(RecordType::ObjectNull);
        } else {
            out.Put(RecordType::MemberReference);
            // Absent arrays use up no id: if the second of three is null, the third gets
            // kFirstArrayId + 1.
            out.Put(nextId++);
        }
    });

    // nextId is now past the last array's id, so string ids cannot collide with array ids.
    StringElementWriter strings(out, nextId);
    int32_t arrayId = kFirstArrayId;
    ForEachSaveMember([&](auto pointer) {
        const auto& field = state.*pointer;
        using Traits = TraitsOf<decltype(pointer)>;
        if constexpr (Traits::binaryType != BinaryType::Primitive) {
            if (!field) return;
            const bool isStrings = Traits::binaryType == BinaryType::StringArray;
            out.Put(isStrings ? RecordType::ArraySingleString : RecordType::ArraySinglePrimitive);
            out.Put(arrayId++);
            out.Put(static_cast<int32_t>(field->size()));
            if constexpr (Traits::binaryType == BinaryType::StringArray) {
                strings.Write(*field);
            } else if constexpr (std::is_same_v<typename Traits::Element, bool>) {
                out.Put(Traits::primitive);
                // A std::vector<bool> packs its elements into bits and has no bytes to copy, so
                // they are written one by one.
                for (const bool element : *field) out.Put(element);
            } else {
                out.Put(Traits::primitive);
                out.PutBytes(field->data(), field->size() * sizeof(field->front()));
            }
        }
    });
    out.Put(RecordType::MessageEnd);
    // Cuts off what the bound overestimated; the buffer must not be resized earlier, as the cursor
    // points into it.
    bytes.resize(static_cast<size_t>(out.at() - bytes.data()));
    return bytes;
}

}  // namespace sawdust
