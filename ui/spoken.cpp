#include "ui/spoken.h"

#include <array>

#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/code/resistance_text.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

// The codes of IEC 60757, by colour row.
// TRANSLATORS: two-letter codes of the colours, shown where a colour's name
// does not fit; IEC 60757 writes them so in every language.
constexpr std::array<const char*, kColourRowCount> kColourCodes{
    Marked("BK"), Marked("BN"), Marked("RD"), Marked("OG"), Marked("YE"), Marked("GN"),
    Marked("BU"), Marked("VT"), Marked("GY"), Marked("WH"), Marked("GD"), Marked("SR")};

std::string PrintedName(int row) { return Tr(std::string(ColourName(row)).c_str()); }

}  // namespace

std::string ColourWord(int row) { return PrintedName(row); }

std::string ColourCode(int row) {
  return IsColourRow(row) ? Tr(kColourCodes[static_cast<std::size_t>(row)]) : std::string();
}

int BandNumber(bool fourBand, int slot) {
  int number = 0;
  for (int s = 1; s <= slot; ++s) number += SlotKind(fourBand, s) != TBandKind::NoBand ? 1 : 0;
  return number;
}

std::string SwatchMeaning(TBandKind kind, int row) {
  switch (kind) {
    case TBandKind::FirstDigitBand:
    case TBandKind::DigitBand: return DigitHint(row);
    case TBandKind::MultiplierBand: return MultiplierMeaning(row);
    case TBandKind::ToleranceBand: return ToleranceHint(row);
    case TBandKind::NoBand:
    case TBandKind::TempcoBand: break;
  }
  return {};
}

// The legend says "Purple" (assets/legend_picture.cpp), the code and the
// command line say violet; both words come from the user's catalogue.
std::string SpokenColourName(int row) {
  if (ColourRowByName("purple") == row)
    return Fill(Tr("{1} (legend: {2})"), {PrintedName(row), Tr("Purple")});
  return PrintedName(row);
}

std::string SpokenBands(const std::array<int, kSlotCount>& rows) {
  std::string said;
  for (const int row : rows) {
    if (!IsColourRow(row)) continue;  // the slot a 4-band resistor lacks
    said += (said.empty() ? "" : ", ") + PrintedName(row);
  }
  return said;
}

}  // namespace vantorel
