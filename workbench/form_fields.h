#pragma once
// What every page's form is made of: a field with its label (a mnemonic,
// the buddy set) and, right under it, the field's refusal in words, empty
// and hidden while the input is good and also the field's accessible
// description; the page's announcer, which says a new best answer once.

#include <QLabel>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string_view>

#include "core/messages/translation.h"

class QFormLayout;
class QLineEdit;

namespace vantorel {

// A field and the label under it that tells why its input is refused.
struct TCheckedField {
  QWidget* Field = nullptr;
  QLabel* Refusal = nullptr;
};

// Adds a row to `form`: `label` (with its & mnemonic) for `field`, the
// refusal label under the field; the field is named for screen readers
// after its label without its & and colon, unless it has a name.
TCheckedField AddCheckedRow(QFormLayout* form, const QString& label, QWidget* field);

// Says why the field's input is refused, or nothing for "".
void ShowRefusal(const TCheckedField& field, const QString& why);

// The first refusal shown under a field of `page`, in the form's order; "" if none.
QString FirstRefusal(const QWidget* page);

// A titled box of a form over the results it asks for, the results taking
// the height left (the SMD and E-series pages: two such boxes each).
QWidget* FormSection(const TInContext& title, QFormLayout* form, QWidget* results);

// Shows or hides the field's row, and its refusal's with it.
void ShowCheckedRow(QFormLayout* form, const TCheckedField& field, bool shown);

// The settings of every page: $XDG_CONFIG_HOME/vantorel/workbench.conf,
// written only when the user changes something.
QSettings BenchSettings();

// A line edit with an example as its placeholder.
QLineEdit* MakeLineEdit(const QString& example);

// A UTF-8 text as Qt takes it: Qs(Tr("Target")), Qs(Fill(...)).
QString Qs(std::string_view text);

// Says a new best answer once, to screen readers: an invisible element of
// the notification role whose name is the news, shown anew for each news
// (Orca 43 speaks a notification when it shows; Qt 6.4 has no announcement
// event).
class TAnnouncer final : public QWidget {
  Q_OBJECT
 public:
  explicit TAnnouncer(QWidget* parent = nullptr);
  void Announce(const QString& news);
  QString News() const { return m_news; }

 private:
  QString m_news;
};

// How long typing must pause before a code page's answer is said.
inline constexpr int kAnnounceDelayMs = 500;

// Says a code page's answer once typing pauses: every Say restarts a
// 500 ms timer; when it runs out, the answer becomes the results'
// accessible description and the announcer's news. The same answer again
// (a key typed and taken back) is not said twice.
class TPausedAnnouncer final : public QObject {
 public:
  TPausedAnnouncer(QWidget* results, QWidget* page);
  void Say(const QString& answer);
  // What was said last and how many times anything was, for the tests.
  QString LastSaid() const { return m_said; }
  int TimesSaid() const { return m_timesSaid; }
  const TAnnouncer* News() const { return m_news; }

 private:
  void SayNow();
  QWidget* m_results;
  TAnnouncer* m_news;
  QString m_answer, m_said;
  int m_timesSaid = 0;
  QTimer m_timer;
};

}  // namespace vantorel
