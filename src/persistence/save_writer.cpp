#include <string>
#include <unordered_map>

#include "persistence/byte_writer.h"
#include "persistence/save_codec.h"
#include "persistence/save_member_traits.h"

namespace sawdust {
namespace {

using nrbf::BinaryType;
using nrbf::ByteWriter;
using nrbf::MemberTraits;
using nrbf::PrimitiveType;
using nrbf::RecordType;

constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstArrayId = 3;

template <class T>
void PutPrimitive(ByteWriter& out, const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        out.Put(value.ToBinary());
    } else {
        out.Put(value);
    }
}

void PutClassRecord(ByteWriter& out) {
    out.Put(RecordType::ClassWithMembersAndTypes);
    out.Put(kRootId);
    out.PutString(kSaveClassName);
    out.Put(static_cast<int32_t>(kSaveMemberCount));
    for (const SaveMember& member : SaveMembers()) out.PutString(member.name);
    const auto traitsOf = [](const SaveMember& member, auto use) {
        std::visit([&](auto pointer) { use(MemberTraits<nrbf::FieldOfT<decltype(pointer)>>{}); },
                   member.pointer);
    };
    for (const SaveMember& member : SaveMembers()) {
        traitsOf(member, [&](auto traits) { out.Put(traits.binaryType); });
    }
    for (const SaveMember& member : SaveMembers()) {
        traitsOf(member, [&](auto traits) {
            if (traits.binaryType != BinaryType::StringArray) out.Put(traits.primitive);
        });
    }
    out.Put(kLibraryId);
}

// Writes string array elements: equal strings share one object, absent entries go as null runs
// in the shortest of the three null records.
class StringElementWriter {
  public:
    explicit StringElementWriter(ByteWriter& out, int32_t firstId) : out_(out), nextId_(firstId) {}

    void Write(const std::vector<std::optional<std::string>>& entries) {
        size_t nulls = 0;
        for (const auto& entry : entries) {
            if (!entry) {
                ++nulls;
                continue;
            }
            FlushNulls(nulls);
            nulls = 0;
            const auto [found, added] = ids_.try_emplace(*entry, nextId_);
            if (added) {
                out_.Put(RecordType::BinaryObjectString);
                out_.Put(nextId_++);
                out_.PutString(*entry);
            } else {
                out_.Put(RecordType::MemberReference);
                out_.Put(found->second);
            }
        }
        FlushNulls(nulls);
    }

  private:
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

    ByteWriter& out_;
    int32_t nextId_;
    std::unordered_map<std::string, int32_t> ids_;
};

}  // namespace

std::vector<uint8_t> SerializeSaveState(const SaveState& state) {
    ByteWriter out;
    out.Put(RecordType::SerializedStreamHeader);
    out.Put(kRootId);
    out.Put(nrbf::kHeaderId);
    out.Put(nrbf::kMajorVersion);
    out.Put(nrbf::kMinorVersion);

    out.Put(RecordType::BinaryLibrary);
    out.Put(kLibraryId);
    out.PutString(kSaveLibraryName);
    PutClassRecord(out);

    // Member values; arrays are written after the class, by reference, because .NET drops an
    // array written inline in a member's place.
    int32_t nextId = kFirstArrayId;
    for (const SaveMember& member : SaveMembers()) {
        std::visit(
            [&](auto pointer) {
                const auto& field = state.*pointer;
                using Field = std::remove_cvref_t<decltype(field)>;
                if constexpr (MemberTraits<Field>::binaryType == BinaryType::Primitive) {
                    PutPrimitive(out, field);
                } else if (!field) {
                    out.Put(RecordType::ObjectNull);
                } else {
                    out.Put(RecordType::MemberReference);
                    out.Put(nextId++);
                }
            },
            member.pointer);
    }

    StringElementWriter strings(out, nextId);
    int32_t arrayId = kFirstArrayId;
    for (const SaveMember& member : SaveMembers()) {
        std::visit(
            [&](auto pointer) {
                const auto& field = state.*pointer;
                using Field = std::remove_cvref_t<decltype(field)>;
                using Traits = MemberTraits<Field>;
                if constexpr (Traits::binaryType != BinaryType::Primitive) {
                    if (!field) return;
                    const bool isStrings = Traits::binaryType == BinaryType::StringArray;
                    out.Put(isStrings ? RecordType::ArraySingleString
                                      : RecordType::ArraySinglePrimitive);
                    out.Put(arrayId++);
                    out.Put(static_cast<int32_t>(field->size()));
                    if constexpr (Traits::binaryType == BinaryType::StringArray) {
                        strings.Write(*field);
                    } else {
                        out.Put(Traits::primitive);
                        for (const auto element : *field) PutPrimitive(out, element);
                    }
                }
            },
            member.pointer);
    }
    out.Put(RecordType::MessageEnd);
    return out.Take();
}

}  // namespace sawdust
