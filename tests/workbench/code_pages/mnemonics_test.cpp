// Alt and a letter reaches one control: on every page of the workbench, in
// English and in each translated language, no two of its labels, buttons
// and check boxes, nor they and the tabs (whose mnemonics work on every
// page), underline the same letter.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <clocale>
#include <cstdlib>
#include <map>
#include <string>

#include "core/messages/translation.h"
#include "tests/workbench/code_pages/in_language.h"
#include "workbench/bench_window.h"

namespace vantorel {
namespace {

// The letter after a single & ("Se&ries" is r, "&&" none), in lower case.
QString Mnemonic(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text.mid(i + 1, 1).toLower();
  }
  return {};
}

// What of `page` takes Alt and a letter: labels with a buddy, buttons.
QStringList MnemonicTexts(const QWidget* page) {
  QStringList texts;
  for (const QLabel* label : page->findChildren<QLabel*>())
    if (label->buddy() != nullptr) texts << label->text();
  for (const QAbstractButton* button : page->findChildren<QAbstractButton*>())
    texts << button->text();
  for (const QGroupBox* box : page->findChildren<QGroupBox*>()) texts << box->title();
  return texts;
}

using Mnemonics = TInLanguage;

TEST_P(Mnemonics, NoPageHasTwoControlsOfOneLetter) {
  TBenchWindow window;
  // Each page is built when first shown: show them all, to see their controls.
  for (const TBenchPage page : {TBenchPage::Combination, TBenchPage::Divider, TBenchPage::Bands,
                                TBenchPage::Smd, TBenchPage::Series})
    window.ShowPage(page, QString());
  const auto* const tabs = window.findChild<QTabWidget*>();
  ASSERT_NE(tabs, nullptr);
  QStringList tabTexts;
  for (int i = 0; i < tabs->count(); ++i) tabTexts << tabs->tabText(i);
  for (int i = 0; i < tabs->count(); ++i) {
    std::map<QString, QString> taken;  // letter: the text that underlines it
    for (const QString& text : tabTexts + MnemonicTexts(tabs->widget(i))) {
      const QString letter = Mnemonic(text);
      if (letter.isEmpty()) continue;
      const auto [at, fresh] = taken.emplace(letter, text);
      EXPECT_TRUE(fresh) << GetParam() << ", page " << tabTexts[i].toStdString() << ": Alt+"
                         << letter.toStdString() << " is both " << at->second.toStdString()
                         << " and " << text.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Mnemonics,
                         ::testing::Values("en", "cs", "de", "es", "fr", "it", "ja", "nl", "pl",
                                           "pt_BR", "ru", "tr", "uk", "zh_CN"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
}  // namespace vantorel
