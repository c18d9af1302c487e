#include "ui/spoken.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <system_error>

#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/code/resistance_text.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

// The codes of IEC 60757, by colour row, shown where a colour's name does
// not fit (the colour-names view beside the result box).
constexpr std::array<TInContext, kColourRowCount> kColourCodes{
    // TRANSLATORS: the two-letter codes of the colours, in the colour-names
    // view where a colour's name does not fit: IEC 60757 writes them so in
    // every language, so keep them unless the language's standard has its own.
    MarkedC("a colour's two-letter code", "BK"), MarkedC("a colour's two-letter code", "BN"),
    MarkedC("a colour's two-letter code", "RD"), MarkedC("a colour's two-letter code", "OG"),
    MarkedC("a colour's two-letter code", "YE"), MarkedC("a colour's two-letter code", "GN"),
    MarkedC("a colour's two-letter code", "BU"), MarkedC("a colour's two-letter code", "VT"),
    MarkedC("a colour's two-letter code", "GY"), MarkedC("a colour's two-letter code", "WH"),
    MarkedC("a colour's two-letter code", "GD"), MarkedC("a colour's two-letter code", "SR")};

// By the unit letter FormatOhms writes: the value as a screen reader says
// it, counted for a whole number, and for a number with a decimal fraction
// (which no count stands for: "1.5" is "one" in French and "other" in
// English).
struct TUnitWords {
  char Letter;
  TCounted Whole;
  TInContext Fraction;
};
// Each unit: its words for a whole number ("162") and for one with a
// decimal fraction ("4.7", spoken with the language's decimal sign).
constexpr std::array<TUnitWords, 4> kUnitWords{{
    {'\0',
     // TRANSLATORS: spoken: {1} a whole number ("162").
     MarkedN("{1} ohm", "{1} ohms"),
     // TRANSLATORS: spoken: {1} a number with a decimal fraction ("4.7").
     MarkedC("a number with a decimal fraction", "{1} ohms")},
    {'K',
     // TRANSLATORS: spoken: {1} a whole number ("162").
     MarkedN("{1} kilohm", "{1} kilohms"),
     // TRANSLATORS: spoken: {1} a number with a decimal fraction ("4.7").
     MarkedC("a number with a decimal fraction", "{1} kilohms")},
    {'M',
     // TRANSLATORS: spoken: {1} a whole number ("162").
     MarkedN("{1} megohm", "{1} megohms"),
     // TRANSLATORS: spoken: {1} a number with a decimal fraction ("4.7").
     MarkedC("a number with a decimal fraction", "{1} megohms")},
    {'G',
     // TRANSLATORS: spoken: {1} a whole number ("162").
     MarkedN("{1} gigohm", "{1} gigohms"),
     // TRANSLATORS: spoken: {1} a number with a decimal fraction ("4.7").
     MarkedC("a number with a decimal fraction", "{1} gigohms")},
}};

// "4.7" with the language's decimal sign.
std::string SpokenNumber(std::string_view number) {
  const std::size_t point = number.find('.');
  if (point == std::string_view::npos) return std::string(number);
  // TRANSLATORS: a number with a decimal fraction, as a screen reader
  // reads it: the whole part, the decimal sign, the fraction.
  return Fill(Tr("{1}.{2}"), {number.substr(0, point), number.substr(point + 1)});
}

// A whole number's count for its plural form; one past the largest count
// for a number too long (its forms are those of a large number either way).
unsigned long WholeCount(std::string_view digits) {
  unsigned long count = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), count);
  return error == std::errc{} && end == digits.end() ? count : 1000000UL;
}

std::string PrintedName(int row) { return Tr(std::string(ColourName(row)).c_str()); }

// "plus or minus 5 percent", counted as its number is: a whole number, or
// one with a decimal fraction.
std::string PlusOrMinus(std::string_view percent) {
  const char* const pattern =
      percent.find('.') != std::string_view::npos
          // TRANSLATORS: spoken: a tolerance, {1} a percentage with a decimal fraction ("0.25").
          ? TrC("a number with a decimal fraction", "plus or minus {1} percent")
          // TRANSLATORS: spoken: a tolerance, {1} a whole percentage ("5").
          : TrN("plus or minus {1} percent", "plus or minus {1} percent", WholeCount(percent));
  return Fill(pattern, {SpokenNumber(percent)});
}

}  // namespace

std::string SpokenMeaning(TBandKind kind, int row) {
  switch (kind) {
    case TBandKind::MultiplierBand: {
      // The factor as the meaning writes it, after its sign.
      std::string meaning = MultiplierMeaning(row);
      const std::string sign = std::string(kMultiplicationSign) + " ";
      if (meaning.rfind(sign, 0) != 0) return meaning;
      // TRANSLATORS: spoken: a multiplier band's meaning, {1} its factor ("1K", "0.1").
      return Fill(Tr("times {1}"), {SpokenNumber(std::string_view(meaning).substr(sign.size()))});
    }
    case TBandKind::ToleranceBand:
      if (const auto tolerance = RowTolerance(row)) return PlusOrMinus(*tolerance);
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
  const char* const pattern = number.find('.') != std::string_view::npos
                                  ? TrC(words.Fraction)
                                  : TrN(words.Whole, WholeCount(number));
  const std::string value = Fill(pattern, {SpokenNumber(number)});
  // TRANSLATORS: spoken: the result, {1} the value in words ("162 kilohms"), {2} its tolerance
  // in words ("plus or minus 1 percent").
  return Fill(TrC("a spoken result", "{1}, {2}"), {value, PlusOrMinus(toleranceText)});
}

std::string ColourWord(int row) { return PrintedName(row); }

std::string ColourCode(int row) {
  return IsColourRow(row) ? TrC(kColourCodes[static_cast<std::size_t>(row)]) : std::string();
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
    // TRANSLATORS: spoken for the violet swatch: {1} its colour's name ("violet"), {2} the word the
    // legend prints ("Purple").
    return Fill(Tr("{1} (legend: {2})"),
                // TRANSLATORS: the word the legend prints for violet, which a
                // screen reader says after the colour's name.
                {PrintedName(row), Tr("Purple")});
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
