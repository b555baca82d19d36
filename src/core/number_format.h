#pragma once

#include <string>

namespace sawdust {

// The shortest decimal text that reads back to the same float: 12, 2.4, 0.1, 1E+10.
std::string FormatGeneral(float value);
// Fixed-point with `decimals` digits, halves away from zero as the platform formats them.
std::string FormatFixed(double value, int decimals);
// Nearest integer, halves to the even neighbour.
int RoundToEven(double value);

}  // namespace sawdust
