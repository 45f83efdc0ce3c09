#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace platform {

// A stream of random numbers that is the same for the same seed on every machine. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);

    std::uint64_t Next();
    // From min up to but not including maxExclusive; min when that range is empty.
    int Int(int min, int maxExclusive);
    // Between the two bounds, given in either order.
    float Float(float min, float max);
    // From 0 up to but not including 1.
    float Value();
    // 36 lower-case characters: "xxxxxxxx-xxxx-4xxx-xxxx-xxxxxxxxxxxx".
    std::string Guid();

    template <class List>
    void Shuffle(List& list) {
        using std::swap;
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
            if (int other = Int(0, i + 1); other != i) swap(list[i], list[other]);
        }
    }

private:
    std::array<std::uint64_t, 4> _state{};
};

// The current Host's stream, which the functions below draw from.
Random& SharedRandom();

int RandomInt(int min, int maxExclusive);
float RandomFloat(float min, float max);
std::string RandomGuid();

template <class List>
void Shuffle(List& list) {
    SharedRandom().Shuffle(list);
}

}  // namespace platform
