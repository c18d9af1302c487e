#pragma once
// The lower half of a search page: a line that says what was found (or why
// nothing), the progress bar of a slow search, the results table and the
// announcer. It runs the page's searches live (workbench/live_search.h);
// Escape in the page stops a search; once typing pauses (500 ms without a
// change) the page's new best answer, or its refusal, is said once.

#include <QWidget>
#include <functional>
#include <vector>

#include "workbench/live_search.h"
#include "workbench/results_table.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace vantorel {

class TAnnouncer;

// What a search found, as the page shows it: the table's rows, the line
// above them and what a screen reader is told.
struct TShownAnswers {
  std::vector<QStringList> Rows;
  QString Summary;
  QString News;
};

class TAnswerArea final : public QWidget {
  Q_OBJECT
 public:
  using TWork = std::function<TShownAnswers(const TSearchControl&)>;
  // `page` is where Escape stops the search.
  TAnswerArea(const QStringList& headers, const QString& tableName, QWidget* page);

  TResultsTable* Table() const { return m_table; }
  // A new input that can be searched: the search supersedes the one before.
  void Search(TWork work);
  // A new input that cannot: no answers, `why` said once typing pauses.
  void Refuse(const QString& why);

 private:
  void Show(const TShownAnswers& shown);
  void InputChanged();
  void SayIfPaused();

  QLabel* m_summary;
  QProgressBar* m_bar;
  TResultsTable* m_table;
  TAnnouncer* m_announcer;
  TLiveSearch* m_search;
  QTimer* m_pause;
  bool m_paused = true;
  QString m_news, m_said;
};

}  // namespace vantorel
