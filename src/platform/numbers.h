/*
 * Turns numbers into whole ones and does signed arithmetic that stops at the ends of the type
 * instead of overflowing. The int helpers round as double first and then pass through Saturate, so
 * huge values and NaN are handled in one place. The three arithmetic templates take their type
 * from the first operand alone, and the second is converted to it.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

namespace platform {

// Converts to an integer type, stopping at the ends of its range. Fractions are cut off; NaN gives 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
    constexpr To kLowest = std::numeric_limits<To>::min();
    constexpr To kHighest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        // NaN fails both comparisons below and would reach the cast, which is undefined for it.
        if (value != value) return 0;
        if (value <= static_cast<From>(kLowest)) return kLowest;
        // The highest int has no exact float: it becomes 2147483648, one too many. With >= that
        // very value stops here and is not cast.
        if (value >= static_cast<From>(kHighest)) return kHighest;
    } else {
        // A plain < between signed and unsigned would turn -1 into a huge number; cmp_less
        // compares the true values.
        if (std::cmp_less(value, kLowest)) return kLowest;
        if (std::cmp_greater(value, kHighest)) return kHighest;
    }
    return static_cast<To>(value);
}

// The nearest whole number; a half goes to the even neighbour.
template <std::floating_point T>
T RoundHalfEven(T value) {
    // Depends on the default rounding mode, under which 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

inline int RoundToInt(double value) {
    return Saturate<int>(RoundHalfEven(value));
}

inline int FloorToInt(double value) {
    return Saturate<int>(std::floor(value));
}

inline int CeilToInt(double value) {
    return Saturate<int>(std::ceil(value));
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Taking away a positive number can only pass the lowest end, and a negative one only the
    // highest.
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    // A product that overflows has no zero factor, so unequal signs mean it went below the range.
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

}  // namespace platform
