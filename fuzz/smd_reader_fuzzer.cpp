// The SMD reader on any text. Properties:
// - a marking read gives a value that some marking shows (mark what was
//   read), and every marking of that value reads back as the value;
// - a marking is read as zero ohms exactly when it is read as a zero-ohm link;
// - a refusal never echoes more than one printable ASCII character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/code/decimal.h"
#include "core/code/smd_marking.h"
#include "fuzz_check.h"

using namespace vantorel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TSmdReading reading = ReadSmdMarking(text);
  FuzzCheck(reading.Ohms.has_value() == reading.Error.empty(), "value and error: %s",
            reading.Error.c_str());
  for (const char c : reading.Error) {
    FuzzCheck(static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F,
              "the refusal holds byte %02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
  }
  if (!reading.Ohms) return 0;
  FuzzCheck((*reading.Ohms == TDecimal{}) == (reading.Kind == TSmdKind::ZeroOhm),
            "%s read as %s, a %s marking", std::string(text).c_str(),
            OhmsText(*reading.Ohms).c_str(), std::string(SmdKindName(reading.Kind)).c_str());
  const std::vector<TSmdMarkings> kinds = SmdMarkingsFor(*reading.Ohms);
  FuzzCheck(!kinds.empty(), "no marking shows %s, read from a marking",
            OhmsText(*reading.Ohms).c_str());
  for (const TSmdMarkings& kind : kinds) {
    for (const std::string& marking : kind.Markings) {
      const TSmdReading again = ReadSmdMarking(marking);
      FuzzCheck(again.Ohms && *again.Ohms == *reading.Ohms, "%s marks %s but reads as %s",
                marking.c_str(), OhmsText(*reading.Ohms).c_str(),
                again.Ohms ? OhmsText(*again.Ohms).c_str() : again.Error.c_str());
    }
  }
  return 0;
}
