#pragma once
#include <cstdint>

int Random(int n);            // uniform 0..n-1
void Randomize();             // seed from the clock
void RandSeed(std::uint32_t seed);
