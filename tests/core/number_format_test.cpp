/*
 * Checks FormatFixed in two ways: a table of hand-written texts for ties, negative zeros and a
 * very large number, and 20000 random values compared with snprintf. The random run skips ties,
 * where the two can differ, and expects no minus sign on a result that is all zeros.
 */
#include "core/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace sawdust {
namespace {

TEST(FormatFixed, TiesRoundAwayFromZeroAndNegativeZeroShowsPlain) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 2.5, 0.25 and 1.25 are exact in binary, so they are true ties.
    for (const Case c : {Case{2.5, 0, "3"}, Case{-2.5, 0, "-3"}, Case{0.25, 1, "0.3"},
                         Case{1.25, 1, "1.3"}, Case{-0.04, 1, "0.0"}, Case{-0.0, 0, "0"},
                         Case{1e20, 1, "100000000000000000000.0"}, Case{0.1, 3, "0.100"}}) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
    }
}

// Away from exact ties the digits are the C library's "%.*f", which the game always showed.
TEST(FormatFixed, GivesPrintfsDigits) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> exponent(-8, 22);
    std::uniform_int_distribution<int> decimals(0, 4);
    for (int i = 0; i < 20000; ++i) {
        const double value = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
        const int places = decimals(random);
        const double scaled = value * std::pow(10.0, places);
        if (std::fabs(scaled - std::trunc(scaled)) == 0.5) continue;  // the ties above
        // Values stay near or below 1e22, so some 30 characters are enough.
        char expected[400];
        std::snprintf(expected, sizeof expected, "%.*f", places, value);
        std::string want = expected;
        if (want.find_first_not_of("-0.") == std::string::npos && want[0] == '-') want.erase(0, 1);
        ASSERT_EQ(FormatFixed(value, places), want) << value << " to " << places;
    }
}

}  // namespace
}  // namespace sawdust
