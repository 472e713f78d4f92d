// Entropy arithmetic shared by the generators.
//
// Every entropy is a 32-bit float. Each expression is evaluated in long double
// (a 64-bit significand on x86-64) and rounded once to float where its value
// is stored, and every stored value is checked to be finite.
#pragma once

#include <cstdint>

namespace entropy {

// Checks that a stored value is finite ("invalid data" otherwise) and returns it.
float Checked(float value);

// log2 of a positive value: the natural logarithm of X over that of 2, both in
// long double, the quotient rounded once to float.
float Log2(float x);

// The bits of one uniform choice among N equally likely items. N = 1 gives
// exactly 0.0; N = 0 is an internal error ("explicit raise").
float Bits_Of_Choice(int32_t n);

// The count that reaches a target: the ceiling of Target / Bits, where the
// quotient is rounded to float before the ceiling is taken. Bits enters
// exactly, so a group size times a float goes in unrounded. The ceiling must
// lie from 1 to 2**31 - 1 ("range check failed").
int32_t Count_For_Target(int32_t target, long double bits);

// Whether a credited total has reached a whole-number target, the two
// compared exactly: both are exact in double, whereas comparing in float
// would round a target above 2**24 first.
bool Reached(float total, int32_t target);

// Sum and product rounded once to float and checked.
float Add(float total, float bits);
float Times(int32_t count, float bits);

}  // namespace entropy
