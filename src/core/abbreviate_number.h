#pragma once

#include <array>
#include <string>

namespace sawdust {

// Large numbers as a value with at most one decimal and a suffix: 123456 -> "123.5K".
class AbbreviateNumber {
  public:
    std::string Abbreviate(float number) const { return Format(number, 100'000); }
    std::string AbbreviateSmall(float number) const { return Format(number, 10'000); }
    static int FindFirstDecimal(float value);

    const std::array<const char*, 16> abbreviations{"",   "K",  "M",  "B",  "T",  "AA", "BB", "CC",
                                                    "DD", "EE", "FF", "GG", "HH", "II", "JJ", "KK"};

  private:
    std::string Format(float number, float threshold) const;
};

}  // namespace sawdust
