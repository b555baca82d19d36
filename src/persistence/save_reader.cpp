/*
 * Turns the bytes of a save stream into a SaveState. DeserializeSaveState tries the fast fixed
 * layout first and falls back to ReadAnyLayout, which parses the stream into an object graph and
 * hands it to Bind. Bind matches the root's members to the record by name and gives each match to
 * a MemberBinder, which checks type, shape and limits before it stores the value. Refusals in that
 * part travel as ParseFailure exceptions and become a SaveError in ReadAnyLayout.
 */
#include <string>
#include <unordered_map>

#include "persistence/byte_reader.h"
#include "persistence/nrbf_reader.h"
#include "persistence/save_codec.h"
#include "persistence/save_layout.h"
#include "persistence/save_member_traits.h"

namespace sawdust {
namespace {

using nrbf::ClassObject;
using nrbf::Graph;
using nrbf::MemberTraits;
using nrbf::ObjectArrayObject;
using nrbf::ParseFailure;
using nrbf::PrimitiveArrayObject;
using nrbf::PrimitiveType;
using nrbf::StringObject;
using nrbf::Value;

// The position in the list is the MS-NRBF type code, so the unused codes 0 and 4 need their
// placeholders: without them Int32, code 8, would print as another type. A code past the end also
// gives a question mark.
const char* PrimitiveName(PrimitiveType type) {
    static constexpr const char* kNames[] = {"?",       "Boolean", "Byte",     "Char",     "?",
                                             "Decimal", "Double",  "Int16",    "Int32",    "Int64",
                                             "SByte",   "Single",  "TimeSpan", "DateTime", "UInt16",
                                             "UInt32",  "UInt64",  "Null",     "String"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "?";
}

const char* KindName(const nrbf::Object& object) {
    static constexpr const char* kNames[] = {"a class object", "a string", "a primitive array",
                                             "an object array"};
    // The index follows the order of alternatives in nrbf::Object, so the two lists have to change
    // together.
    return kNames[object.index()];
}

// Copies one stream value into one member of the record, checking that it has the member's type.
class MemberBinder {
  public:
    // Graph and value are held by reference and the name as a view, so a binder has to stay within
    // the lifetime of the graph it reads.
    MemberBinder(const Graph& graph, std::string_view name, const Value& value)
        : graph_(graph), name_(name), value_(value) {}

    template <class T>
    void Bind(T& field) {
        using Traits = MemberTraits<T>;
        if constexpr (Traits::binaryType == nrbf::BinaryType::Primitive) {
            field = Primitive<T>(value_);
        } else if (value_.kind == Value::Kind::Null) {
            // Null clears the field to absent; a zero-length array, handled below, gives a
            // present, empty vector.
            field.reset();
        } else if (value_.kind != Value::Kind::Reference) {
            Fail(std::string("expected an array, found a ") + PrimitiveName(value_.type),
                 value_.offset);
        } else if constexpr (Traits::binaryType == nrbf::BinaryType::StringArray) {
            field = Strings(Target<ObjectArrayObject>("a string array"));
        } else {
            field = Elements<typename Traits::Element>(Target<PrimitiveArrayObject>(
                std::string("an array of ") + PrimitiveName(Traits::primitive)));
        }
    }

  private:
    [[noreturn]] void Fail(const std::string& message, size_t offset) const {
        throw ParseFailure("member " + std::string(name_) + ": " + message, offset);
    }

    template <class T>
    T Primitive(const Value& value) const {
        constexpr PrimitiveType expected = nrbf::PrimitiveOf<T>();
        // No conversion takes place: an Int32 in the stream is refused for a float or int64_t
        // member, even where the number would fit.
        if (value.kind != Value::Kind::Primitive || value.type != expected) {
            Fail(std::string("expected ") + PrimitiveName(expected) + ", found " +
                     (value.kind == Value::Kind::Primitive ? PrimitiveName(value.type)
                      : value.kind == Value::Kind::Null    ? "null"
                                                           : "an object"),
                 value.offset);
        }
        if constexpr (std::is_same_v<T, bool>) {
            // Checked on the raw bits, since FromBits would turn a byte of 2 into true and lose
            // the difference.
            if (value.bits > 1) Fail("boolean byte " + std::to_string(value.bits), value.offset);
        }
        if constexpr (std::is_same_v<T, DateTime>) {
            if (!WithinSaveLimits(DateTime::FromBinary(value.bits))) {
                Fail("date-time past 9999-12-31", value.offset);
            }
        }
        return nrbf::FromBits<T>(value.bits);
    }

    template <class Object>
    const Object& Target(const std::string& wanted) const {
        const nrbf::Record& record = graph_.objects.at(value_.id);
        const auto* object = std::get_if<Object>(&record.object);
        if (object == nullptr) {
            Fail("expected " + wanted + ", object " + std::to_string(value_.id) + " is " +
                     KindName(record.object),
                 value_.offset);
        }
        if (object->shape.rank != 1 || !object->shape.zeroBased) {
            Fail("expected a one-dimensional zero-based array", record.offset);
        }
        // Tested here, before Elements and Strings allocate by this length.
        if (object->shape.length > kMaxSaveArrayLength) {
            Fail("array of " + std::to_string(object->shape.length) +
                     " entries exceeds the limit of " + std::to_string(kMaxSaveArrayLength),
                 record.offset);
        }
        return *object;
    }

    template <class T>
    std::vector<T> Elements(const PrimitiveArrayObject& array) const {
        constexpr PrimitiveType expected = nrbf::PrimitiveOf<T>();
        const size_t at = graph_.objects.at(value_.id).offset;
        if (array.elementType != expected) {
            Fail(std::string("expected an array of ") + PrimitiveName(expected) + ", found " +
                     PrimitiveName(array.elementType),
                 at);
        }
        std::vector<T> out;
        out.reserve(array.shape.length);
        // The elements are raw bytes, so the index moves by element size: three int32_t entries
        // fill 12 bytes and are read at 0, 4 and 8. The copy fills the low bytes of the zeroed
        // bits, as FromBits expects.
        for (size_t i = 0; i < array.elements.size(); i += sizeof(T)) {
            uint64_t bits = 0;
            std::memcpy(&bits, array.elements.data() + i, sizeof(T));
            // Going through Primitive applies the boolean check to each array entry too.
            out.push_back(Primitive<T>(Value{Value::Kind::Primitive, expected, bits, 0, at}));
        }
        return out;
    }

    std::vector<std::optional<std::string>> Strings(const ObjectArrayObject& array) const {
        if (array.elementType != nrbf::BinaryType::String) {
            Fail("expected a string array", graph_.objects.at(value_.id).offset);
        }
        // Entries start absent and the loop fills in the listed ones: length 3 with a single entry
        // at index 1 gives absent, text, absent.
        std::vector<std::optional<std::string>> out(array.shape.length);
        for (const auto& [index, entry] : array.entries) {
            const auto* text = entry.kind == Value::Kind::Reference
                                   ? std::get_if<StringObject>(&graph_.objects.at(entry.id).object)
                                   : nullptr;
            if (text == nullptr) {
                Fail("entry " + std::to_string(index) + " is not a string", entry.offset);
            }
            out[index] = text->value;
        }
        return out;
    }

    const Graph& graph_;
    std::string_view name_;
    const Value& value_;
};

SaveState Bind(const Graph& graph) {
    const auto root = graph.objects.find(graph.rootId);
    if (root == graph.objects.end()) {
        throw ParseFailure("root object " + std::to_string(graph.rootId) + " is missing", 1);
    }
    const auto* object = std::get_if<ClassObject>(&root->second.object);
    if (object == nullptr || object->layout->name != kSaveClassName) {
        throw ParseFailure(std::string("root object is not a SaveState but ") +
                               (object ? "class " + object->layout->name
                                       : std::string(KindName(root->second.object))),
                           root->second.offset);
    }
    SaveState state;
    // Indexed by place in the record, not in the stream, so a repeat is caught wherever the two
    // copies stand.
    std::array<bool, kSaveMemberCount> seen{};
    const auto& names = object->layout->memberNames;
    for (size_t i = 0; i < names.size(); ++i) {
        const auto index = FindSaveMember(names[i]);
        // Names the record lacks are skipped, and record members the stream lacks keep their
        // defaults, so neither makes a load fail.
        if (!index) continue;
        const Value& value = object->members[i];
        if (seen[*index]) {
            throw ParseFailure("member " + names[i] + " appears twice", value.offset);
        }
        seen[*index] = true;
        MemberBinder binder(graph, names[i], value);
        std::visit([&](auto pointer) { binder.Bind(state.*pointer); },
                   SaveMembers()[*index].pointer);
    }
    return state;
}

}  // namespace

SaveResult<SaveState> save_layout::ReadAnyLayout(std::span<const uint8_t> bytes) {
    auto graph = nrbf::ReadGraph(bytes);
    if (!graph) return graph.error();
    // Both a refused member and an allocation that fails while binding become a SaveError here, so
    // callers test the result for them.
    try {
        return Bind(graph.value());
    } catch (const ParseFailure& failure) {
        return SaveError::Format(failure.what(), failure.offset);
    } catch (const std::bad_alloc&) {
        return SaveError::Format("out of memory while reading the stream", 0);
    }
}

SaveResult<SaveState> DeserializeSaveState(std::span<const uint8_t> bytes) {
    // Built in place and returned as it is: moving a record costs as much as reading one.
    SaveResult<SaveState> result{SaveState{}};
    if (!save_layout::ReadWriterLayout(bytes, result.value())) {
        // The assignment replaces the whole result, including what the failed fast path had
        // already filled in.
        result = save_layout::ReadAnyLayout(bytes);
    }
    return result;
}

}  // namespace sawdust
