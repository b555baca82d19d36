#include "core/abbreviate_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number_format.h"

namespace sawdust {

int AbbreviateNumber::FindFirstDecimal(float value) {
    return static_cast<int>((value - std::trunc(value)) * 10);
}

std::string AbbreviateNumber::Format(float number, float threshold) const {
    if (std::isnan(number) || number < threshold) return FormatFixed(number, 0);
    // Overflowed sums show as the largest float rather than reaching an undefined cast.
    number = std::min(number, std::numeric_limits<float>::max());
    // In double: the float logarithm rounds up to the next power just below it (999999.94).
    const int k = static_cast<int>(std::trunc(std::log10(static_cast<double>(number)))) / 3;
    const size_t index = std::min<size_t>(static_cast<size_t>(k), abbreviations.size() - 1);
    const float v = static_cast<float>(number / std::pow(1000.0, static_cast<double>(index)));
    const int decimals = FindFirstDecimal(v) != 0 ? 1 : 0;
    return FormatFixed(v, decimals) + abbreviations[index];
}

}  // namespace sawdust
