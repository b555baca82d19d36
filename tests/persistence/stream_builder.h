/*
 * Builds serialization streams for the reader tests by appending raw fields to one byte buffer.
 * Calls chain, and their order is the order of the bytes: a header, then records, with member
 * values or array elements written right after the record that declares them. Nothing checks that
 * ids, counts or types agree, which lets the tests write malformed streams as easily as valid
 * ones.
 */
#pragma once

#include <string>
#include <vector>

#include "persistence/byte_writer.h"

namespace sawdust::fixtures {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

struct MemberSpec {
    std::string name;
    BinaryType type;
    // Stays Null for the other types, where Class does not write it.
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
};

// Writes MS-NRBF streams by hand, record by record, for layouts our writer never produces.
class StreamBuilder {
  public:
    StreamBuilder& Header(int32_t rootId = 1) {
        w.Put(RecordType::SerializedStreamHeader);
        // After the root id come the header id and version 1.0. With the type byte this makes 17
        // bytes, a size that tests use in fixed offsets.
        return I32(rootId).I32(-1).I32(1).I32(0);
    }
    // The default name makes this record 30 bytes long. Tests add that number to their offsets, so
    // changing the name's length breaks them.
    StreamBuilder& Library(int32_t id, const std::string& name = "AnyGame, Version=1.0.0.0") {
        w.Put(RecordType::BinaryLibrary);
        I32(id);
        w.PutString(name);
        return *this;
    }
    // ClassWithMembersAndTypes; the member values follow with the calls below.
    StreamBuilder& Class(int32_t id, const std::string& name,
                         const std::vector<MemberSpec>& members, int32_t libraryId = 2) {
        w.Put(RecordType::ClassWithMembersAndTypes);
        ClassInfo(id, name, members);
        // All the type bytes come first, and then a second pass adds the extra details in the same
        // member order. Types without details add nothing, and the library id ends the record.
        for (const auto& m : members) w.Put(m.type);
        for (const auto& m : members) {
            if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray) {
                w.Put(m.primitive);
            } else if (m.type == BinaryType::SystemClass) {
                // The class names are fixed, so a nested value has to suit them: System.Version
                // here, and Other from the same library below.
                w.PutString("System.Version");
            } else if (m.type == BinaryType::Class) {
                w.PutString("Other");
                I32(libraryId);
            }
        }
        return I32(libraryId);
    }
    // ClassWithMembers: names only, every value a record.
    StreamBuilder& UntypedClass(int32_t id, const std::string& name,
                                const std::vector<std::string>& names, int32_t libraryId = 2) {
        w.Put(RecordType::ClassWithMembers);
        std::vector<MemberSpec> members;
        // The type only fills the struct; this record writes names alone.
        for (const auto& n : names) members.push_back({n, BinaryType::Object});
        ClassInfo(id, name, members);
        return I32(libraryId);
    }
    StreamBuilder& ClassWithId(int32_t id, int32_t metadataId) {
        // Takes names and types from the earlier class metadataId, so just the values follow.
        w.Put(RecordType::ClassWithId);
        return I32(id).I32(metadataId);
    }
    StreamBuilder& IntArray(int32_t id, const std::vector<int32_t>& values) {
        w.Put(RecordType::ArraySinglePrimitive);
        I32(id).I32(static_cast<int32_t>(values.size()));
        w.Put(PrimitiveType::Int32);
        for (const int32_t v : values) I32(v);
        return *this;
    }
    // ArraySingleString header; the elements follow.
    StreamBuilder& StringArray(int32_t id, int32_t length) {
        w.Put(RecordType::ArraySingleString);
        // The length is written as given, so it may be negative or differ from the entries that
        // follow.
        return I32(id).I32(length);
    }
    StreamBuilder& String(int32_t id, const std::string& value) {
        w.Put(RecordType::BinaryObjectString);
        I32(id);
        w.PutString(value);
        return *this;
    }
    StreamBuilder& Ref(int32_t id) {
        w.Put(RecordType::MemberReference);
        return I32(id);
    }
    StreamBuilder& Null() { return Record(RecordType::ObjectNull); }
    StreamBuilder& Nulls256(uint8_t count) {
        return Record(RecordType::ObjectNullMultiple256).U8(count);
    }
    StreamBuilder& Nulls(int32_t count) {
        return Record(RecordType::ObjectNullMultiple).I32(count);
    }
    StreamBuilder& Typed(PrimitiveType type) {
        // Writes the type alone; the caller adds a value of matching width.
        return Record(RecordType::MemberPrimitiveTyped).U8(static_cast<uint8_t>(type));
    }
    StreamBuilder& End() { return Record(RecordType::MessageEnd); }

    StreamBuilder& Record(RecordType type) {
        w.Put(type);
        return *this;
    }
    StreamBuilder& U8(uint8_t v) { return Put(v); }
    StreamBuilder& I32(int32_t v) { return Put(v); }
    StreamBuilder& F32(float v) { return Put(v); }
    StreamBuilder& Text(const std::string& s) {
        w.PutString(s);
        return *this;
    }
    // The argument's type decides how many bytes are written, which is why callers spell out
    // int64_t{9} and not a plain 9.
    template <class T>
    StreamBuilder& Put(T v) {
        w.Put(v);
        return *this;
    }

    std::vector<uint8_t> bytes() const { return w.bytes(); }
    size_t size() const { return w.bytes().size(); }

  private:
    // The part shared by both class records that carry names. The member count comes from the
    // list, so tests that need a false count write the record by hand.
    void ClassInfo(int32_t id, const std::string& name, const std::vector<MemberSpec>& members) {
        I32(id);
        w.PutString(name);
        I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) w.PutString(m.name);
    }

    nrbf::ByteWriter w;
};

inline MemberSpec Int32Member(const std::string& name) {
    return {name, BinaryType::Primitive, PrimitiveType::Int32};
}
inline MemberSpec IntArrayMember(const std::string& name) {
    return {name, BinaryType::PrimitiveArray, PrimitiveType::Int32};
}
inline MemberSpec StringArrayMember(const std::string& name) {
    return {name, BinaryType::StringArray};
}

}  // namespace sawdust::fixtures
