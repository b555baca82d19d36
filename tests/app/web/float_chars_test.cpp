// The browser build formats floats through libfmt; here, on the host, its digits are held to
// std::to_chars's, the desktop's, over edge values and a million random bit patterns.
#include "core/float_chars_fmt.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace sawdust {
namespace {

// The string is built from the start and end pointers because to_chars writes no terminating null.
// With no precision given it yields the shortest digits that read back as the same float.
std::string Std(float value, std::chars_format format) {
    char text[128];
    return {text, std::to_chars(text, text + sizeof text, value, format).ptr};
}

// A failed ASSERT leaves only this function, so the caller's loop goes on to the next value.
void ExpectSame(float value) {
    char text[128];
    ASSERT_EQ(std::string(text, fmt_chars::Scientific(text, sizeof text, value)),
              Std(value, std::chars_format::scientific))
        << value;
    ASSERT_EQ(std::string(text, fmt_chars::Fixed(text, sizeof text, value)),
              Std(value, std::chars_format::fixed))
        << value;
}

TEST(FloatCharsFmt, ShortestDigitsMatchToChars) {
    // 16777216 is 2^24, where floats stop holding every integer: 16777217 already rounds to it.
    const std::vector<float> edges = {0.1f,
                                      4.2f,
                                      12,
                                      100,
                                      1e10f,
                                      123456789.0f,
                                      16777216.0f,
                                      16777217.0f,
                                      1e-7f,
                                      0.001f,
                                      1e15f,
                                      1e-5f,
                                      9.999999e14f,
                                      std::numeric_limits<float>::max(),
                                      std::numeric_limits<float>::min(),
                                      std::numeric_limits<float>::denorm_min(),
                                      -2.5f,
                                      -0.3f};
    for (const float value : edges) ExpectSame(value);
    // A fixed seed gives the same patterns on every run, so a mismatch can be repeated.
    std::mt19937 random(31);
    for (int i = 0; i < 1000000; ++i) {
        // Random bits rather than random values spread the samples over all exponents, denormals
        // included.
        const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
        // Infinities, NaNs and both zeros are left out of the comparison.
        if (!std::isfinite(value) || value == 0) continue;
        ExpectSame(value);
    }
}

TEST(FloatCharsFmt, FixedPlacesMatchToChars) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> exponent(-8, 22);
    for (int i = 0; i < 200000; ++i) {
        // Magnitudes run from 1e-8 to 1e22 with the sign alternating. Small ones such as 1e-8
        // round to zero at 4 places or fewer.
        const double value = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
        // Places run from 0 to 4. As 2 and 5 share no factor, both signs meet each number of
        // places.
        const int places = i % 5;
        char want[400];
        char got[400];
        const std::string expected(
            want,
            std::to_chars(want, want + sizeof want, value, std::chars_format::fixed, places).ptr);
        ASSERT_EQ(std::string(got, fmt_chars::Fixed(got, sizeof got, value, places)), expected)
            << value << " to " << places;
    }
}

}  // namespace
}  // namespace sawdust
