#pragma once
// A test run in one language, its parameter ("de", "pt_BR"; "en" for none):
// the catalogue chosen through LANGUAGE under C.UTF-8 while the test runs,
// and the locale put back after it.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "core/messages/translation.h"

namespace vantorel {

class TInLanguage : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    m_locale = std::setlocale(LC_ALL, nullptr);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("LANGUAGE", GetParam(), 1);
    StartTranslation();
  }
  void TearDown() override {
    unsetenv("LC_ALL");
    unsetenv("LANGUAGE");
    std::setlocale(LC_ALL, m_locale.c_str());
    StartTranslation();
    KeepNumbersPlain();
  }

 private:
  std::string m_locale;
};

}  // namespace vantorel
