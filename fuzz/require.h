#pragma once

#include <cstdlib>

// A property the fuzzed code must keep: breaking it is a crash libFuzzer
// records with the input that caused it.
inline void Require(bool condition) {
  if (!condition)
    std::abort();
}
