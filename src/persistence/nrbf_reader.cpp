/*
 * Turns a serialized object stream into a flat map of records keyed by object id, or into an error
 * with a byte offset. One forward pass reads the header and then records up to the end marker,
 * descending into classes and arrays; an object written inline goes into the same map and leaves a
 * reference in its place. Library ids and class layouts are collected on the way, so they must be
 * defined before they are used. Object references may point forward, so they are checked after the
 * pass, first for missing targets, then for cycles. Failures travel as exceptions and leave
 * ReadGraph as a SaveError.
 */
#include "persistence/nrbf_reader.h"

#include <new>
#include <optional>
#include <string>
#include <unordered_set>

#include "persistence/byte_reader.h"

namespace sawdust::nrbf {
namespace {

std::string Str(int64_t value) {
    return std::to_string(value);
}

// Lets through 0 to 17, 21 and 22. The switches further on count on this filter: what reaches the
// default branch of ReadObject is taken for a class record without another check.
bool IsKnownRecord(uint8_t code) {
    return code <= 17 || code == 21 || code == 22;
}

// Accepts 1 to 16 except 4. Null lies outside that range, which lets ReadAdditionalInfo return
// Null to say that a member has no primitive type.
bool IsValuePrimitive(uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

// Serves one stream only, because Run moves the graph out at the end. The methods share the read
// position in in_, so the order of the reads is the stream format itself: a field whose value is
// not needed must still be read, or what follows is misread.
class Parser {
  public:
    explicit Parser(std::span<const uint8_t> bytes) : in_(bytes) {}

    Graph Run() {
        ReadHeader();
        for (;;) {
            // Taken before the type byte is consumed, so that errors and the stored Record point
            // at the start of the record.
            const size_t at = in_.offset();
            const auto code = in_.Read<uint8_t>("record type");
            if (code == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            switch (Classify(code, at)) {
                case RecordType::BinaryLibrary:
                    ReadLibrary(at);
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    ReadObject(static_cast<RecordType>(code), at, 0);
                    break;
                // Nulls, references and typed primitives, for example, need a member or an array
                // element to land in, so they are refused here although ReadValueRecord accepts
                // them.
                default:
                    in_.Fail("record type " + Str(code) + " cannot stand at the top level", at);
            }
        }
        // The offset just past the end marker, since its type byte has already been read.
        graph_.end = in_.offset();
        // graph_ is a member, not a local, so without the explicit move the whole map would be
        // copied.
        return std::move(graph_);
    }

  private:
    RecordType Classify(uint8_t code, size_t at) const {
        if (!IsKnownRecord(code)) in_.Fail("unknown record type " + Str(code), at);
        return static_cast<RecordType>(code);
    }

    void ReadHeader() {
        const auto code = in_.Read<uint8_t>("header");
        if (code != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            in_.Fail("not a serialization stream: first record type is " + Str(code), 0);
        }
        graph_.rootId = in_.Read<int32_t>("root id");
        // Read only to move past it; the value plays no part in the parse.
        in_.Read<int32_t>("header id");
        // Remembered so that a wrong major or minor number is reported at the first of the two.
        const size_t versionAt = in_.offset();
        const auto major = in_.Read<int32_t>("major version");
        const auto minor = in_.Read<int32_t>("minor version");
        if (major != kMajorVersion || minor != kMinorVersion) {
            in_.Fail("unsupported stream version " + Str(major) + "." + Str(minor), versionAt);
        }
    }

    void ReadLibrary(size_t at) {
        const auto id = in_.Read<int32_t>("library id");
        in_.ReadString("library name");
        // insert returns false in its second part when the id is already there, so one call both
        // records the library and finds the duplicate.
        if (!libraries_.insert(id).second) in_.Fail("duplicate library id " + Str(id), at);
    }

    void RequireLibrary(int32_t id, size_t at) const {
        if (!libraries_.contains(id)) in_.Fail("class names unknown library " + Str(id), at);
    }

    // Reads a signed count and refuses a negative one. With minBytesEach above 0 it also refuses a
    // count the rest of the stream cannot hold: 1000 items of at least 1 byte with 200 bytes left
    // fail here, before the caller reserves memory for them. Passing 0 skips that test, for
    // callers that check the size themselves or whose items may take less than a byte each.
    int32_t ReadCount(std::string_view what, size_t minBytesEach) {
        const size_t at = in_.offset();
        const auto count = in_.Read<int32_t>(what);
        if (count < 0) in_.Fail(std::string(what) + " is negative (" + Str(count) + ")", at);
        // The product is formed in 64 bits so that a large count cannot wrap round to a small one
        // and pass.
        if (minBytesEach > 0 && static_cast<uint64_t>(count) * minBytesEach > in_.remaining()) {
            in_.Fail(std::string(what) + " " + Str(count) + " exceeds what the remaining " +
                         Str(static_cast<int64_t>(in_.remaining())) + " bytes can hold",
                     at);
        }
        return count;
    }

    PrimitiveType ReadPrimitiveType(std::string_view what) {
        const size_t at = in_.offset();
        const auto code = in_.Read<uint8_t>(what);
        if (!IsValuePrimitive(code)) {
            in_.Fail(std::string(what) + ": invalid primitive type " + Str(code), at);
        }
        return static_cast<PrimitiveType>(code);
    }

    BinaryType ReadBinaryType() {
        const size_t at = in_.offset();
        const auto code = in_.Read<uint8_t>("member type");
        if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            in_.Fail("invalid binary type " + Str(code), at);
        }
        return static_cast<BinaryType>(code);
    }

    // The extra type information some binary types carry; returns the primitive type, if any.
    PrimitiveType ReadAdditionalInfo(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return ReadPrimitiveType("member primitive type");
            case BinaryType::SystemClass:
                in_.ReadString("system class name");
                break;
            case BinaryType::Class:
                in_.ReadString("class name");
                // Consumed but not looked up; only the library id of a class record itself goes
                // through RequireLibrary.
                in_.Read<int32_t>("class library id");
                break;
            default:
                break;
        }
        return PrimitiveType::Null;
    }

    // A primitive value written without its type; Char and Decimal have variable widths.
    Value ReadPrimitive(PrimitiveType type) {
        // The offset is that of the value's first byte. For Decimal and Char bits stays 0: their
        // bytes are checked and passed over, and a user of the graph has to go back to the offset
        // for the value.
        Value value{Value::Kind::Primitive, type, 0, 0, in_.offset()};
        if (type == PrimitiveType::Decimal) {
            in_.ReadString("decimal value");
        } else if (type == PrimitiveType::Char) {
            const auto lead = in_.Read<uint8_t>("char value");
            const size_t length = ByteReader::Utf8SequenceLength(lead);
            // A length of 0 marks an invalid lead byte. Subtracting 1 from it would wrap to a huge
            // size, so nothing more is read and the check below reports the error.
            const auto rest = in_.ReadBytes(length == 0 ? 0 : length - 1, "char value");
            std::string text(1, static_cast<char>(lead));
            text.append(rest.begin(), rest.end());
            if (length == 0 || ByteReader::FindInvalidUtf8(text) != text.size()) {
                in_.Fail("char value: invalid UTF-8", value.offset);
            }
        } else {
            const auto raw = in_.ReadBytes(PrimitiveWidth(type), "primitive value");
            // Goes from the last byte to the first because the stream is little-endian. The bytes
            // 2C 01 00 00 give 0, 0, 1 and then 1 * 256 + 44 = 300. Narrow signed values are not
            // sign-extended: a 16-bit -1 is held as 65535.
            for (size_t i = raw.size(); i-- > 0;) value.bits = (value.bits << 8) | raw[i];
        }
        return value;
    }

    // Stores an object under its id, which must be new and not 0. Containers are registered after
    // their contents, so inline children enter the map before their parent, and a parent whose id
    // a child already took is the one reported as duplicate.
    void Register(int32_t id, Object object, size_t at) {
        if (id == 0) in_.Fail("object id 0", at);
        if (!graph_.objects.emplace(id, Record{std::move(object), at}).second) {
            in_.Fail("duplicate object id " + Str(id), at);
        }
    }

    // An object record whose type byte at `at` has been read; returns its id.
    int32_t ReadObject(RecordType type, size_t at, int depth) {
        // The top level is depth 0 and an inline child is one deeper, so depth 64 still passes and
        // 65 fails. This bounds the recursion through ReadValueRecord; links made by reference do
        // not add depth.
        if (depth > kMaxNesting) in_.Fail("records nest deeper than " + Str(kMaxNesting), at);
        switch (type) {
            case RecordType::BinaryObjectString: {
                const auto id = in_.Read<int32_t>("string id");
                Register(id, StringObject{in_.ReadString("string value")}, at);
                return id;
            }
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                const auto id = in_.Read<int32_t>("array id");
                ArrayShape shape;
                // No size test yet: primitive arrays are measured in ReadPrimitiveElements once
                // the element type is known, and in object arrays a short null run can stand for
                // many elements.
                shape.length = ReadCount("array length", 0);
                if (type == RecordType::ArraySinglePrimitive) {
                    const auto element = ReadPrimitiveType("array element type");
                    Register(id, ReadPrimitiveElements(shape, element), at);
                } else {
                    const auto element = type == RecordType::ArraySingleString ? BinaryType::String
                                                                               : BinaryType::Object;
                    Register(id, ReadObjectElements(shape, element, depth), at);
                }
                return id;
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(at, depth);
            default:
                return ReadClass(type, at, depth);
        }
    }

    // Reads an array record with a rank and lower bounds. The lengths are multiplied into one
    // element count and the elements are read as one flat run, so the separate dimensions are not
    // kept, only rank, total length and whether all bounds are zero.
    int32_t ReadBinaryArray(size_t at, int depth) {
        const auto id = in_.Read<int32_t>("array id");
        const size_t kindAt = in_.offset();
        const auto kind = in_.Read<uint8_t>("binary array type");
        if (kind > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) {
            in_.Fail("invalid binary array type " + Str(kind), kindAt);
        }
        ArrayShape shape;
        const size_t rankAt = in_.offset();
        shape.rank = in_.Read<int32_t>("array rank");
        // Each dimension has a 4-byte length, so a rank that needs more bytes than remain is
        // refused before the loop.
        if (shape.rank < 1 || static_cast<uint64_t>(shape.rank) * 4 > in_.remaining()) {
            in_.Fail("invalid array rank " + Str(shape.rank), rankAt);
        }
        int64_t total = 1;
        for (int32_t i = 0; i < shape.rank; ++i) {
            total *= ReadCount("array length", 0);
            // Tested after each factor, which keeps the 64-bit product from overflowing: both
            // factors are at most 2147483647. Lengths 70000 and 70000 give 4900000000 and fail at
            // the second step.
            if (total > INT32_MAX) in_.Fail("array holds more than 2147483647 elements", rankAt);
        }
        shape.length = static_cast<int32_t>(total);
        // Only the offset kinds carry lower bounds, and they have the highest codes. All bounds
        // are read even after a nonzero one, to reach the element type that follows.
        if (kind >= static_cast<uint8_t>(BinaryArrayType::SingleOffset)) {
            for (int32_t i = 0; i < shape.rank; ++i) {
                if (in_.Read<int32_t>("array lower bound") != 0) shape.zeroBased = false;
            }
        }
        const auto element = ReadBinaryType();
        const auto primitive = ReadAdditionalInfo(element);
        if (element == BinaryType::Primitive) {
            Register(id, ReadPrimitiveElements(shape, primitive), at);
        } else {
            Register(id, ReadObjectElements(shape, element, depth), at);
        }
        return id;
    }

    // Checks that the elements fit into the rest of the stream before reading them. Fixed-width
    // elements are kept as one view of raw bytes; for variable-width ones the span stays empty.
    PrimitiveArrayObject ReadPrimitiveElements(ArrayShape shape, PrimitiveType element) {
        const size_t at = in_.offset();
        const int width = PrimitiveWidth(element);
        // A width of 0 means variable width, where an element still takes at least 1 byte. That
        // gives a lower bound, hence "at least" in the message.
        const uint64_t needed = static_cast<uint64_t>(shape.length) * (width == 0 ? 1 : width);
        if (needed > in_.remaining()) {
            in_.Fail("array of " + Str(shape.length) + " elements needs at least " +
                         Str(static_cast<int64_t>(needed)) + " bytes, " +
                         Str(static_cast<int64_t>(in_.remaining())) + " left",
                     at);
        }
        if (width == 0) {
            // There is no fixed stride, so the end of the array is found only by reading the
            // elements one by one; the results are dropped.
            for (int32_t i = 0; i < shape.length; ++i) ReadPrimitive(element);
            return {shape, element, {}};
        }
        const auto elements = in_.ReadBytes(needed, "array elements");
        return {shape, element, elements};
    }

    // Reads elements until the declared length is covered. The result is sparse: nulls are not
    // stored, so an index absent from entries is a null, and memory grows with the records present
    // rather than with the declared length.
    ObjectArrayObject ReadObjectElements(ArrayShape shape, BinaryType element, int depth) {
        ObjectArrayObject array{shape, element, {}};
        int32_t index = 0;
        while (index < shape.length) {
            const size_t at = in_.offset();
            Value value = ReadValueRecord(depth + 1);
            if (value.kind == Value::Kind::Null && value.bits > 1) {
                // With length 10 and index 4 a run of 6 just fits and a run of 7 is refused. The
                // comparison comes before the cast, so index cannot pass the length.
                if (value.bits > static_cast<uint64_t>(shape.length - index)) {
                    in_.Fail("run of " + Str(static_cast<int64_t>(value.bits)) +
                                 " nulls runs past the array's end (element " + Str(index) +
                                 " of " + Str(shape.length) + ")",
                             at);
                }
                index += static_cast<int32_t>(value.bits);
                continue;
            }
            if (value.kind != Value::Kind::Null) array.entries.emplace_back(index, value);
            ++index;
        }
        return array;
    }

    // A value written as a record: in a class without member types, in an object array, or in
    // a member whose type is not primitive. A null run comes back as Null with its count in bits.
    Value ReadValueRecord(int depth) {
        for (;;) {
            const size_t at = in_.offset();
            const auto code = in_.Read<uint8_t>("value record type");
            const RecordType type = Classify(code, at);
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary(at);
                    // A library record may stand in front of the value that needs it. It is no
                    // value itself, so the loop goes on to the next record.
                    continue;
                case RecordType::ObjectNull:
                    return Value{Value::Kind::Null, PrimitiveType::Null, 1, 0, at};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    const auto count = type == RecordType::ObjectNullMultiple
                                           ? in_.Read<int32_t>("null count")
                                           : in_.Read<uint8_t>("null count");
                    // Callers look for bits above 1 to spot a run, so a count of 0 would pass as a
                    // single null.
                    if (count < 1) in_.Fail("null run of " + Str(count), at);
                    return Value{Value::Kind::Null, PrimitiveType::Null,
                                 static_cast<uint64_t>(count), 0, at};
                }
                case RecordType::MemberReference: {
                    const auto id = in_.Read<int32_t>("reference id");
                    return Value{Value::Kind::Reference, PrimitiveType::Null, 0, id, at};
                }
                case RecordType::MemberPrimitiveTyped:
                    return ReadPrimitive(ReadPrimitiveType("primitive value type"));
                case RecordType::SerializedStreamHeader:
                case RecordType::MessageEnd:
                case RecordType::MethodCall:
                case RecordType::MethodReturn:
                    in_.Fail("record type " + Str(code) + " cannot stand for a value", at);
                default: {
                    // The inline object is registered under its own id, and the caller gets a
                    // reference, just as if the object had been written elsewhere.
                    const int32_t id = ReadObject(type, at, depth);
                    return Value{Value::Kind::Reference, PrimitiveType::Null, 0, id, at};
                }
            }
        }
    }

