#include <algorithm>
#include <cmath>
#include <limits>

#include "core/economy/utils.h"
#include "platform/numbers.h"

// Where a price is worked out in float, that rounding is part of the price: do not widen it.
namespace Pawlind::Utils {

using platform::BigInt;

namespace {

// Far above any level in play; it keeps a damaged save from asking for a number of a billion digits.
constexpr int kHighestLevel = 500;

int Bounded(int level) {
    return std::clamp(level, 0, kHighestLevel);
}

// The power in double, rounded once, is the same on every machine; powf need not be.
float Power(float base, int exponent) {
    const double power = std::pow(static_cast<double>(base), exponent);
    return static_cast<float>(std::min<double>(power, std::numeric_limits<float>::max()));
}

BigInt Price(float value) {
    return BigInt::FromDouble(std::min(value, std::numeric_limits<float>::max()));
}

}  // namespace

BigInt GetDameByLevel(int lv) {
    return BigInt::Pow(2, Bounded(lv) + 1) - 2;
}

BigInt GetDameByLevelAndAscend(int lv) {
    return GetDameByLevel(lv) * (BigInt(100) + GetTotalAscend()) / 100;
}

BigInt GetHPEnemy(int lv) {
    return GetDameByLevel(lv) * (lv % 10 % 3 == 0 ? 960 : 600);
}

BigInt PriceOfBeast(int lv) {
    return GetDameByLevel(lv) * (256 * Bounded(lv));
}

int GetDPSAscend(int level) {
    level = Bounded(level);
    return platform::RoundToInt(Power(1.01f, level) * static_cast<float>(3 * level));
}

BigInt PriceUpgradeBeast(int lv) {
    double price = 16384;
    for (int step = 0; step < Bounded(lv); ++step) price *= 1 / Power(1.2f, step) + 2.8f;
    return BigInt::FromDouble(price);
}

BigInt PriceUpgradeSpam(int lv) {
    const int steps = Bounded(lv) - 1;
    float price = 4096;
    for (int step = 0; step < steps; ++step) price *= 2.8f + 1.2f / static_cast<float>(steps);
    return Price(price);
}

BigInt PriceUpgradeDoubleSpawn(int level) {
    return Price(Power(2.5f, Bounded(level)) * 8192);
}

BigInt PriceUpgradeLevelMerge(int level) {
    return Price(Power(10, Bounded(level)) * 1e13f);
}

std::vector<int> ArrayPower2(int number) {
    std::vector<int> exponents;
    while (number > 0) {
        int exponent = 0;
        while (Power(2, exponent + 1) < static_cast<float>(number)) ++exponent;
        exponents.push_back(exponent);
        number -= 1 << exponent;
    }
    return exponents;
}

}  // namespace Pawlind::Utils
