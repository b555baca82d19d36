// Prints the draws of `seed 11` that the random-source test knows, so the browser build's can be
// held to the desktop's: the same seed must mean the same draws on every platform.
#include <cstdio>

#include "platform/random.h"

int main() {
    sawdust::SeededRandom random(11);
    for (int i = 0; i < 8; ++i) std::printf("%d ", random.Range(0, 21));
    for (int i = 0; i < 4; ++i) std::printf("%d ", random.Range(1, 1001));
    for (int i = 0; i < 2; ++i) std::printf("%d ", random.Range(-2'000'000'000, 2'000'000'000));
    for (int i = 0; i < 3; ++i) std::printf("%.9g ", static_cast<double>(random.Range(0.0f, 1.0f)));
    std::printf("\n");
    return 0;
}