    // Reads a class record: its layout, either new or taken from an earlier object, then one value
    // for each member name in the layout's order.
    int32_t ReadClass(RecordType type, size_t at, int depth) {
        const auto id = in_.Read<int32_t>("object id");
        std::shared_ptr<const ClassLayout> layout;
        if (type == RecordType::ClassWithId) {
            const size_t metaAt = in_.offset();
            const auto metadataId = in_.Read<int32_t>("metadata id");
            const auto found = layouts_.find(metadataId);
            if (found == layouts_.end()) {
                in_.Fail("class metadata " + Str(metadataId) + " not defined earlier", metaAt);
            }
            layout = found->second;
        } else {
            layout = ReadLayout(type);
            // Stored before the members are read, because an object nested inside may already
            // reuse this layout by id. ClassWithId records add no entry, so a metadata id must
            // name an object that carried its own layout.
            layouts_.emplace(id, layout);
        }
        ClassObject object{layout, {}};
        object.members.reserve(layout->memberNames.size());
        for (size_t i = 0; i < layout->memberNames.size(); ++i) {
            // Without member types a primitive comes as a record naming its type. With them a
            // Primitive member is bare bytes, and reading it as a record would take its first byte
            // for a record type.
            const bool typed = !layout->memberTypes.empty();
            Value value = typed && layout->memberTypes[i] == BinaryType::Primitive
                              ? ReadPrimitive(layout->memberPrimitives[i])
                              : ReadValueRecord(depth + 1);
            // A run covers several slots, while a member is a single slot. A run of exactly 1
            // looks the same as a plain null and passes.
            if (value.kind == Value::Kind::Null && value.bits > 1) {
                in_.Fail("null run in a class member", value.offset);
            }
            object.members.push_back(value);
        }
        Register(id, std::move(object), at);
        return id;
    }

