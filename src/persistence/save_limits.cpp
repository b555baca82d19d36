/*
 * Checks a record's array lengths before it is written, by visiting the entries of the member
 * table with their typed pointers and stopping at the first array that is too long.
 */
#include "persistence/save_limits.h"

#include <string>
#include <type_traits>
#include <variant>

namespace sawdust {

std::optional<SaveError> CheckSaveLimits(const SaveState& state) {
    for (const SaveMember& member : SaveMembers()) {
        std::optional<SaveError> error;
        std::visit(
            [&](auto pointer) {
                const auto& field = state.*pointer;
                using Field = std::remove_cvref_t<decltype(field)>;
                // A date-time past the limit is written as the limit, so only arrays can fail.
                if constexpr (!std::is_arithmetic_v<Field> && !std::is_same_v<Field, DateTime>) {
                    // An absent array has no size and passes; 65536 entries pass and 65537 fail.
                    if (field && field->size() > static_cast<size_t>(kMaxSaveArrayLength)) {
                        error = SaveError{SaveError::Kind::Format,
                                          std::string(member.name) + ": array of " +
                                              std::to_string(field->size()) +
                                              " entries exceeds the limit of " +
                                              std::to_string(kMaxSaveArrayLength),
                                          std::nullopt};
                    }
                }
            },
            member.pointer);
        // A return inside the visitor would only leave the lambda, so the error comes out through
        // the captured variable.
        if (error) return error;
    }
    return std::nullopt;
}

}  // namespace sawdust
