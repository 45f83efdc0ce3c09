#pragma once

#include <cstdint>

namespace engine {

// FNV-1a over whole words: a number that differs, all but surely, whenever the words do.
inline constexpr uint64_t kHashStart = 0xcbf29ce484222325ULL;

inline void Mix(uint64_t& hash, uint64_t word) {
    hash = (hash ^ word) * 0x100000001b3ULL;
}

}  // namespace engine
