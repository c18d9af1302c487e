#pragma once
// decode with bands that are not certain: sets of colours (red|brown), ? for
// a band that cannot be read, --either-end and --measured. It lists every
// reading the bands allow, most plausible first (core/code/uncertain_reading.h).

#include <string>

namespace vantorel::cli {

struct TCommandLine;

// Whether decode's line asks for the readings rather than one code.
bool IsUncertainDecode(const TCommandLine& line);
// The readings as text, or with --json as one object.
std::string DecodeUncertain(const TCommandLine& line);

}  // namespace vantorel::cli
