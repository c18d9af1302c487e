#pragma once
// decode, encode, series and smd, each from its arguments to the text it
// prints. A verb that cannot answer throws TUsageError with the one
// line that names the trouble; it prints nothing then.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vantorel::cli {

// The message is the line without the program's name: "unknown colour
// 'bleu' in band 2; did you mean 'blue'?".
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class TOutput { Text, Json };

struct TDecodeArguments {
  std::vector<std::string> Colours;
  TOutput Output = TOutput::Text;
};

struct TEncodeArguments {
  std::string Value;
  std::optional<std::string> Bands;      // "3" to "6"
  std::optional<std::string> Tolerance;  // "5", "0.25%"
  std::optional<std::string> Tempco;     // "100"
  TOutput Output = TOutput::Text;
  bool Smd = false;  // the SMD markings instead of the colours
};

struct TSeriesArguments {
  std::string Value;
  TOutput Output = TOutput::Text;
};

// Each returns what goes to standard output, ending in a newline.
std::string Decode(const TDecodeArguments& arguments);
std::string Encode(const TEncodeArguments& arguments);
std::string Series(const TSeriesArguments& arguments);

struct TSmdArguments {
  std::string Marking;
  TOutput Output = TOutput::Text;
};

std::string Smd(const TSmdArguments& arguments);

}  // namespace vantorel::cli
