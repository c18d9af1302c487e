#pragma once
// Lets GoogleTest print an exact decimal as "47e-1" in a failure message.

#include <ostream>

#include "core/code/decimal.h"

namespace vantorel {

inline void PrintTo(const TDecimal& value, std::ostream* os) {
  *os << value.Significand << "e" << value.Exponent;
}

}  // namespace vantorel
