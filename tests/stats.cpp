/*
 * Computes the chi-square statistic of counts against their mean and its upper tail probability
 * through the regularized incomplete gamma functions. The series is chosen below x = a + 1 and the
 * continued fraction at or above it.
 */
#include "stats.hpp"

#include <cmath>

namespace {

// Q(a, x) by its continued fraction, for x >= a + 1 (modified Lentz).
double Upper_Gamma_Fraction(double a, double x) {
    // Lentz's method clamps d and c to this floor so that no step divides by zero.
    const double tiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 100000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < 1e-15) break;
    }
    // The prefactor e^-x x^a / Gamma(a) is formed in logarithms so that large a or x does not
    // overflow.
    return std::exp(-x + a * std::log(x) - std::lgamma(a)) * h;
}

// P(a, x) by its series, for x < a + 1.
double Lower_Gamma_Series(double a, double x) {
    double sum = 1.0 / a;
    double term = sum;
    for (int n = 1; n < 100000; ++n) {
        term *= x / (a + n);
        sum += term;
        if (std::fabs(term) < std::fabs(sum) * 1e-16) break;
    }
    return sum * std::exp(-x + a * std::log(x) - std::lgamma(a));
}

}  // namespace

double Chi_Square_Uniform(const std::vector<int64_t>& counts) {
    double total = 0;
    for (const int64_t count : counts) total += static_cast<double>(count);
    const double expected = total / static_cast<double>(counts.size());
    double statistic = 0;
    for (const int64_t count : counts) {
        const double difference = static_cast<double>(count) - expected;
        statistic += difference * difference / expected;
    }
    return statistic;
}

double Chi_Square_Tail(std::size_t degrees_of_freedom, double statistic) {
    const double a = static_cast<double>(degrees_of_freedom) / 2.0;
    const double x = statistic / 2.0;
    // A zero statistic gives tail 1 at once, which also keeps log(0) out of the gamma functions.
    if (x <= 0) return 1.0;
    return x < a + 1.0 ? 1.0 - Lower_Gamma_Series(a, x) : Upper_Gamma_Fraction(a, x);
}
