#include "persistence/save_domain.h"

#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/diagnostics.h"

namespace sawdust {
namespace {

// Members whose negative values mean something: an index that may be "none", a slot loadout,
// and a counter nothing reads.
constexpr std::string_view kSigned[] = {"saveCount", "researchObject", "enhancementLoadout"};

// Lifetime totals only grow: every finite float at or above zero is one, and a ceiling would
// take ranks away from a player whose totals passed it.
constexpr std::string_view kTotals[] = {"totalExp",          "totalCrafted",     "totalCraftCycles",
                                        "totalTimeSkipped",  "totalLuckyCrafts", "totalConsumed",
                                        "totalContributions"};

// Values packed as decimal digits, which use their type's whole range: a loadout with its first
// slot on is above the ceiling of counts.
constexpr std::string_view kPacked[] = {"enhancementLoadout"};

bool Listed(std::string_view name, std::span<const std::string_view> list) {
    for (std::string_view s : list) {
        if (s == name) return true;
    }
    return false;
}

// Far above anything play reaches, far enough below the types' ends that play cannot overflow
// from there.
template <class T>
constexpr T kCeiling = std::is_floating_point_v<T> ? static_cast<T>(1e15)
                       : sizeof(T) == 8            ? static_cast<T>(int64_t{1} << 62)
                                                   : static_cast<T>(int64_t{1} << 30);

struct Domain {
    bool mayBeNegative = false;
    bool unbounded = false;  // a float total or a packed value: up to the type's largest
};

template <class T>
bool Clamp(T& value, Domain domain) {
    T wanted = value;
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) wanted = 0;
    }
    const T ceiling = domain.unbounded ? std::numeric_limits<T>::max() : kCeiling<T>;
    const T floor = domain.mayBeNegative ? -ceiling : T{0};
    if (wanted < floor) wanted = floor;
    if (wanted > ceiling) wanted = ceiling;
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(value)) {
            value = wanted;
            return true;
        }
    }
    if (wanted == value) return false;
    value = wanted;
    return true;
}

void Report(std::string_view member, int changed) {
    if (changed == 0) return;
    LogDiagnostic("save record: " + std::string(member) + ": " + std::to_string(changed) +
                  (changed == 1 ? " value" : " values") + " out of range, clamped");
}

}  // namespace

int ClampToDomain(SaveState& state) {
    int total = 0;
    for (const SaveMember& member : SaveMembers()) {
        const Domain domain{Listed(member.name, kSigned),
                            Listed(member.name, kTotals) || Listed(member.name, kPacked)};
        int changed = 0;
        std::visit(
            [&](auto pointer) {
                auto& field = state.*pointer;
                using Field = std::remove_cvref_t<decltype(field)>;
                if constexpr (std::is_same_v<Field, bool> || std::is_same_v<Field, DateTime> ||
                              std::is_same_v<Field, SaveStringArray>) {
                    // Booleans and strings are checked by the reader; date-times past the
                    // calendar's end are refused there.
                } else if constexpr (std::is_arithmetic_v<Field>) {
                    changed += Clamp(field, domain) ? 1 : 0;
                } else if constexpr (!std::is_same_v<typename Field::value_type::value_type,
                                                     bool>) {
                    if (field) {
                        for (auto& entry : *field) changed += Clamp(entry, domain) ? 1 : 0;
                    }
                }
            },
            member.pointer);
        Report(member.name, changed);
        total += changed;
    }
    return total;
}

}  // namespace sawdust