    // Reads the class description that ClassWithId records later share. memberTypes and
    // memberPrimitives run parallel to memberNames, or both stay empty when the record has no type
    // information.
    std::shared_ptr<const ClassLayout> ReadLayout(RecordType type) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = in_.ReadString("class name");
        // A name takes at least its length byte, so the minimum of 1 keeps the reserve below
        // within the size of the stream.
        const int32_t count = ReadCount("member count", 1);
        layout->memberNames.reserve(count);
        for (int32_t i = 0; i < count; ++i)
            layout->memberNames.push_back(in_.ReadString("member name"));
        const bool typed = type == RecordType::ClassWithMembersAndTypes ||
                           type == RecordType::SystemClassWithMembersAndTypes;
        if (typed) {
            layout->memberTypes.reserve(count);
            for (int32_t i = 0; i < count; ++i) layout->memberTypes.push_back(ReadBinaryType());
            // The stream lists all member types first and the extra information afterwards, so the
            // two loops cannot be merged.
            for (int32_t i = 0; i < count; ++i) {
                layout->memberPrimitives.push_back(ReadAdditionalInfo(layout->memberTypes[i]));
            }
        }
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) {
            const size_t libraryAt = in_.offset();
            RequireLibrary(in_.Read<int32_t>("library id"), libraryAt);
        }
        return layout;
    }

    ByteReader in_;
    Graph graph_;
    std::unordered_set<int32_t> libraries_;
    // Keyed by the id of the object whose record defined the layout, which is what a metadata id
    // refers to.
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;
};

