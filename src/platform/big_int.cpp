/*
 * Arithmetic stays in a 64-bit integer while it can and moves to GMP when a result would overflow.
 * Add, Subtract, Multiply and Divide first try the plain operands, otherwise lift both through
 * Large::Of, compute, and let Large::Wrap bring the result back to the small form if it fits.
 * Comparison and conversion rely on that normal form: a number held as Large lies outside the
 * 64-bit range, so its sign alone places it against a small one.
 */
#include "platform/big_int.h"

#include <fmt/format.h>
#include <gmpxx.h>

#include <algorithm>
#include <cfloat>
#include <ostream>

#include "platform/format.h"
#include "platform/log.h"
#include "platform/numbers.h"

namespace platform {

struct BigInt::Large {
    mpz_class value;

    static mpz_class Of(const BigInt& number) {
        return number._large ? number._large->value : mpz_class(number._small);
    }

    // 2^63 - 1 comes back small, while 2^63 is the first positive value to get a Large. The Large
    // is const because copies of a BigInt share it.
    static BigInt Wrap(mpz_class number) {
        if (number.fits_slong_p()) return number.get_si();
        BigInt result;
        result._large = std::make_shared<const Large>(Large{std::move(number)});
        return result;
    }
};

std::optional<BigInt> BigInt::Parse(std::string_view text) {
    std::string digits = Trim(text);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.erase(0, 1);
    // GMP's string constructor throws on malformed text, so only plain digits may reach it. A
    // second sign, as in "+-5", fails here too.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const BigInt magnitude = Large::Wrap(mpz_class(digits, 10));
    // For "-9223372036854775808" the magnitude needs a Large, but the negation wraps its result
    // and ends up small again.
    return negative ? -magnitude : magnitude;
}

BigInt BigInt::FromDouble(double value) {
    if (std::isnan(value)) return 0;
    // GMP cannot convert an infinity, hence the clamp; the conversion itself truncates, so -2.9
    // gives -2.
    return Large::Wrap(mpz_class(std::clamp(value, -DBL_MAX, DBL_MAX)));
}

BigInt BigInt::Pow(const BigInt& base, int exponent) {
    if (exponent < 0) return 0;
    mpz_class result;
    mpz_pow_ui(result.get_mpz_t(), Large::Of(base).get_mpz_t(), static_cast<unsigned long>(exponent));
    return Large::Wrap(std::move(result));
}

std::string BigInt::ToString() const {
    return _large ? _large->value.get_str(10) : std::to_string(_small);
}

double BigInt::ToDouble() const {
    if (!_large) return static_cast<double>(_small);
    // A double's exponent ends at 1024 bits. GMP truncates instead of rounding up, so a number of
    // exactly 1024 bits still converts to a finite value.
    if (mpz_sizeinbase(_large->value.get_mpz_t(), 2) > DBL_MAX_EXP) return Sign() * DBL_MAX;
    return _large->value.get_d();
}

float BigInt::ToFloat() const {
    return static_cast<float>(std::clamp<double>(ToDouble(), -FLT_MAX, FLT_MAX));
}

int BigInt::ToInt() const {
    return Saturate<int>(ToInt64());
}

std::int64_t BigInt::ToInt64() const {
    if (!_large) return _small;
    return Sign() > 0 ? INT64_MAX : INT64_MIN;
}

int BigInt::Sign() const {
    return _large ? sgn(_large->value) : (_small > 0) - (_small < 0);
}

BigInt BigInt::Add(const BigInt& a, const BigInt& b) {
    std::int64_t sum = 0;
    if (!a._large && !b._large && !__builtin_add_overflow(a._small, b._small, &sum)) return sum;
    return Large::Wrap(Large::Of(a) + Large::Of(b));
}

BigInt BigInt::Subtract(const BigInt& a, const BigInt& b) {
    std::int64_t rest = 0;
    if (!a._large && !b._large && !__builtin_sub_overflow(a._small, b._small, &rest)) return rest;
    return Large::Wrap(Large::Of(a) - Large::Of(b));
}

BigInt BigInt::Multiply(const BigInt& a, const BigInt& b) {
    std::int64_t product = 0;
    if (!a._large && !b._large && !__builtin_mul_overflow(a._small, b._small, &product)) return product;
    return Large::Wrap(Large::Of(a) * Large::Of(b));
}

BigInt BigInt::Divide(const BigInt& a, const BigInt& b) {
    if (b.IsZero()) {
        LogError("{} was divided by zero", a);
        return 0;
    }
    // INT64_MIN / -1 is 2^63, which overflows the plain division, so a divisor of -1 goes through
    // GMP.
    if (!a._large && !b._large && b._small != -1) return a._small / b._small;
    return Large::Wrap(Large::Of(a) / Large::Of(b));
}

BigInt BigInt::Remainder(const BigInt& a, const BigInt& b) {
    // The remainder takes the sign of the dividend: -7 % 2 has quotient -3 and leaves -1. With a
    // zero divisor, Divide does the logging and the result is 0.
    const BigInt quotient = a / b;
    return b.IsZero() ? BigInt() : a - quotient * b;
}

int BigInt::Compare(const BigInt& a, const BigInt& b) {
    if (a._large && b._large) return cmp(a._large->value, b._large->value);
    if (a._large) return a.Sign();
    if (b._large) return -b.Sign();
    return (a._small > b._small) - (a._small < b._small);
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value) {
    return stream << value.ToString();
}

}  // namespace platform

fmt::format_context::iterator fmt::formatter<platform::BigInt>::format(const platform::BigInt& value,
                                                                       fmt::format_context& context) const {
    return fmt::formatter<fmt::string_view>::format(value.ToString(), context);
}
