#pragma once
// Entries the window refuses, one for each message its strip can show: the
// reader's refusals, values no colour code shows (with the longest entries
// the strip takes), zero ohms and the milli warning.

#include <array>

namespace vantorel::test {

inline constexpr std::array kRefusedEntries{
    // What a colour code cannot show, the longest entries included.
    "0",
    "1234",
    "1234567890123456",
    "1G",
    "9999999999999999",
    "0.005",
    "0.00000000000001",
    // What the reader refuses.
    "4.7.7",
    "4.7k7",
    "4k7k",
    "4KM",
    "k",
    "R",
    ".",
    "1234567890.1234567",
    "4m",
    "4,7,7",
    "4.7,7",
};

}  // namespace vantorel::test
