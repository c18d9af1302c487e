#include "core/messages/translation.h"

#include <libintl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/messages/shown_text.h"

namespace vantorel {

namespace {

constexpr const char* kDomain = "vantorel";

// <exe dir>/../share/locale, from the executable's own path; empty when the
// kernel does not tell it.
std::string CatalogueFolder() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  std::string exe(path.data(), static_cast<std::size_t>(length));
  const std::size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return {};
  return exe.substr(0, slash) + "/../share/locale";
}

// The languages whose sentences keep their first letter as a clause: those
// that write every noun with a capital.
constexpr std::array<std::string_view, 1> kNounCapitals{"de"};

// The small letter of a capital of the alphabets the shipped languages
// write (Latin-1, Latin Extended-A, Cyrillic); any other character is itself.
char32_t SmallLetter(char32_t c) {
  const auto evenIsCapital = [c](char32_t first, char32_t last) {
    return c >= first && c <= last && (c - first) % 2 == 0;
  };
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x130) return U'i';  // Turkish dotted capital I
  if (c == 0x178) return 0xFF;
  if (evenIsCapital(0x100, 0x137) || evenIsCapital(0x139, 0x148) || evenIsCapital(0x14A, 0x177) ||
      evenIsCapital(0x179, 0x17E) || evenIsCapital(0x490, 0x4BF))
    return c + 1;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  return c;
}

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace

std::string_view CatalogueLanguage() {
  static constexpr const char* kHeader = "";  // the catalogue's header, no message
  const std::string_view header = dgettext(kDomain, kHeader);
  const std::size_t at = header.find("\nLanguage: ");
  if (at == std::string_view::npos) return {};
  const std::string_view rest = header.substr(at + 11);
  return rest.substr(0, rest.find('\n'));
}

void StartTranslation() {
  std::setlocale(LC_ALL, "");
  KeepNumbersPlain();
  const std::string folder = CatalogueFolder();
  if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
  // The catalogues are UTF-8 and so is everything the programs write.
  bind_textdomain_codeset(kDomain, "UTF-8");
}

void KeepNumbersPlain() { std::setlocale(LC_NUMERIC, "C"); }

const char* Tr(const char* text) { return dgettext(kDomain, text); }

const char* TrN(const char* one, const char* more, unsigned long count) {
  return dngettext(kDomain, one, more, count);
}

const char* TrN(const TCounted& counted, unsigned long count) {
  return TrN(counted.One, counted.More, count);
}

const char* TrC(const char* context, const char* text) {
  // A catalogue keys a text with a context as "context\4text" (gettext's
  // pgettext, which is a macro of gettext.h, not of the C library).
  const std::string key = std::string(context) + '\004' + text;
  const char* const found = dgettext(kDomain, key.c_str());
  return found == key.c_str() ? text : found;
}

const char* TrC(const TInContext& text) { return TrC(text.Context, text.Text); }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> words) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
        pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (index < words.size()) {
        out += *(words.begin() + index);
        i += 2;
        continue;
      }
    }
    out += pattern[i];
  }
  return out;
}

std::string WordsListed(std::span<const std::string_view> words, TListEnd end) {
  // TRANSLATORS: the separator between the words of a list but its last two
  // ("red, brown, black and gold"), with the spaces the language puts around
  // it.
  const char* const between = TrC("between the words of a list", ", ");
  // TRANSLATORS: the separator before the last word of a list ("red, brown,
  // black and gold"), with the spaces the language puts around it.
  const char* const lastAnd = TrC("before the last word of a list", " and ");
  // TRANSLATORS: the separator before the last word of a list of choices
  // ("decode, encode or smd"), with the spaces the language puts around it.
  const char* const lastOr = TrC("before the last word of a list of choices", " or ");
  std::string list;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) list += i + 1 < words.size() ? between : end == TListEnd::And ? lastAnd : lastOr;
    list += words[i];
  }
  return list;
}

std::string AsClause(std::string_view sentence) {
  std::string clause(sentence);
  // A full stop, or the ideographic one Japanese and Chinese write.
  for (const std::string_view stop : {".", "\u3002"}) {
    if (clause.ends_with(stop)) clause.resize(clause.size() - stop.size());
  }
  const std::string_view language = CatalogueLanguage();
  if (std::ranges::find(kNounCapitals, language.substr(0, language.find('_'))) !=
      kNounCapitals.end())
    return clause;
  std::size_t at = 0;
  for (const std::string_view mark : {"\u00bf", "\u00a1"}) {
    if (clause.starts_with(mark)) at = mark.size();
  }
  if (at >= clause.size()) return clause;
  const TCharacter first = FirstCharacter(std::string_view(clause).substr(at));
  const char32_t small = SmallLetter(first.Point);
  if (first.Length > 0 && small != first.Point) clause.replace(at, first.Length, Utf8(small));
  return clause;
}

}  // namespace vantorel
