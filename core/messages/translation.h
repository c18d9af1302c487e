#pragma once
// Words for people in the user's language: one GNU gettext catalogue per
// language (po/<lang>.po), compiled at build time and found beside the
// executable, in <exe dir>/../share/locale, so the build tree and any install
// prefix both speak it. English is the source; with no catalogue, or under
// the C locale, every text stays as written.
//
// How a text is marked (and what the catalogue's template is made from, see
// docs/translating.md):
//   Tr("text")        the text in the user's language, now;
//   Marked("text")    a text kept in a table, translated where it is used
//                     with Tr(its value);
//   Fill(Tr("{1} is not {2}"), {a, b})  a sentence with words put in it: a
//                     translation may move {1} and {2} wherever its grammar
//                     wants them.
//   TrN("{1} band", "{1} bands", n)  a sentence that counts: the catalogue
//                     holds as many forms as its language's Plural-Forms
//                     says and the count picks one ({1} is still filled
//                     with the number's text by Fill);
//   MarkedN("...", "...")  such a pair kept in a table, translated where it
//                     is used with TrN(pair, n);
//   TrC("context", "text")  (MarkedC in a table) a short or ambiguous text with its use told
//                     apart (msgctxt), so that one English word may be
//                     translated two ways.
// A "// TRANSLATORS:" comment just before a marked text reaches the
// catalogue: it says what fills each {n} and where the text is shown.
// Numbers are never put through a catalogue: they keep their point.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vantorel {

// Takes the language from the environment (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG, as gettext does) and opens the catalogues beside the executable.
// Numbers stay formatted with a point whatever LC_NUMERIC says. Each program
// calls it once, early in main().
void StartTranslation();

// Sets LC_NUMERIC back to C after something (Qt's application) took the whole
// locale from the environment.
void KeepNumbersPlain();

// The text in the user's language; the text itself when no catalogue has it.
const char* Tr(const char* text);

// Marks a text for the catalogue without translating it.
constexpr const char* Marked(const char* text) { return text; }

// The form of a counted sentence for `count` in the user's language (English:
// `one` for 1, `more` for any other count).
const char* TrN(const char* one, const char* more, unsigned long count);

// A counted sentence's two English forms, kept in a table.
struct TCounted {
  const char* One;
  const char* More;
};
constexpr TCounted MarkedN(const char* one, const char* more) { return {one, more}; }
const char* TrN(const TCounted& counted, unsigned long count);

// The text in the user's language as it is used in `context` (the catalogue's
// msgctxt); the text itself when no catalogue has it there.
const char* TrC(const char* context, const char* text);

// A text and its context, kept in a table.
struct TInContext {
  const char* Context;
  const char* Text;
};
constexpr TInContext MarkedC(const char* context, const char* text) { return {context, text}; }
const char* TrC(const TInContext& text);

// `pattern` with {1}, {2}, ... replaced by the words in order.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> words);

// How a list's last two words are joined.
enum class TListEnd { And, Or };

// "red, brown and black": the words in the order given, joined by the
// language's separators (each marked with a context and a comment), for a
// list that no sentence of fixed length can hold.
std::string WordsListed(std::span<const std::string_view> words, TListEnd end = TListEnd::And);

// The language of the catalogue in use, as its header names it ("de",
// "pt_BR"); empty without one (English).
std::string_view CatalogueLanguage();

// A sentence of ours put into another as a clause, as the reader's refusal
// in "cannot read '4.7.1k': {2}": its full stop dropped and the capital
// letter it starts with lowered ("Only one decimal point." becomes "only one
// decimal point"; after a Spanish opening ¿ or ¡ too). A sentence starting
// with anything else, such as a quoted word (`"Z" is not R, K, M or G.`),
// keeps its case. German writes every noun with a capital, so a first word
// cannot be told from a noun: in German the sentence keeps its first letter
// ("Nur ein Dezimalpunkt"). The language is the catalogue's in use, English
// without one.
std::string AsClause(std::string_view sentence);

}  // namespace vantorel
