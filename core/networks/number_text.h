// SPDX-License-Identifier: MIT
#pragma once
// Numbers as people read them in an answer, one text per number wherever it
// is shown: vantorel-code writes its answers with these, and the workbench
// shows the same texts in its tables. Exact and rounded numbers, resistances
// with their unit letter, deviations and signed percentages.

#include <gmpxx.h>

#include <string>
#include <string_view>

#include "core/code/decimal.h"

namespace vantorel {

// A rational as exact text: a terminating decimal in plain notation
// ("4700", "0.0125", "-3.5"), else the reduced fraction ("310500/61").
std::string ExactText(const mpq_class& value);

// A positive rational to `digits` significant digits, half away from zero,
// trailing zeros dropped: 3.29999 to 5 digits is "3.3".
std::string RoundedText(const mpq_class& value, int digits);

// What a value shown to people is rounded to: resistances to four
// significant digits, voltages and ratios to five.
inline constexpr int kOhmsDigits = 4;
inline constexpr int kVoltageDigits = 5;

// The mark before a shown value that is rounded, not exact: "~1.667K".
inline constexpr std::string_view kRoundedMark = "~";

// RoundedText, with kRoundedMark in front when the text is not the exact
// value: 85/26 to 5 digits is "~3.2692", 33/10 is "3.3".
std::string ShownNumber(const mpq_class& value, int digits);

// A positive resistance rounded once to kOhmsDigits significant digits,
// trailing zeros dropped, then given the unit letter of the rounded value's
// leading digit as parts are written (G from 10^9 on, M, K, none below 1000),
// with kRoundedMark when not exact: 5000/3 is "~1.667K", 99996/100 is "~1K",
// 47/10000 is "0.0047", 4.7 x 10^14 is "470000G".
std::string ShownOhms(const mpq_class& ohms);

// A deviation in percent as the network verbs show it: hundredths of a
// percent, half away from zero, or below 0.01% two significant digits, so
// only an exact hit is "0%": "+4.17%", "-0.0083%", "+0.00010%" is "+0.0001%".
std::string DeviationText(const mpq_class& percent);

// "+0.43%", "-0.0012%", "0%".
std::string SignedPercentText(const TDecimal& percent);

}  // namespace vantorel
