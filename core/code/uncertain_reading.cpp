#include "core/code/uncertain_reading.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "core/code/code_tables.h"
#include "core/code/code_words.h"
#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/messages/translation.h"

namespace vantorel {

namespace {

__extension__ typedef __int128 i128;

// The number of top readings the meter ranges tell apart.
constexpr std::size_t kFewestTop = 2;
constexpr std::size_t kMostTop = 4;

std::string_view WithoutSpaces(std::string_view word) {
  constexpr std::string_view kSpaces = " \t\n\r\v\f";
  const std::size_t first = word.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return word.substr(first, word.find_last_not_of(kSpaces) - first + 1);
}

TBandSet AnyColour() {
  TBandSet rows;
  for (int row = 0; row < kCodeColourRowCount; ++row) rows.push_back(row);
  return rows;
}

// x 10^n as a 128-bit integer, for a result below 10^38.
i128 Scaled(std::int64_t significand, int n) {
  i128 value = significand;
  for (int i = 0; i < n; ++i) value *= 10;
  return value;
}

// -1, 0 or 1 as |m - a| is below, equal to or above |m - b|, in 128 bits
// at the smallest of their exponents: m is a value read (at most 15
// significant digits, 10^-6 to 10^15 ohms) and a and b codes' values (3
// digits, 10^-3 to 10^12 ohms), so each fits below 10^34.
int CompareDistances(const TDecimal& m, const TDecimal& a, const TDecimal& b) {
  const TDecimal x = Normalised(m), y = Normalised(a), z = Normalised(b);
  const int e = std::min({x.Exponent, y.Exponent, z.Exponent});
  const auto at = [e](const TDecimal& v) { return Scaled(v.Significand, v.Exponent - e); };
  const i128 mx = at(x);
  const i128 da = mx > at(y) ? mx - at(y) : at(y) - mx;
  const i128 db = mx > at(z) ? mx - at(z) : at(z) - mx;
  return da < db ? -1 : da > db ? 1 : 0;
}

// ohms x (100 + sign x percent) / 100, exactly.
TDecimal Edge(const TDecimal& ohms, const TDecimal& percent, int sign) {
  const TDecimal t = Normalised(percent);
  const int e = std::min(t.Exponent, 0);
  const auto hundred = static_cast<std::int64_t>(Scaled(100, -e));
  const auto part = static_cast<std::int64_t>(Scaled(t.Significand, t.Exponent - e));
  const TDecimal o = Normalised(ohms);
  return Normalised({o.Significand * (hundred + sign * part), o.Exponent + e - 2});
}

// A place's colours that its band kind takes, with their places in the set.
struct TPlaceChoices {
  std::vector<int> Rows;
  std::vector<std::size_t> SetPlaces;
};

// "band 1 (first digit) cannot be gold|silver"
std::string CannotBe(int count, int place, const TBandSet& set) {
  std::string colours;
  for (const int row : set) colours += (colours.empty() ? "" : "|") + TranslatedColourName(row);
  const std::string kind = BandKindWord(BandKindAt(count, place));
  // TRANSLATORS: {1} the band's number ("1"), {2} what the band is there ("first digit"), {3} the
  // colours given as this catalogue names them, joined by | ("gold|silver").
  return Fill(Tr("band {1} ({2}) cannot be {3}"), {std::to_string(place), kind, colours});
}

// The choices of each place read from one end, or why that end cannot be first.
struct TDirection {
  bool Reversed = false;
  std::vector<TPlaceChoices> Places;
  std::string Problem;
  std::size_t Count() const {
    std::size_t count = Problem.empty() ? 1 : 0;
    for (const TPlaceChoices& place : Places) count *= place.Rows.size();
    return count;
  }
};

TDirection ChoicesOf(const std::vector<TBandSet>& bands, bool reversed) {
  TDirection direction{reversed, {}, {}};
  const int count = static_cast<int>(bands.size());
  for (int place = 1; place <= count; ++place) {
    const TBandSet& set = bands[static_cast<std::size_t>(reversed ? count - place : place - 1)];
    TPlaceChoices choices;
    for (std::size_t i = 0; i < set.size(); ++i) {
      if (!PrintedBandAccepts(BandKindAt(count, place), set[i])) continue;
      choices.Rows.push_back(set[i]);
      choices.SetPlaces.push_back(i);
    }
    if (choices.Rows.empty() && direction.Problem.empty())
      direction.Problem = CannotBe(count, place, set);
    direction.Places.push_back(std::move(choices));
  }
  return direction;
}

TReading ReadingOf(const TDirection& direction, const std::vector<std::size_t>& pick,
                   const std::optional<TDecimal>& measured) {
  std::vector<int> rows;
  TReading reading;
  reading.Reversed = direction.Reversed;
  for (std::size_t place = 0; place < pick.size(); ++place) {
    rows.push_back(direction.Places[place].Rows[pick[place]]);
    reading.SetPlaces.push_back(direction.Places[place].SetPlaces[pick[place]]);
  }
  // Set places go by the bands as given, whichever end is read first.
  if (direction.Reversed) std::reverse(reading.SetPlaces.begin(), reading.SetPlaces.end());
  reading.Code = *CodeFromRows(rows);
  reading.Ohms = CodeOhms(reading.Code);
  reading.TolerancePercent = CodeTolerancePercent(reading.Code);
  reading.Series = &SeriesForTolerance(reading.TolerancePercent);
  reading.InSeries = InSeries(*reading.Series, reading.Ohms);
  reading.LowOhms = Edge(reading.Ohms, reading.TolerancePercent, -1);
  reading.HighOhms = Edge(reading.Ohms, reading.TolerancePercent, 1);
  reading.HoldsMeasured = measured && reading.LowOhms <= *measured && *measured <= reading.HighOhms;
  return reading;
}

// Every code of one direction, by counting through each place's choices.
void AddReadings(const TDirection& direction, const std::optional<TDecimal>& measured,
                 std::vector<TReading>& readings) {
  if (!direction.Problem.empty()) return;
  std::vector<std::size_t> pick(direction.Places.size(), 0);
  for (;;) {
    readings.push_back(ReadingOf(direction, pick, measured));
    std::size_t place = pick.size();
    while (place > 0 && ++pick[place - 1] == direction.Places[place - 1].Rows.size()) {
      pick[--place] = 0;
    }
    if (place == 0) return;
  }
}

// The order of the header's rules.
bool MorePlausible(const TReading& a, const TReading& b, const std::optional<TDecimal>& measured) {
  if (measured && a.HoldsMeasured != b.HoldsMeasured) return a.HoldsMeasured;
  if (a.InSeries != b.InSeries) return a.InSeries;
  if (measured) {
    if (const int nearer = CompareDistances(*measured, a.Ohms, b.Ohms)) return nearer < 0;
    if (a.TolerancePercent != b.TolerancePercent) return a.TolerancePercent < b.TolerancePercent;
  }
  if (a.Reversed != b.Reversed) return !a.Reversed;
  return a.SetPlaces < b.SetPlaces;
}

// The ranges of meter readings that one of the top readings holds alone.
std::vector<TTellApart> TellApart(const std::vector<TReading>& readings) {
  std::size_t inSeries = 0;
  while (inSeries < readings.size() && readings[inSeries].InSeries) ++inSeries;
  const std::size_t top = std::min(std::clamp(inSeries, kFewestTop, kMostTop), readings.size());
  if (top < kFewestTop) return {};
  std::vector<TDecimal> edges;
  for (std::size_t i = 0; i < top; ++i) {
    edges.push_back(readings[i].LowOhms);
    edges.push_back(readings[i].HighOhms);
  }
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  std::vector<TTellApart> ranges;
  for (std::size_t e = 0; e + 1 < edges.size(); ++e) {
    std::vector<std::size_t> holders;
    for (std::size_t i = 0; i < top; ++i) {
      if (readings[i].LowOhms <= edges[e] && edges[e + 1] <= readings[i].HighOhms)
        holders.push_back(i);
    }
    if (holders.size() != 1) continue;
    if (!ranges.empty() && ranges.back().Reading == holders[0] &&
        ranges.back().ToOhms == edges[e]) {
      ranges.back().ToOhms = edges[e + 1];
    } else {
      ranges.push_back({holders[0], edges[e], edges[e + 1]});
    }
  }
  return ranges;
}

// With both ends read, why an end cannot be the first band.
std::vector<std::string> EndNotes(const std::vector<TDirection>& directions) {
  std::vector<std::string> notes;
  if (directions.size() < 2) return notes;
  for (const TDirection& direction : directions) {
    if (direction.Problem.empty()) continue;
    // TRANSLATORS: a note on bands of uncertain colours: {1} why no reading comes from that end
    // ("band 1 (first digit) cannot be gold").
    const char* end = direction.Reversed ? Marked("read from the other end, {1}")
                                         // TRANSLATORS: as "read from the other end, {1}", for the
                                         // end given first.
                                         : Marked("read from the end given, {1}");
    notes.push_back(Fill(Tr(end), {direction.Problem}));
  }
  return notes;
}

// Why the bands give no list: no end can be the first band, or they allow
// too many readings. Empty when they give one.
std::string Refusal(const std::vector<TDirection>& directions,
                    const std::vector<std::string>& notes) {
  std::size_t total = 0;
  for (const TDirection& direction : directions) total += direction.Count();
  if (total == 0 && notes.size() == 2) {
    // TRANSLATORS: two notes on why no reading comes from either end of the
    // bands, joined: {1} and {2} the notes ("read from the end given, band 1
    // (first digit) cannot be gold", "read from the other end, ...").
    return Fill(Tr("{1}; {2}"), {notes[0], notes[1]});
  }
  if (total == 0) return directions[0].Problem;
  if (total <= kMostReadings) return {};
  return Fill(
      // TRANSLATORS: {1} how many values the bands with uncertain colours may
      // stand for ("40000"), {2} the most the command lists ("20000").
      TrN("these bands allow {1} reading, more than {2}; name more of their colours",
          "these bands allow {1} readings, more than {2}; name more of their colours", total),
      {std::to_string(total), std::to_string(kMostReadings)});
}

}  // namespace

bool IsUncertainBand(std::string_view word) {
  return word.find('|') != std::string_view::npos || WithoutSpaces(word) == "?";
}

TBandSetReading ReadBandSet(std::string_view word, std::size_t band) {
  TBandSetReading reading;
  for (std::size_t start = 0;;) {
    const std::size_t bar = std::min(word.find('|', start), word.size());
    const std::string_view name = WithoutSpaces(word.substr(start, bar - start));
    if (name.empty()) {
      return {{},
              // TRANSLATORS: {1} the band's number ("2"), {2} the band's word as typed
              // ("red||brown"); red|brown stays as it is.
              Fill(Tr("band {1} has an empty colour in '{2}'; a set is colours joined by |, "
                      "such as red|brown"),
                   {std::to_string(band), ShownWord(std::string(word))})};
    }
    if (name == "?") return {AnyColour(), {}};
    const auto row = ColourRowByName(name);
    if (!row) return {{}, UnknownColourError(std::string(name), band)};
    if (std::ranges::find(reading.Rows, *row) == reading.Rows.end()) reading.Rows.push_back(*row);
    if (bar == word.size()) return reading;
    start = bar + 1;
  }
}

const TESeries& SeriesForTolerance(const TDecimal& percent) {
  const auto series = AllESeries();  // E3, E6, E12, E24, E48, E96, E192
  const std::size_t index = percent >= TDecimal{20, 0}   ? 1
                            : percent >= TDecimal{10, 0} ? 2
                            : percent >= TDecimal{5, 0}  ? 3
                            : percent >= TDecimal{2, 0}  ? 4
                            : percent >= TDecimal{1, 0}  ? 5
                                                         : 6;
  return series[index];
}

TUncertainAnswer ReadUncertain(const TUncertainRequest& request) {
  TUncertainAnswer answer;
  const std::size_t count = request.Bands.size();
  if (count < kFewestBands || count > kMostBands) {
    answer.Error = Fill(Tr("a colour code has 3 to 6 bands, not {1}"), {std::to_string(count)});
    return answer;
  }
  std::vector<TDirection> directions{ChoicesOf(request.Bands, false)};
  if (request.EitherEnd) directions.push_back(ChoicesOf(request.Bands, true));
  answer.Notes = EndNotes(directions);
  answer.Error = Refusal(directions, answer.Notes);
  if (!answer.Error.empty()) return answer;
  for (const TDirection& direction : directions)
    AddReadings(direction, request.MeasuredOhms, answer.Readings);
  std::stable_sort(answer.Readings.begin(), answer.Readings.end(),
                   [&request](const TReading& a, const TReading& b) {
                     return MorePlausible(a, b, request.MeasuredOhms);
                   });
  // A code that reads the same from both ends is listed once.
  std::set<std::vector<int>> seen;
  std::erase_if(answer.Readings,
                [&seen](const TReading& r) { return !seen.insert(CodeRows(r.Code)).second; });
  if (!request.MeasuredOhms) answer.TellApart = TellApart(answer.Readings);
  return answer;
}

}  // namespace vantorel
