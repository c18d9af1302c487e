#pragma once
// What every code page of the workbench shares, so they look and behave as
// one: a field's refusal in words right under it, the results as a read-only
// table whose selected rows Ctrl+C copies with the headers, the page's best
// answer said once when typing pauses, and a colour shown as its swatch with
// its name in the user's language.

#include <QIcon>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>
#include <string_view>

class QFormLayout;

namespace vantorel::pages {

// UTF-8 text of the core as a QString; a marked text in the user's language.
QString Text(std::string_view text);
QString Translated(const char* text);

// A colour row's name in the user's language ("braun" in German), and its
// swatch: the colour the calculator paints it in (pink, printed codes only,
// in a pink of its own), outlined in the palette's text colour so white and
// silver show on a light window.
QString ColourText(int row);
QIcon SwatchIcon(int row);
// The swatch of a band that cannot be read: a box with a question mark, so
// that its name lines up with the colours' names.
QIcon UnreadSwatchIcon();

// Adds `field` to the form under a label with a mnemonic ("&Value:"), the
// label its buddy, and an empty hidden refusal label on the next row.
QLabel* AddField(QFormLayout* form, const char* label, QWidget* field);
// Says why the field's input is refused under it and as its accessible
// description; an empty text hides the label and clears the description.
void ShowRefusal(QLabel* refusal, QWidget* field, const QString& text);

// The results: read-only, whole rows selected, headers for people;
// QKeySequence::Copy puts the selected rows (all rows when none is
// selected) on the clipboard as tab-separated lines after the headers.
class TResultsTable final : public QTableWidget {
 public:
  TResultsTable(const QStringList& headers, const QString& accessibleName,
                QWidget* parent = nullptr);
  // Empties the table, then each added row is one answer.
  void Clear();
  // Appends a row of texts; returns its index for icons.
  int AddRow(const QStringList& cells);
  void SetIcon(int row, int column, const QIcon& icon);
  // The tab-separated text Ctrl+C copies.
  QString CopiedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Says a page's best answer once typing pauses: every change restarts a
// 500 ms timer; when it runs out, the answer becomes the results'
// accessible description and shows as the page's news. Qt 6.4 has no
// announcement event, and Orca 43 fails on the description and name changes
// Qt 6.4 sends (their value is the object, not the text); what it speaks is
// a widget of the notification role that becomes showing. The news has no
// size, and hides, its text gone, at the next change.
class TAnnouncer final : public QObject {
 public:
  TAnnouncer(QWidget* results, QWidget* page);
  void Say(const QString& answer);
  // What was said last and how many times anything was, for the tests.
  QString LastSaid() const { return said_; }
  int TimesSaid() const { return timesSaid_; }
  const QWidget* News() const { return news_; }

 private:
  void Announce();
  QWidget* results_;
  QWidget* news_;
  QString answer_, said_;
  int timesSaid_ = 0;
  QTimer timer_;
};

// How long typing must pause before the answer is said.
inline constexpr int kAnnounceDelayMs = 500;

}  // namespace vantorel::pages
