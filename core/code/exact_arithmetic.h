#pragma once
// Products and quotients of doubles, and their decimal digits, rounded to
// nearest (ties to even) by integer arithmetic, so that the result is the
// same whatever rounding mode the floating-point environment is in.
//
// Exact for finite operands and results in the normal range, which covers
// every resistance the calculator makes (0.1 to 999 megohms) and every
// division the formatter does (values from 1000 up to its limit of 1e45).
// Zeros, infinities, NaNs and subnormal operands fall back to the hardware
// operation.

#include <cstdint>

namespace vantorel {

double MultiplyNearest(double a, double b);
double DivideNearest(double a, double b);

// The power of ten of |x|'s first digit: 2 for 162 and for 999.9, -1 for
// 0.5. For a normal x whose magnitude is below 2^127.
int DecimalExponent(double x);
// |x| * 10^power rounded to a whole number, ties to even, from the exact
// binary value: (7.42645, 4) is 74264, since that double is
// 7.42644999999999999573... For a normal or zero x and a power from -38 to
// 22 whose result is below 2^64; 0 for a result below one half.
std::uint64_t NearestScaled(double x, int power);

}  // namespace vantorel
