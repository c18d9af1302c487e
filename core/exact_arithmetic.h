#pragma once
// Products and quotients of doubles rounded to nearest (ties to even) by
// integer arithmetic, so that the result is the same whatever rounding mode
// the floating-point environment is in.
//
// Exact for finite operands and results in the normal range, which covers
// every resistance the calculator makes (0.1 to 999 megohms) and every
// division the formatter does (values from 1000 up to its limit of 1e45).
// Zeros, infinities, NaNs and subnormal operands fall back to the hardware
// operation.

namespace vantorel {

double MultiplyNearest(double a, double b);
double DivideNearest(double a, double b);

}  // namespace vantorel