// Calls visit for the references a record holds directly, in stored order. Strings and primitive
// arrays hold none.
template <class Visit>
void ForEachReference(const Record& record, Visit&& visit) {
    if (const auto* object = std::get_if<ClassObject>(&record.object)) {
        for (const Value& value : object->members) {
            if (value.kind == Value::Kind::Reference) visit(value);
        }
    } else if (const auto* array = std::get_if<ObjectArrayObject>(&record.object)) {
        for (const auto& entry : array->entries) {
            if (entry.second.kind == Value::Kind::Reference) visit(entry.second);
        }
    }
}

// The first reference in the stream that points at nothing.
void CheckReferences(const Graph& graph) {
    std::optional<Value> missing;
    for (const auto& [id, record] : graph.objects) {
        ForEachReference(record, [&](const Value& value) {
            // The map is not walked in stream order, so the lowest offset is kept to make the
            // reported error the first one in the file.
            if (!graph.objects.contains(value.id) && (!missing || value.offset < missing->offset)) {
                missing = value;
            }
        });
    }
    if (missing) {
        throw ParseFailure("reference to missing object " + Str(missing->id), missing->offset);
    }
}

// A save is a tree with shared leaves; a reference back to an object still being walked is a
// cycle. Walked with an explicit stack so a long chain cannot exhaust the call stack.
void CheckAcyclic(const Graph& graph) {
    // An object with no mark has not been reached, Open means it is on the current path, and Done
    // means all below it has been walked. Only Open makes a cycle. If 1 refers to 2 and 3, and 2
    // to 3, then 3 is Done when 2 gets to it, and that passes; a reference from 3 back to 1 finds
    // Open and fails.
    enum class Mark : uint8_t { Open, Done };
    std::unordered_map<int32_t, Mark> marks;
    struct Frame {
        int32_t id;
        std::vector<Value> next;
    };
    std::vector<Frame> stack;
    const auto enter = [&](int32_t id) {
        Frame frame{id, {}};
        // at throws for an unknown id, so CheckReferences must have passed before this walk.
        ForEachReference(graph.objects.at(id), [&](const Value& v) { frame.next.push_back(v); });
        marks[id] = Mark::Open;
        stack.push_back(std::move(frame));
    };
    // A root id without an object leaves nothing to walk and is not reported here.
    if (!graph.objects.contains(graph.rootId)) return;
    enter(graph.rootId);
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next.empty()) {
            marks[top.id] = Mark::Done;
            stack.pop_back();
            continue;
        }
        // Copied because enter may grow the stack and move its frames, after which top must not be
        // used.
        const Value ref = top.next.back();
        top.next.pop_back();
        const auto mark = marks.find(ref.id);
        if (mark == marks.end()) {
            enter(ref.id);
        } else if (mark->second == Mark::Open) {
            throw ParseFailure("reference cycle through object " + Str(ref.id), ref.offset);
        }
    }
}

}  // namespace

// Runs the parse and both checks, and turns ParseFailure and bad_alloc into a SaveError, so those
// two do not reach the caller.
SaveResult<Graph> ReadGraph(std::span<const uint8_t> bytes) {
    try {
        Graph graph = Parser(bytes).Run();
        CheckReferences(graph);
        CheckAcyclic(graph);
        return graph;
    } catch (const ParseFailure& failure) {
        return SaveError::Format(failure.what(), failure.offset);
    } catch (const std::bad_alloc&) {
        // No read position is at hand once the parser is gone, so the offset is given as 0.
        return SaveError::Format("out of memory while reading the stream", 0);
    }
}

}  // namespace sawdust::nrbf
