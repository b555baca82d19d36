#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "persistence/nrbf_format.h"

// The object graph of one MS-NRBF stream, as the reader leaves it: every object by id, with its
// member and element values still in stream form.
namespace sawdust::nrbf {

// A member or element value: null, a primitive (its bits, zero-extended), or an object by id.
// Objects written inline are stored by id like any other, so every value is small.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };

    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;
    uint64_t bits = 0;
    int32_t id = 0;
    size_t offset = 0;  // where the value was read
};

// The shape of a class: shared by every object that reuses it through ClassWithId.
struct ClassLayout {
    std::string name;
    std::vector<std::string> memberNames;
    // Empty for the record kinds that do not list member types.
    std::vector<BinaryType> memberTypes;
    std::vector<PrimitiveType> memberPrimitives;  // for Primitive and PrimitiveArray members
};

struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> members;
};

struct StringObject {
    std::string value;
};

struct ArrayShape {
    int32_t length = 0;  // all elements, for every rank
    int32_t rank = 1;
    bool zeroBased = true;
};

// Elements stay as the stream's bytes; they are decoded only when a member needs them.
struct PrimitiveArrayObject {
    ArrayShape shape;
    PrimitiveType elementType = PrimitiveType::Null;
    std::span<const uint8_t> elements;
};

// Only the non-null elements are kept, so a run of nulls costs nothing however long.
struct ObjectArrayObject {
    ArrayShape shape;
    BinaryType elementType = BinaryType::Object;
    std::vector<std::pair<int32_t, Value>> entries;  // index, value
};

using Object = std::variant<ClassObject, StringObject, PrimitiveArrayObject, ObjectArrayObject>;

struct Record {
    Object object;
    size_t offset = 0;  // of the record's type byte
};

struct Graph {
    int32_t rootId = 0;
    std::unordered_map<int32_t, Record> objects;
    size_t end = 0;  // offset just past MessageEnd
};

}  // namespace sawdust::nrbf
