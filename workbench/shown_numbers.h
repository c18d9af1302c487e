#pragma once
// The numbers of an answer as the results tables show them: a rational
// rounded to a few significant digits, written by the core's text functions
// (OhmsText, DecimalText), with "~" in front when rounding changed it.

#include <gmpxx.h>

#include <QString>

namespace vantorel {

// A positive resistance: 5090.1639... to 7 digits is "~5.090164K", 4700 is "4.7K".
QString ShownOhmsValue(const mpq_class& ohms, int digits);
// A positive number without a unit: 0.66 is "0.66", 2/3 to 5 digits "~0.66667".
QString ShownPlainNumber(const mpq_class& value, int digits);
// A deviation in percent to 3 significant digits, signed: "+0.0417%", "0%".
QString ShownDeviation(const mpq_class& percent);

}  // namespace vantorel
