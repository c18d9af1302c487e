// The value reader on any text. Properties:
// - a value read, written exactly (OhmsText) and read again, is the same value;
// - a refusal is one sentence that echoes nothing a terminal would act on:
//   no control or format character, nothing that is not UTF-8;
// - the text shown in a message (ShownWord) is such a text as well.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/code/decimal.h"
#include "core/code/typed_value.h"
#include "core/messages/shown_text.h"
#include "fuzz_check.h"

namespace {

using namespace vantorel;

bool SafeToEcho(std::string_view text) {
  while (!text.empty()) {
    const TCharacter c = FirstCharacter(text);
    if (c.Length == 0 || MustEscape(c.Point)) return false;
    text.remove_prefix(c.Length);
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const TValueReading reading = ReadValue(text);
  FuzzCheck(reading.Value.has_value() == reading.Error.empty(), "value and error: %s",
            reading.Error.c_str());
  FuzzCheck(SafeToEcho(reading.Error), "the refusal echoes raw text: %s", reading.Error.c_str());
  FuzzCheck(SafeToEcho(ShownWord(text)), "ShownWord lets raw text through: %s",
            ShownWord(text).c_str());
  if (reading.Value) {
    const std::string written = OhmsText(*reading.Value);
    const TValueReading again = ReadValue(written);
    FuzzCheck(again.Value && *again.Value == *reading.Value, "%s read back as %s", written.c_str(),
              again.Value ? OhmsText(*again.Value).c_str() : again.Error.c_str());
  }
  return 0;
}
