#include "ui/spoken.h"

#include <algorithm>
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

// By the unit letter FormatOhms writes, one and more than one.
struct TUnitWords {
  char Letter;
  const char* One;
  const char* More;
};
constexpr std::array<TUnitWords, 4> kUnitWords{{
    {'\0', Marked("{1} ohm"), Marked("{1} ohms")},
    {'K', Marked("{1} kilohm"), Marked("{1} kilohms")},
    {'M', Marked("{1} megohm"), Marked("{1} megohms")},
    {'G', Marked("{1} gigohm"), Marked("{1} gigohms")},
}};

// "4.7" with the language's decimal sign.
std::string SpokenNumber(std::string_view number) {
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos) return std::string(number);
  // TRANSLATORS: a number with a decimal fraction, as a screen reader
  // reads it: the whole part, the decimal sign, the fraction.
  return Fill(Tr("{1}.{2}"), {number.substr(0, point), number.substr(point + 1)});
}

std::string PrintedName(int row) { return Tr(std::string(ColourName(row)).c_str()); }

}  // namespace

std::string SpokenMeaning(TBandKind kind, int row) {
  switch (kind) {
    case TBandKind::MultiplierBand: {
      // The factor as the meaning writes it, after its sign.
      std::string meaning = MultiplierMeaning(row);
      const std::string sign = std::string(kMultiplicationSign) + " ";
      if (meaning.rfind(sign, 0) != 0) return meaning;
      return Fill(Tr("times {1}"), {SpokenNumber(std::string_view(meaning).substr(sign.size()))});
    }
    case TBandKind::ToleranceBand:
      if (const auto tolerance = RowTolerance(row))
        return Fill(Tr("plus or minus {1} percent"), {SpokenNumber(*tolerance)});
      return {};
    default: return SwatchMeaning(kind, row);
  }
}

std::string SpokenResult(double ohms, std::string_view toleranceText) {
  const std::string written = FormatOhms(ohms);
  std::string_view number = written;
  const char letter = number.empty() ? '\0' : number.back();
  const auto unit = std::find_if(kUnitWords.begin() + 1, kUnitWords.end(),
                                 [&](const TUnitWords& words) { return words.Letter == letter; });
  if (unit != kUnitWords.end()) number.remove_suffix(1);
  if (number.empty() || number.find_first_not_of("0123456789.") != std::string_view::npos)
    return ResultLineText(ohms, toleranceText);  // no number to say
  const TUnitWords& words = unit != kUnitWords.end() ? *unit : kUnitWords.front();
  const char* const pattern = number == "1" ? words.One : words.More;
  const std::string value = Fill(Tr(pattern), {SpokenNumber(number)});
  return Fill(Tr("{1}, plus or minus {2} percent"), {value, SpokenNumber(toleranceText)});
}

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
