#pragma once

#include "platform/big_int.h"

/// Exact arithmetic between big integers and decimal fractions.
namespace battle::BigIntegerHelper {

/// A fraction of two big integers.
struct Ratio {
    platform::BigInt numerator;
    platform::BigInt denominator = 1;

    /// The value times this fraction, cut toward zero once.
    platform::BigInt Of(const platform::BigInt& value) const { return value * numerator / denominator; }
    bool operator==(const Ratio&) const = default;
};

/// The number, rounded to 7 significant digits, over a power of ten: 1.05f is 105 / 100.
Ratio Fraction(float d);
Ratio Pow2(float coso, const platform::BigInt& mu);
platform::BigInt BigMultiplyFloat(const platform::BigInt& bi, float f);
/// How full a bar is, from 0 to 1, however large the numbers. Empty when `full` is not above 0.
float Share(const platform::BigInt& value, const platform::BigInt& full);

}  // namespace battle::BigIntegerHelper
