#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

// Each NAME_fuzzer.cpp of this folder defines this for its kind of input. It must not crash, throw or hang.
void Fuzz(std::string_view input);

inline void Promise(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", what);
    std::abort();
}
