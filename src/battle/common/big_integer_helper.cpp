/*
 * Turns floats into exact ratios of big integers, so that large values can be scaled without
 * floating-point loss. Fraction does the conversion, and Pow2 and BigMultiplyFloat build on it.
 */
#include "battle/common/big_integer_helper.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace battle::BigIntegerHelper {

using platform::BigInt;

Ratio Fraction(float d) {
    if (d == 0 || !std::isfinite(d)) return {};
    const std::string text = fmt::format("{:.6e}", std::abs(d));  // "1.050000e+00"
    int digits = std::stoi(text.substr(0, 1) + text.substr(2, 6));
    int exponent = std::stoi(text.substr(9)) - 6;
    // 1.05f prints as above, giving digits 1050000 and exponent -6; dropping four zeros leaves 105
    // and -2, so 105 / 100. Zero was turned away earlier, so the loop ends.
    for (; digits % 10 == 0; digits /= 10) ++exponent;
    if (d < 0) digits = -digits;
    if (exponent >= 0) return {BigInt::Pow(10, exponent) * digits, 1};
    return {digits, BigInt::Pow(10, -exponent)};
}

Ratio Pow2(float coso, const BigInt& mu) {
    const Ratio base = Fraction(coso);
    // Far beyond any level that play can reach; a damaged save would otherwise hang the game.
    constexpr int kMaxExponent = 20000;
    const int exponent = std::min(mu.Abs().ToInt(), kMaxExponent);
    const BigInt top = BigInt::Pow(base.numerator, exponent);
    const BigInt bottom = BigInt::Pow(base.denominator, exponent);
    // A negative power swaps the two parts; for power 0 both are 1.
    return mu.Sign() > 0 ? Ratio{top, bottom} : Ratio{bottom, top};
}

BigInt BigMultiplyFloat(const BigInt& bi, float f) {
    return f == 1 ? bi : Fraction(f).Of(bi);
}

float Share(const BigInt& value, const BigInt& full) {
    constexpr int kSteps = 10000;
    if (full <= 0) return 0;
    // One of 3 gives 3333 steps, so 0.3333.
    return static_cast<float>(std::clamp((value * kSteps / full).ToInt(), 0, kSteps)) / kSteps;
}

}  // namespace battle::BigIntegerHelper
