// Statistics for the tests that cannot script their draws: a chi-square
// goodness-of-fit test against a uniform distribution.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The chi-square statistic of observed counts against equal expected counts.
double Chi_Square_Uniform(const std::vector<int64_t>& counts);

// The probability that a chi-square variable with the given degrees of
// freedom is at least the statistic: the regularized upper incomplete gamma
// function Q(df / 2, statistic / 2).
double Chi_Square_Tail(std::size_t degrees_of_freedom, double statistic);

// Every statistical test of the project asserts that its tail probability is
// above this bound. With uniform draws a single test falls below it once in
// ten million runs, so even the few dozen such tests of one run fail together
// less than once in a million runs of a correct program. A real bias still
// shows: with 20,000 expected draws per character, one character 10 % too
// common adds about 200 to the statistic, which puts the tail probability
// of a 75-character set near 1e-20.
inline constexpr double Statistical_Failure_Bound = 1e-7;
