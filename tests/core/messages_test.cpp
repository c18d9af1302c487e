// SPDX-License-Identifier: MIT
// Letter case in ASCII, and a sentence put into another as a clause, in
// English (no catalogue is opened here; the other languages are tested
// through the command in tests/cli/clause_test.py). Every expected text is
// worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/messages/ascii.h"
#include "core/messages/translation.h"

namespace vantorel {
namespace {

TEST(AsciiCase, OnlyTheLettersAToZChange) {
  EXPECT_EQ(AsciiLower("DeCoDe 4K7 -H"), "decode 4k7 -h");
  EXPECT_EQ(AsciiUpper("01c 4r7 e24 z"), "01C 4R7 E24 Z");
  // The characters either side of the letters in ASCII, and UTF-8 bytes
  // (Ä is C3 84, é is C3 A9): all as they are.
  EXPECT_EQ(AsciiLower("@[`{\u00c4\u00e9"), "@[`{\u00c4\u00e9");
  EXPECT_EQ(AsciiUpper("@[`{\u00c4\u00e9"), "@[`{\u00c4\u00e9");
  EXPECT_EQ(AsciiLower(""), "");
  static_assert(AsciiLower('A') == 'a' && AsciiLower('Z') == 'z' && AsciiLower('a') == 'a');
  static_assert(AsciiUpper('a') == 'A' && AsciiUpper('z') == 'Z' && AsciiUpper('@') == '@');
}

TEST(TranslationClause, AnEnglishSentenceLosesItsCapitalAndFullStop) {
  const struct {
    const char* sentence;
    const char* clause;
  } cases[] = {
      {"Only one decimal point.", "only one decimal point"},
      {"A thousands separator? Write 4700.", "a thousands separator? Write 4700"},
      // A quoted word first keeps its case.
      {"\"Z\" is not R, K, M or G.", "\"Z\" is not R, K, M or G"},
      {"already a clause", "already a clause"},
      // After an opening question or exclamation mark; Latin-1 capitals
      // (É C3 89, Ñ C3 91, Þ C3 9E) too, but not the sign x (C3 97) nor ß.
      {"\u00bfSeparador de miles? Escriba 4700.", "\u00bfseparador de miles? Escriba 4700"},
      {"\u00a1Nada!", "\u00a1nada!"},
      {"\u00c9crivez 4700.", "\u00e9crivez 4700"},
      {"\u00d1u.", "\u00f1u"},
      {"\u00de", "\u00fe"},
      {"\u00d7 10.", "\u00d7 10"},
      {"\u00df.", "\u00df"},
      // Latin Extended-A and Cyrillic capitals, as Polish, Czech, Turkish,
      // Russian and Ukrainian start sentences: Ł 141 and Ž 17D (odd
      // capitals), Ř 158 (even), İ 130 (dotted I: i), Ё 401, Т 422, Ґ 490.
      {"\u0141atwo.", "\u0142atwo"},
      {"\u017d\u00e1dn\u00e1.", "\u017e\u00e1dn\u00e1"},
      {"\u0158ada.", "\u0159ada"},
      {"\u0130ki.", "iki"},
      {"\u0401\u0436.", "\u0451\u0436"},
      {"\u0422\u043e\u043b\u044c\u043a\u043e.", "\u0442\u043e\u043b\u044c\u043a\u043e"},
      {"\u0490\u0430\u043d\u043e\u043a.", "\u0491\u0430\u043d\u043e\u043a"},
      // Small letters stay; the ideographic full stop goes as the point does.
      {"\u0142za.", "\u0142za"},
      {"\u5c0f\u6570\u70b9\u3002", "\u5c0f\u6570\u70b9"},
      // A byte that starts no character is left alone.
      {"\xc3.", "\xc3"},
      {"Two. Sentences.", "two. Sentences"},
      {".", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AsClause(c.sentence), c.clause) << c.sentence;
}

}  // namespace
}  // namespace vantorel
