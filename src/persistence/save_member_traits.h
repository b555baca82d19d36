/*
 * Maps the C++ member types of the record to their stream type codes, and converts single values
 * to and from a 64-bit carrier. The save reader picks its checks from MemberTraits at compile time
 * and ends each primitive in FromBits, so the type codes and the conversions have to cover the
 * same types.
 */
#pragma once

#include <cstring>
#include <type_traits>

#include "persistence/nrbf_format.h"
#include "persistence/save_state.h"

// How each member type of the record appears in the stream.
namespace sawdust::nrbf {

template <class T>
constexpr PrimitiveType PrimitiveOf() {
    // A type outside this list reaches the end without a return, which makes the constant
    // expression that asked for it fail to compile.
    if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
    if constexpr (std::is_same_v<T, int32_t>) return PrimitiveType::Int32;
    if constexpr (std::is_same_v<T, int64_t>) return PrimitiveType::Int64;
    if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
    if constexpr (std::is_same_v<T, double>) return PrimitiveType::Double;
    if constexpr (std::is_same_v<T, DateTime>) return PrimitiveType::DateTime;
}

template <class Field>
struct MemberTraits {
    static constexpr BinaryType binaryType = BinaryType::Primitive;
    static constexpr PrimitiveType primitive = PrimitiveOf<Field>();
};

template <class T>
struct MemberTraits<SaveArray<T>> {
    using Element = T;
    static constexpr BinaryType binaryType = BinaryType::PrimitiveArray;
    static constexpr PrimitiveType primitive = PrimitiveOf<T>();
};

template <>
struct MemberTraits<SaveStringArray> {
    static constexpr BinaryType binaryType = BinaryType::StringArray;
    // String entries are objects of their own in the stream, so there is no primitive code to
    // give.
    static constexpr PrimitiveType primitive = PrimitiveType::Null;
};

// The member's field type behind a pointer to it.
template <class Pointer>
struct FieldOf;
template <class Field>
struct FieldOf<Field SaveState::*> {
    using type = Field;
};
template <class Pointer>
using FieldOfT = typename FieldOf<Pointer>::type;

// Primitive values travel as their bit pattern, zero-extended to 64 bits.
template <class T>
uint64_t ToBits(T value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToBinary();
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? 1 : 0;
    } else {
        // The unsigned type has the value's own width, so widening adds zeros, not sign bits:
        // int32_t -1 gives 0x00000000FFFFFFFF and 1.0f gives 0x3F800000.
        std::make_unsigned_t<std::conditional_t<
            std::is_floating_point_v<T>, std::conditional_t<sizeof(T) == 4, int32_t, int64_t>, T>>
            bits;
        std::memcpy(&bits, &value, sizeof(T));
        return bits;
    }
}

template <class T>
T FromBits(uint64_t bits) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return DateTime::FromBinary(bits);
    } else if constexpr (std::is_same_v<T, bool>) {
        return bits != 0;
    } else {
        T value;
        std::memcpy(&value, &bits, sizeof(T));  // little-endian: the low bytes come first
        return value;
    }
}

}  // namespace sawdust::nrbf
