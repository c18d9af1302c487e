// SPDX-License-Identifier: MIT
#pragma once
// Texts checked in English and in every language of the catalogues (found
// beside the test program, as beside the programs): `messages` makes them
// and checks each, in the language of the moment; each language's must
// differ from the English, so a text left out of the catalogue shows.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/messages/translation.h"

namespace vantorel::test {

inline void ExpectInEveryLanguage(const std::function<std::vector<std::string>()>& messages) {
  const std::vector<std::string> english = messages();
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  for (const char* language : {"de", "fr", "es"}) {
    SCOPED_TRACE(language);
    setenv("LC_ALL", "C.UTF-8", 1);  // gettext follows LANGUAGE under any locale but C
    setenv("LANGUAGE", language, 1);
    StartTranslation();
    const std::vector<std::string> translated = messages();
    for (std::size_t i = 0; i < english.size(); ++i) EXPECT_NE(translated[i], english[i]);
  }
  unsetenv("LC_ALL");
  unsetenv("LANGUAGE");
  std::setlocale(LC_ALL, locale.c_str());
  KeepNumbersPlain();
}

}  // namespace vantorel::test
