// A soak of random input: the workbench's two search pages in one window,
// fed random texts, choices, page switches and Escapes with short pauses,
// and the window destroyed with a search still running. Run under
// AddressSanitizer by make test-sanitize, where a stale answer shown on a
// page gone, a race between the worker and the window or a leak is
// reported; in every build, each page's line must agree with its table once
// it is idle.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <random>

#include "workbench/bench_window.h"
#include "workbench/workbench.h"

namespace vantorel {
namespace {

// Texts a user might type or paste, good and bad.
const char* const kTexts[] = {"",
                              "162K",
                              "4k7",
                              "0",
                              "1M5",
                              "abc",
                              "4.7.7",
                              "10",
                              "0.66",
                              "5",
                              "3.3",
                              "12 V",
                              "99%",
                              "100",
                              "1..10M",
                              "1G",
                              "0R22",
                              "\xE2\x84\xA6",
                              "-1",
                              "1e3",
                              "47K 22K",
                              "9999999999999999",
                              ",",
                              "1K\n2.2K\n4.7K\n",
                              "# nothing\n",
                              "10K\n10K\nabc\n"};

class RandomInput {
 public:
  explicit RandomInput(unsigned seed) : m_random(seed) {}
  std::size_t Below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_random);
  }
  QString Text() { return QString::fromUtf8(kTexts[Below(std::size(kTexts))]); }

 private:
  std::mt19937 m_random;
};

// One random act on the window's current page.
void Act(TBenchWindow& window, RandomInput& random) {
  auto* const tabs = window.findChild<QTabWidget*>();
  QWidget* const page = tabs->currentWidget();
  switch (random.Below(6)) {
    case 0: tabs->setCurrentIndex(static_cast<int>(random.Below(2))); break;
    case 1: {
      const auto boxes = page->findChildren<QComboBox*>();
      if (boxes.isEmpty()) break;
      QComboBox* const box =
          boxes[static_cast<qsizetype>(random.Below(static_cast<std::size_t>(boxes.size())))];
      // E3 to E24 mostly: the soak is of the window, not of long searches.
      box->setCurrentIndex(
          static_cast<int>(random.Below(static_cast<std::size_t>(std::min(box->count(), 4)))));
      break;
    }
    case 2: QTest::keyClick(page, Qt::Key_Escape); break;
    case 3: {
      const auto texts = page->findChildren<QPlainTextEdit*>();
      if (!texts.isEmpty()) texts[0]->setPlainText(random.Text());
      break;
    }
    default: {
      const auto fields = page->findChildren<QLineEdit*>();
      QLineEdit* const field =
          fields[static_cast<qsizetype>(random.Below(static_cast<std::size_t>(fields.size())))];
      if (qobject_cast<QAbstractSpinBox*>(field->parent()) != nullptr) break;
      field->setText(random.Text());
    }
  }
}

// The line above a page's table ("3 answers") agrees with the table.
bool LineAgreesWithTable(QWidget* page) {
  const int rows = page->findChild<QTableWidget*>()->rowCount();
  if (rows == 0) return true;
  const QString count =
      rows == 1 ? QStringLiteral("1 answer") : QStringLiteral("%1 answers").arg(rows);
  for (const QLabel* label : page->findChildren<QLabel*>())
    if (label->text() == count) return true;
  return false;
}

TEST(WorkbenchSoak, RandomInputEndsInAgreementAndLeavesNothingBehind) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    RandomInput random(seed);
    auto window = std::make_unique<TBenchWindow>();
    window->show();
    for (int step = 0; step < 150; ++step) {
      Act(*window, random);
      QTest::qWait(static_cast<int>(random.Below(4) * 5));
    }
    auto* const tabs = window->findChild<QTabWidget*>();
    for (int i = 0; i < 2; ++i) {
      QWidget* const page = tabs->widget(i);
      EXPECT_TRUE(QTest::qWaitFor([page] { return LineAgreesWithTable(page); }, 20000))
          << "seed " << seed << ", page " << i;
    }
    // A last input, and the window gone with its search running.
    window->ShowPage(TBenchPage::Combination, QStringLiteral("1.23456K"));
    window.reset();
  }
}

}  // namespace
}  // namespace vantorel
