/*
 * Converts a save record to JSON text and back, driven both ways by the table SaveMembers(), which
 * pairs each key with a pointer to a SaveState field. Writing visits the table in order, and
 * PutValue picks the JSON form from the field's C++ type at compile time. Reading takes two steps:
 * FloatExactSax first builds a JSON document from the text, stopping at repeated keys and at
 * floats that do not fit, then SaveStateFromJson looks up each key and lets ReadValue convert its
 * value. ReadValue throws FieldError on a bad value, and SaveStateFromJson turns that into a
 * returned SaveError.
 */
#include "app/save_tool/save_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <unordered_set>

#include "persistence/save_limits.h"

namespace sawdust {
namespace {

using Json = nlohmann::json;

// Errors quote the input, which may be huge; they show its start.
std::string Quote(std::string_view text) {
    // The limit counts bytes: a text of 40 comes back whole, one of 41 becomes its first 40
    // followed by "... (41 characters)".
    constexpr size_t kShown = 40;
    if (text.size() <= kShown) return std::string(text);
    return std::string(text.substr(0, kShown)) + "... (" + std::to_string(text.size()) +
           " characters)";
}

template <class T>
constexpr bool kIsFloat = std::is_floating_point_v<T>;

// Tells an optional array from an optional string, which PutValue and ReadValue otherwise see as
// the same kind of wrapper.
template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;

void PutString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: bytes of multi-byte UTF-8 characters
                // would be negative there, pass as control characters and be escaped instead of
                // copied.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

template <class T>
void PutNumber(std::string& out, T value) {
    if constexpr (kIsFloat<T>) {
        // JSON has no literal for non-finite numbers, so they go out as strings, which ReadNumber
        // accepts for float types only.
        if (std::isnan(value)) {
            out += "\"NaN\"";
            return;
        }
        if (std::isinf(value)) {
            out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
            return;
        }
    }
    // Wide enough for the longest shortest-form double (24 characters) and for any 64-bit integer
    // (20), so the result of to_chars needs no error check.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const std::string_view text(buffer, end - buffer);
    out += text;
    // 3 becomes "3.0", while 1e+20 already has its exponent and stays. The point makes the parser
    // report the number through number_float; a bare "-0" would be read as an integer and lose its
    // sign.
    if (kIsFloat<T> && text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// The order of the branches counts: bool is also an arithmetic type, so it must be caught before
// the numbers. What is left after those must be an optional, as the last branches test and
// dereference it.
template <class T>
void PutValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        PutNumber(out, value.ToBinary());
    } else if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        PutString(out, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        PutNumber(out, value);
    } else if (!value) {  // an absent array or entry
        out += "null";
    } else if constexpr (kIsVector<typename T::value_type>) {
        out += '[';
        for (size_t i = 0; i < value->size(); ++i) {
            if (i > 0) out += ", ";
            // The cast gives the recursive call the plain element type; indexing a vector of bool
            // can yield a proxy object that matches none of the branches.
            PutValue(out,
                     static_cast<typename std::decay_t<decltype(*value)>::value_type>((*value)[i]));
        }
        out += ']';
    } else {
        PutValue(out, *value);
    }
}

// Member names of float type, whose numbers are read from their text straight into a float:
// going through a double first rounds twice and can land one bit off.
bool IsFloatMember(std::string_view name) {
    // An unknown name counts as not float here; SaveStateFromJson rejects it later with its own
    // message.
    const auto index = FindSaveMember(name);
    if (!index) return false;
    // Only the type of the pointer is used: the SaveState{} inside decltype is never constructed.
    return std::visit(
        [](auto pointer) {
            using Field = std::remove_cvref_t<decltype(SaveState{}.*pointer)>;
            return std::is_same_v<Field, float> || std::is_same_v<Field, SaveArray<float>>;
        },
        SaveMembers()[*index].pointer);
}

// Builds the document like nlohmann's own parser, except that numbers inside float members are
// converted from their text as floats (and kept exactly in the double the document holds).
class FloatExactSax : public nlohmann::detail::json_sax_dom_parser<Json> {
  public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    // The false turns off exceptions in the base class, so a syntax error is recorded and shows up
    // in is_errored().
    explicit FloatExactSax(Json& document) : Base(document, false) {}

    // The base class methods are not virtual. These versions are called because sax_parse is a
    // template on the handler's type, so it must be given a FloatExactSax pointer, not one to the
    // base.
    bool key(std::string& name) {
        // Depth 1 means a key of the outermost object; keys of nested objects are neither checked
        // for repeats nor change the current member.
        if (depth_ == 1) {
            // The parser would keep the last of two equal keys; a member given twice is a mistake.
            if (!seen_.insert(name).second) {
                error_ = Quote(name) + ": given twice";
                return false;
            }
            inFloatMember_ = IsFloatMember(name);
            currentKey_ = name;
        }
        return Base::key(name);
    }
    bool start_object(std::size_t size) {
        ++depth_;
        return Base::start_object(size);
    }
    bool end_object() {
        --depth_;
        return Base::end_object();
    }
    bool number_float(double value, const std::string& text) {
        if (!inFloatMember_) return Base::number_float(value, text);
        float exact = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), exact);
        // 1e39 fits a double but not a float, so it stops here. Returning false ends the parse,
        // and SaveStateFromJson reports error_ in place of its general message.
        if (ec != std::errc() || end != text.data() + text.size()) {
            error_ = Quote(currentKey_) + ": " + Quote(text) + " is out of range for a float";
            return false;
        }
        return Base::number_float(exact, text);
    }

