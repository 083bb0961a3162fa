/*
 * Random numbers from one shared Mersenne Twister seeded with 0, so runs repeat until Randomize or
 * RandSeed reseeds it.
 */
#include "Random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& generator()
{
    static std::mt19937 g(0);
    return g;
}
}  // namespace

int Random(int n)
{
    if (n <= 0)
        return 0;
    // The 32-bit draw times n, shifted right by 32, gives 0..n-1.
    return int((std::uint64_t(generator()()) * std::uint64_t(n)) >> 32);
}

void Randomize()
{
    auto t = std::chrono::system_clock::now().time_since_epoch();
    generator().seed(std::uint32_t(std::chrono::duration_cast<std::chrono::nanoseconds>(t).count()));
}

void RandSeed(std::uint32_t seed)
{
    generator().seed(seed);
}
