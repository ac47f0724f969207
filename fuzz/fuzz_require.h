#pragma once

#include <cstdlib>

// What a fuzz target holds of every input: a broken rule ends the run, and libFuzzer keeps the
// input that broke it.
inline void Require(bool condition) {
    if (!condition) std::abort();
}