    const std::string& error() const { return error_; }

  private:
    // Counts open objects only, so arrays leave it unchanged.
    int depth_ = 0;
    // Holds until the next outermost key, and so covers all elements of a float array.
    bool inFloatMember_ = false;
    std::string currentKey_;
    std::string error_;
    std::unordered_set<std::string> seen_;
};

// Carries no member name; SaveStateFromJson adds it where it catches this. It does not derive from
// std::exception, so the handler in main would not catch one that escaped.
struct FieldError {
    std::string message;
};

template <class T>
T ReadNumber(const Json& value) {
    if constexpr (kIsFloat<T>) {
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
            if (text == "Infinity") return std::numeric_limits<T>::infinity();
            if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
            throw FieldError{"\"" + Quote(text) + "\" is not a number"};
        }
        if (!value.is_number()) throw FieldError{"expected a number"};
        const double number = value.get<double>();
        // Checked before the cast, since converting a finite double beyond the float range is
        // undefined behaviour.
        if (std::isfinite(number) && std::abs(number) > std::numeric_limits<T>::max()) {
            throw FieldError{"out of range"};
        }
        return static_cast<T>(number);
    } else {
        if (!value.is_number_integer()) throw FieldError{"expected an integer"};
        if (value.is_number_unsigned()) {
            const auto number = value.get<uint64_t>();
            // Compared as uint64_t so that no value wraps before the test: for a 32-bit signed
            // field 2147483647 passes and 2147483648 is refused.
            if (number > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                throw FieldError{"out of range"};
            }
            return static_cast<T>(number);
        }
        // nlohmann keeps non-negative integers unsigned, so this one is negative.
        const auto number = value.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            throw FieldError{"out of range"};
        } else {
            if (number < std::numeric_limits<T>::min()) throw FieldError{"out of range"};
            return static_cast<T>(number);
        }
    }
}

// Mirrors PutValue branch by branch; a change to the written form of a type needs the same change
// here. T is the field's own type, or an element's type when called for an array.
template <class T>
T ReadValue(const Json& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        const DateTime time = DateTime::FromBinary(ReadNumber<uint64_t>(value));
        // The raw bits are decoded first because the limit applies to the ticks, not to the 64-bit
        // number in the text.
        if (time.ticks > DateTime::kMaxTicks) throw FieldError{"date-time past 9999-12-31"};
        return time;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) throw FieldError{"expected true or false"};
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) throw FieldError{"expected a string"};
        return value.get<std::string>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ReadNumber<T>(value);
    } else {
        // An optional array or string entry.
        if (value.is_null()) return std::nullopt;
        using Inner = typename T::value_type;
        if constexpr (kIsVector<Inner>) {
            if (!value.is_array()) throw FieldError{"expected an array or null"};
            // Tested before any element is converted, so an overlong array costs no further work.
            if (value.size() > static_cast<size_t>(kMaxSaveArrayLength)) {
                throw FieldError{"array of " + std::to_string(value.size()) +
                                 " entries exceeds the limit of " +
                                 std::to_string(kMaxSaveArrayLength)};
            }
            Inner out;
            for (const Json& element : value) {
                // A null element is accepted only where the element type is itself optional; in an
                // array of plain numbers it fails as "expected a number".
                out.push_back(ReadValue<typename Inner::value_type>(element));
            }
            return out;
        } else {
            return ReadValue<Inner>(value);
        }
    }
}

}  // namespace

std::string SaveStateToJson(const SaveState& state) {
    std::string out = "{\n";
    bool first = true;
    for (const SaveMember& member : SaveMembers()) {
        out += first ? "  " : ",\n  ";
        first = false;
        PutString(out, member.name);
        out += ": ";
        std::visit([&](auto pointer) { PutValue(out, state.*pointer); }, member.pointer);
    }
    out += "\n}\n";
    return out;
}

SaveResult<SaveState> SaveStateFromJson(std::string_view text) {
    Json document;
    FloatExactSax sax(document);
    if (!Json::sax_parse(text, &sax) || sax.is_errored()) {
        return SaveError{SaveError::Kind::Format,
                         sax.error().empty() ? "not valid JSON" : sax.error(), std::nullopt};
    }
    // Valid JSON may also be an array or a bare value, which has no keys for the loop below to
    // read.
    if (!document.is_object()) {
        return SaveError{SaveError::Kind::Format, "expected a JSON object", std::nullopt};
    }
    SaveState state;
    // nlohmann's default object keeps its keys sorted, so with several bad members the error names
    // the first by key order, not by position in the text.
    for (auto item = document.begin(); item != document.end(); ++item) {
        // Named, not a structured binding: the lambda below captures them.
        const std::string& key = item.key();
        const Json& value = item.value();
        const auto index = FindSaveMember(key);
        if (!index)
            return SaveError{SaveError::Kind::Format, Quote(key) + ": unknown member",
                             std::nullopt};
        try {
            std::visit(
                [&](auto pointer) {
                    auto& field = state.*pointer;
                    // The field's type selects the conversion, so a new member of a type already
                    // handled needs no code here. If ReadValue throws, the assignment does not
                    // happen and the partly filled state is dropped.
                    field = ReadValue<std::remove_cvref_t<decltype(field)>>(value);
                },
                SaveMembers()[*index].pointer);
        } catch (const FieldError& error) {
            return SaveError{SaveError::Kind::Format, Quote(key) + ": " + error.message,
                             std::nullopt};
        }
    }
    return state;
}

}  // namespace sawdust
