/*
 * Implements the shared entropy helpers: Log2 feeds Bits_Of_Choice, whose per-item bits go to
 * Count_For_Target for sizing, or to Add and Times for running totals that Reached compares with
 * the target; every stored result passes through Checked.
 */
#include "entropy.hpp"

#include <cmath>

#include "internal_error.hpp"

namespace entropy {

float Checked(float value) {
    VYR_CHECK(std::isfinite(value), Invalid_Data);
    return value;
}

float Log2(float x) {
    return Checked(static_cast<float>(std::log(static_cast<long double>(x)) / std::log(2.0L)));
}

float Bits_Of_Choice(int32_t n) {
    if (n <= 0) VYR_RAISE(Explicit_Raise);
    if (n == 1) return 0.0f;
    return Log2(static_cast<float>(n));
}

int32_t Count_For_Target(int32_t target, long double bits) {
    const float quotient = Checked(static_cast<float>(static_cast<long double>(target) / bits));
    // With 62 characters at 160 bits the quotient is about 26.87, so the count is 27.
    const float count = std::ceil(quotient);
    // 2147483648.0f is exactly 2**31, so the strict bound keeps the cast within int32_t.
    VYR_CHECK(count >= 1.0f && count < 2147483648.0f, Range);
    return static_cast<int32_t>(count);
}

bool Reached(float total, int32_t target) {
    return static_cast<double>(total) >= static_cast<double>(target);
}

float Add(float total, float bits) {
    return Checked(static_cast<float>(static_cast<long double>(total) + bits));
}

float Times(int32_t count, float bits) {
    return Checked(static_cast<float>(static_cast<long double>(count) * bits));
}

}  // namespace entropy
