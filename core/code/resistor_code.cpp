#include "core/code/resistor_code.h"

#include <algorithm>
#include <cstddef>

#include "core/code/code_tables.h"
#include "core/code/colour_names.h"
#include "core/code/resistance_text.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

bool IsBandCount(int bandCount) { return bandCount >= kFewestBands && bandCount <= kMostBands; }

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

}  // namespace

int DigitCount(int bandCount) { return bandCount >= 5 ? 3 : 2; }

TBandKind BandKindAt(int bandCount, int place) {
  if (!IsBandCount(bandCount) || place < 1 || place > bandCount) return TBandKind::NoBand;
  const int digits = DigitCount(bandCount);
  if (place == 1) return TBandKind::FirstDigitBand;
  if (place <= digits) return TBandKind::DigitBand;
  if (place == digits + 1) return TBandKind::MultiplierBand;
  if (place == digits + 2) return TBandKind::ToleranceBand;
  return TBandKind::TempcoBand;
}

std::string_view BandKindName(TBandKind kind) {
  switch (kind) {
    case TBandKind::FirstDigitBand: return Marked("first digit");
    case TBandKind::DigitBand: return Marked("digit");
    case TBandKind::MultiplierBand: return Marked("multiplier");
    case TBandKind::ToleranceBand: return Marked("tolerance");
    case TBandKind::TempcoBand: return Marked("temperature coefficient");
    case TBandKind::NoBand: break;
  }
  return {};
}

std::string BandKindWord(TBandKind kind) {
  switch (kind) {
    // TRANSLATORS: what a band stands for, in "band 1 (first digit) cannot be
    // gold" and in a column's name as the screen reader says it ("band 1,
    // first digit").
    case TBandKind::FirstDigitBand: return TrC("what a band stands for", "first digit");
    // TRANSLATORS: what a band stands for: a digit band but the first
    // ("band 2 (digit) cannot be gold").
    case TBandKind::DigitBand: return TrC("what a band stands for", "digit");
    // TRANSLATORS: what a band stands for ("band 4, multiplier").
    case TBandKind::MultiplierBand: return TrC("what a band stands for", "multiplier");
    // TRANSLATORS: what a band stands for ("band 5, tolerance").
    case TBandKind::ToleranceBand: return TrC("what a band stands for", "tolerance");
    // TRANSLATORS: what a band stands for ("band 6 (temperature
    // coefficient) cannot be gold").
    case TBandKind::TempcoBand: return TrC("what a band stands for", "temperature coefficient");
    case TBandKind::NoBand: break;
  }
  return {};
}

std::vector<int> CodeRows(const TResistorCode& code) {
  // Never more digits than the array holds, whatever an unsound code says.
  const int digits = std::clamp(code.DigitCount, 0, static_cast<int>(code.Digits.size()));
  std::vector<int> rows(code.Digits.begin(), code.Digits.begin() + digits);
  rows.push_back(code.MultiplierRow);
  if (code.ToleranceRow) rows.push_back(*code.ToleranceRow);
  if (code.TempcoRow) rows.push_back(*code.TempcoRow);
  return rows;
}

std::optional<TResistorCode> CodeFromRows(std::span<const int> rows) {
  const int count = static_cast<int>(rows.size());
  if (!IsBandCount(count)) return std::nullopt;
  TResistorCode code;
  code.DigitCount = DigitCount(count);
  for (int i = 0; i < code.DigitCount; ++i) code.Digits[Index(i)] = rows[Index(i)];
  code.MultiplierRow = rows[Index(code.DigitCount)];
  if (count >= 4) code.ToleranceRow = rows[Index(code.DigitCount + 1)];
  if (count == 6) code.TempcoRow = rows[Index(code.DigitCount + 2)];
  return code;
}

std::optional<std::string> CodeProblem(const TResistorCode& code) {
  const int count = code.BandCount();
  if (!IsBandCount(count)) {
    // TRANSLATORS: {1} the count of colours given ("2").
    return Fill(Tr("a colour code has 3 to 6 bands, not {1}"), {std::to_string(count)});
  }
  // The count is right; the mix may not be (3 digits and no tolerance, a
  // coefficient without a tolerance).
  if (code.DigitCount != DigitCount(count) || (code.TempcoRow && !code.ToleranceRow)) {
    // TRANSLATORS: {1} the band count ("4").
    return Fill(Tr("a {1}-band code has no such band"), {std::to_string(count)});
  }
  const std::vector<int> rows = CodeRows(code);
  for (int place = 1; place <= count; ++place) {
    const TBandKind kind = BandKindAt(count, place);
    const int row = rows[Index(place - 1)];
    if (PrintedBandAccepts(kind, row)) continue;
    const std::string_view name = ColourName(row);
    const std::string colour =
        name.empty()
            // TRANSLATORS: a colour the table has no name for, by its row
            // (never seen with the program's own colours): {1} the row ("13").
            ? Fill(TrC("a colour without a name", "row {1}"), {std::to_string(row)})
            : TranslatedColourName(row);
    // TRANSLATORS: {1} the band's number ("4"), {2} what the band is there ("tolerance"), {3} the
    // colour given, as this catalogue names it ("black").
    return Fill(Tr("band {1} ({2}) cannot be {3}"),
                {std::to_string(place), BandKindWord(kind), colour});
  }
  return std::nullopt;
}

TDecimal CodeOhms(const TResistorCode& code) {
  std::int64_t digits = 0;
  for (int i = 0; i < code.DigitCount; ++i) digits = digits * 10 + code.Digits[Index(i)];
  return {digits, PrintedMultiplierPower(code.MultiplierRow).value_or(0)};
}

TDecimal CodeTolerancePercent(const TResistorCode& code) {
  if (!code.ToleranceRow) return kThreeBandTolerancePercent;
  return PrintedTolerancePercent(*code.ToleranceRow).value_or(TDecimal{});
}

std::optional<int> CodeTempco(const TResistorCode& code) {
  if (!code.TempcoRow) return std::nullopt;
  return RowTempco(*code.TempcoRow);
}

std::string CodeText(const TResistorCode& code) {
  std::string text =
      ResultLineText(ToDouble(CodeOhms(code)), DecimalText(CodeTolerancePercent(code)));
  if (const auto tempco = CodeTempco(code)) text += "   " + std::to_string(*tempco) + " ppm/K";
  return text;
}

}  // namespace vantorel
