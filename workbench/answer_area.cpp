/*
 * Each new input restarts the pause timer, then either starts a search or is refused. A search's
 * result, or its failure, arrives through Show(), which fills the table and leaves the sentence to
 * speak in m_news. The timer and Show() both end in SayIfPaused(), so an answer may come before or
 * after the pause.
 */
#include "workbench/answer_area.h"

#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "core/messages/translation.h"
#include "workbench/form_fields.h"

namespace vantorel {

namespace {

// Typing has paused after this long without a change.
constexpr int kPauseMilliseconds = 500;

}  // namespace

TAnswerArea::TAnswerArea(const QStringList& headers, const QString& tableName, QWidget* page)
    : QWidget(page),
      m_summary(new QLabel),
      m_bar(new QProgressBar),
      m_table(new TResultsTable(headers, tableName)),
      m_announcer(new TAnnouncer(this)),
      m_search(new TLiveSearch(m_bar, this)),
      m_pause(new QTimer(this)) {
  auto* const column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  m_summary->setWordWrap(true);
  m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // TRANSLATORS: the name the screen reader says for the progress bar of a search.
  m_bar->setAccessibleName(Qs(Tr("Searching")));
  m_bar->setTextVisible(false);
  column->addWidget(m_summary);
  column->addWidget(m_bar);
  column->addWidget(m_table, 1);
  m_pause->setSingleShot(true);
  m_pause->setInterval(kPauseMilliseconds);
  connect(m_pause, &QTimer::timeout, this, [this] {
    m_paused = true;
    SayIfPaused();
  });
  // Owned by the page, not this area, so Escape also works while the focus is in the page's input
  // fields.
  auto* const escape = new QShortcut(QKeySequence(Qt::Key_Escape), page);
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, [this] {
    if (!m_search->Stop()) return;
    // TRANSLATORS: under the table of answers when the user stopped a search.
    m_summary->setText(Qs(Tr("Stopped.")));
    m_news = m_summary->text();
    SayIfPaused();
  });
  connect(m_search, &TLiveSearch::Failed, this, [this] {
    Show({{}, Qs(Tr("Out of memory: no answer.")), Qs(Tr("Out of memory: no answer."))});
  });
}

void TAnswerArea::InputChanged() {
  m_paused = false;
  // Starting a running timer restarts it: changes at 0 and 300 ms give one timeout, at 800 ms.
  m_pause->start();
}

void TAnswerArea::Search(TWork work) {
  InputChanged();
  m_search->Start([this, work = std::move(work)](const TSearchControl& control) {
    TShownAnswers shown = work(control);
    // The work itself touches no widget; it hands back a closure that does.
    return [this, shown = std::move(shown)] { Show(shown); };
  });
}

void TAnswerArea::Refuse(const QString& why) {
  InputChanged();
  m_search->Stop();
  m_table->ShowRows({});
  m_summary->clear();
  // Not said here: m_paused was just cleared, so the timeout speaks it.
  m_news = why;
}

void TAnswerArea::Show(const TShownAnswers& shown) {
  m_table->ShowRows(shown.Rows);
  m_summary->setText(shown.Summary);
  m_news = shown.News;
  SayIfPaused();
}

void TAnswerArea::SayIfPaused() {
  // While a search runs, m_news may still belong to the input before; news equal to the last said
  // is not repeated.
  if (!m_paused || m_search->Running() || m_news.isEmpty() || m_news == m_said) return;
  m_said = m_news;
  m_announcer->Announce(m_news);
}

}  // namespace vantorel
