#pragma once

#include <fmt/core.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A whole number of any size. Values that fit 64 bits allocate nothing, and copies are cheap.
class BigInt {
public:
    BigInt() = default;
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    BigInt(T value) : _small(static_cast<std::int64_t>(value)) {
        if constexpr (std::unsigned_integral<T> && sizeof(T) == sizeof(_small)) {
            if (_small < 0) *this += Pow(2, 64);
        }
    }

    // Decimal digits with an optional sign; surrounding blanks are allowed.
    static std::optional<BigInt> Parse(std::string_view text);
    // Cuts the fraction off. NaN gives 0, and an infinity counts as the largest double.
    static BigInt FromDouble(double value);
    // A negative exponent gives 0.
    static BigInt Pow(const BigInt& base, int exponent);

    std::string ToString() const;
    // These four stop at the ends of their type's range.
    double ToDouble() const;
    float ToFloat() const;
    int ToInt() const;
    std::int64_t ToInt64() const;

    // -1, 0 or 1.
    int Sign() const;
    bool IsZero() const { return Sign() == 0; }
    BigInt Abs() const { return Sign() < 0 ? -*this : *this; }

    BigInt operator-() const { return BigInt() - *this; }
    friend BigInt operator+(const BigInt& a, const BigInt& b) { return Add(a, b); }
    friend BigInt operator-(const BigInt& a, const BigInt& b) { return Subtract(a, b); }
    friend BigInt operator*(const BigInt& a, const BigInt& b) { return Multiply(a, b); }
    // Division rounds toward zero. Dividing by zero is logged and gives 0.
    friend BigInt operator/(const BigInt& a, const BigInt& b) { return Divide(a, b); }
    friend BigInt operator%(const BigInt& a, const BigInt& b) { return Remainder(a, b); }
    friend bool operator==(const BigInt& a, const BigInt& b) { return Compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) { return Compare(a, b) <=> 0; }

    BigInt& operator+=(const BigInt& other) { return *this = *this + other; }
    BigInt& operator-=(const BigInt& other) { return *this = *this - other; }
    BigInt& operator*=(const BigInt& other) { return *this = *this * other; }
    BigInt& operator/=(const BigInt& other) { return *this = *this / other; }
    BigInt& operator%=(const BigInt& other) { return *this = *this % other; }
    BigInt& operator++() { return *this += 1; }
    BigInt& operator--() { return *this -= 1; }

private:
    struct Large;

    static BigInt Add(const BigInt& a, const BigInt& b);
    static BigInt Subtract(const BigInt& a, const BigInt& b);
    static BigInt Multiply(const BigInt& a, const BigInt& b);
    static BigInt Divide(const BigInt& a, const BigInt& b);
    static BigInt Remainder(const BigInt& a, const BigInt& b);
    static int Compare(const BigInt& a, const BigInt& b);

    std::int64_t _small = 0;
    std::shared_ptr<const Large> _large;  // Set only when the value does not fit _small.
};

std::ostream& operator<<(std::ostream& stream, const BigInt& value);

}  // namespace platform

template <>
struct fmt::formatter<platform::BigInt> : fmt::formatter<fmt::string_view> {
    fmt::format_context::iterator format(const platform::BigInt& value, fmt::format_context& context) const;
};
