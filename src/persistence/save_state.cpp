/*
 * Supplies lookup of record members by stream name and a bitwise comparison of two records.
 * BitIdentical walks the member table and lets overload resolution pick the SameBits that fits
 * each field, going down through optional and vector to single values.
 */
#include "persistence/save_state.h"

#include <cstring>
#include <unordered_map>

namespace sawdust {
namespace {

bool SameBits(const DateTime& a, const DateTime& b) {
    return a.ToBinary() == b.ToBinary();
}
bool SameBits(const std::vector<bool>& a, const std::vector<bool>& b) {
    return a == b;
}
bool SameBits(const std::string& a, const std::string& b) {
    return a == b;
}
// Declared ahead so that the vector overload finds it for string entries; the memcmp overload
// would otherwise take them and compare the objects' own bytes.
template <class T>
bool SameBits(const std::optional<T>& a, const std::optional<T>& b);

template <class T>
bool SameBits(const T& a, const T& b) {
    // Only fits types without padding or pointers, such as the numbers in the record; strings and
    // dates have overloads above.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!SameBits(a[i], b[i])) return false;
    }
    return true;
}

template <class T>
bool SameBits(const std::optional<T>& a, const std::optional<T>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || SameBits(*a, *b);
}

}  // namespace

const std::array<SaveMember, kSaveMemberCount>& SaveMembers() {
    return kSaveMemberTable;
}

std::optional<size_t> FindSaveMember(std::string_view name) {
    // Built once, on the first call; the keys are views of the table's string literals, which last
    // as long as the program.
    static const std::unordered_map<std::string_view, size_t> kIndex = [] {
        std::unordered_map<std::string_view, size_t> index;
        for (size_t i = 0; i < kSaveMemberTable.size(); ++i)
            index.emplace(kSaveMemberTable[i].name, i);
        return index;
    }();
    const auto found = kIndex.find(name);
    if (found == kIndex.end()) return std::nullopt;
    return found->second;
}

bool BitIdentical(const SaveState& a, const SaveState& b) {
    for (const SaveMember& member : kSaveMemberTable) {
        const bool same = std::visit([&](auto pointer) { return SameBits(a.*pointer, b.*pointer); },
                                     member.pointer);
        if (!same) return false;
    }
    return true;
}

}  // namespace sawdust
