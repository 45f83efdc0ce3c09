/*
 * Produces a repeatable stream of 64-bit numbers and derives ints, floats and ids from it. Every
 * draw goes through Next, so adding, dropping or reordering draws changes all that follow for that
 * seed. The free functions share the current Host's stream.
 */
#include "platform/random.h"

#include <fmt/core.h>

#include <bit>

#include "platform/host.h"

namespace platform {

// The seed is spread over the state with SplitMix64, and the stream is xoshiro256**. The standard
// library's distributions are avoided because their results differ between implementations.
Random::Random(std::uint64_t seed) {
    // The mixing is one-to-one and the four inputs differ, so at most one word is zero. A state of
    // four zeros would yield zeros forever.
    for (std::uint64_t& word : _state) {
        seed += 0x9E3779B97F4A7C15;
        word = (seed ^ (seed >> 30)) * 0xBF58476D1CE4E5B9;
        word = (word ^ (word >> 27)) * 0x94D049BB133111EB;
        word ^= word >> 31;
    }
}

std::uint64_t Random::Next() {
    const std::uint64_t result = std::rotl(_state[1] * 5, 7) * 9;
    // Taken before _state[1] changes below; the order of these lines defines the stream.
    const std::uint64_t shifted = _state[1] << 17;
    _state[2] ^= _state[0];
    _state[3] ^= _state[1];
    _state[1] ^= _state[2];
    _state[0] ^= _state[3];
    _state[2] ^= shifted;
    _state[3] = std::rotl(_state[3], 45);
    return result;
}

int Random::Int(int min, int maxExclusive) {
    // An empty range draws nothing, so the stream does not advance.
    if (maxExclusive <= min) return min;
    // Widened first, since the span of two ints may not fit an int. For Int(-2, 3) the span is 5,
    // the remainder 0 to 4, and the result -2 to 2.
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // The 24 bits left fit a float exactly, so the largest result is 1 - 2^-24 and never rounds up
    // to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

std::string Random::Guid() {
    // Two statements fix the order of the draws, which function arguments would not.
    const std::uint64_t high = Next();
    const std::uint64_t low = Next();
    // The fourth group is 0x8000 plus 14 random bits, so it begins with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFF, 0x8000 | (low >> 50), low & 0xFFFFFFFFFFFF);
}

Random& SharedRandom() {
    return Host::Current().GetRandom();
}

int RandomInt(int min, int maxExclusive) {
    return SharedRandom().Int(min, maxExclusive);
}

float RandomFloat(float min, float max) {
    return SharedRandom().Float(min, max);
}

std::string RandomGuid() {
    return SharedRandom().Guid();
}

}  // namespace platform
