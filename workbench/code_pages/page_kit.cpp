/*
 * Turns core text into QStrings and builds the parts a code page is made of: swatch icons painted
 * at the screen's own resolution, form rows with a refusal label, a read-only table that copies as
 * text, and a delayed announcement. A page adds rows to the table and sets icons by the row index
 * it gets back. It hands its best answer to the announcer, which holds it until a timer runs out
 * and then puts it on the table's description and on a hidden news widget. That widget's object
 * name is what makes the accessibility factory treat it as a notification, so both must use the
 * same constant.
 */
#include "workbench/code_pages/page_kit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QHeaderView>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/messages/translation.h"

namespace vantorel::pages {

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Translated(const char* text) { return QString::fromStdString(Tr(text)); }

// The temporary string gives the name a terminating null and lives until Translated has returned.
QString ColourText(int row) { return Translated(std::string(ColourName(row)).c_str()); }

namespace {

QColor SwatchColour(int row) {
  // The calculator has no pink swatch (its window reads no printed code).
  if (row == rows::Pink) return {255, 182, 193};
  // A negative row becomes a huge index in the cast, so at() throws instead of reading outside the
  // table.
  const TColor color = kPaintColors.at(static_cast<std::size_t>(row));
  // Red is in the lowest byte: 0x0000FF gives 255, 0, 0.
  return {static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8) & 0xFFU),
          static_cast<int>((color >> 16) & 0xFFU)};
}

}  // namespace

namespace {

// A swatch drawn where it is shown, not a picture scaled there: its edges
// fall on the screen's pixels at any scale (at 1.5 a 16-pixel picture
// drawn at half a pixel blurs its outline into the colour).
class TSwatchEngine final : public QIconEngine {
 public:
  TSwatchEngine(QColor fill, QColor outline, QString mark = {})
      : fill_(fill), outline_(outline), mark_(std::move(mark)) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode /*mode*/,
             QIcon::State /*state*/) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // The rectangle in the screen's pixels, then a whole pixel of outline
    // (two from a scale of 2), so both edges are sharp.
    const qreal ratio = painter->device()->devicePixelRatioF();
    // Maps the caller's coordinates to physical pixels: at a ratio of 1.5, a 16-unit square at the
    // origin becomes 24 pixels wide.
    const QTransform toDevice = painter->worldTransform() * QTransform::fromScale(ratio, ratio);
    const QRect device = toDevice.mapRect(QRectF(rect)).toAlignedRect();
    // The cast drops the fraction, so 1.5 gives 1 and 2 gives 2; max keeps an outline at ratios
    // below 1.
    const int border = std::max(1, static_cast<int>(ratio));
    painter->resetTransform();
    // Cancels the ratio Qt still applies after the reset, so one unit here is one physical pixel.
    painter->scale(1 / ratio, 1 / ratio);
    painter->fillRect(device, outline_);
    painter->fillRect(device.adjusted(border, border, -border, -border), fill_);
    painter->restore();
    // Drawn after the restore, since rect is in the caller's coordinates and not in pixels.
    if (!mark_.isEmpty()) {
      painter->save();
      painter->setPen(outline_);
      painter->drawText(rect, Qt::AlignCenter, mark_);
      painter->restore();
    }
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    // A new pixmap's content is undefined until it is filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(), size), mode, state);
    return picture;
  }
  QIconEngine* clone() const override { return new TSwatchEngine(fill_, outline_, mark_); }

 private:
  QColor fill_, outline_;
  QString mark_;  // drawn in the middle: ? for a band that cannot be read
};

}  // namespace

QIcon SwatchIcon(int row) {
  // The QIcon owns the engine. The outline colour is read now, so an icon made earlier keeps its
  // colour when the palette changes.
  return QIcon(
      new TSwatchEngine(SwatchColour(row), QApplication::palette().color(QPalette::WindowText)));
}

QIcon UnreadSwatchIcon() {
  const QPalette palette = QApplication::palette();
  return QIcon(new TSwatchEngine(palette.color(QPalette::Base), palette.color(QPalette::WindowText),
                                 QStringLiteral("?")));
}

QLabel* AddField(QFormLayout* form, const char* label, QWidget* field) {
  auto* name = new QLabel(Translated(label));
  name->setBuddy(field);
  form->addRow(name, field);
  auto* refusal = new QLabel;
  refusal->setWordWrap(true);
  // Plain text, so that a < or & in a refusal is shown as it is and not read as markup.
  refusal->setTextFormat(Qt::PlainText);
  refusal->hide();
  form->addRow(QString(), refusal);
  // The field is named by its label without the mnemonic's ampersand.
  field->setAccessibleName(QString(name->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  return refusal;
}

void ShowRefusal(QLabel* refusal, QWidget* field, const QString& text) {
  refusal->setText(text);
  refusal->setVisible(!text.isEmpty());
  field->setAccessibleDescription(text);
}

TResultsTable::TResultsTable(const QStringList& headers, const QString& accessibleName,
                             QWidget* parent)
    : QTableWidget(0, static_cast<int>(headers.size()), parent) {
  setHorizontalHeaderLabels(headers);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setAlternatingRowColors(true);
  verticalHeader()->hide();
  horizontalHeader()->setStretchLastSection(true);
  horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  setAccessibleName(accessibleName);
}

// Removes the rows with their items but keeps the headers, which CopiedText reads.
void TResultsTable::Clear() { setRowCount(0); }

// Cells beyond the last column are dropped, and columns without a cell get no item, which SetIcon
// and CopiedText allow for.
int TResultsTable::AddRow(const QStringList& cells) {
  const int row = rowCount();
  insertRow(row);
  for (int column = 0; column < cells.size() && column < columnCount(); ++column)
    setItem(row, column, new QTableWidgetItem(cells[column]));
  return row;
}

void TResultsTable::SetIcon(int row, int column, const QIcon& icon) {
  if (QTableWidgetItem* cell = item(row, column)) cell->setIcon(icon);
}

QString TResultsTable::CopiedText() const {
  QStringList lines;
  QStringList headers;
  for (int column = 0; column < columnCount(); ++column)
    headers << horizontalHeaderItem(column)->text();
  lines << headers.join(QLatin1Char('\t'));
  // With no selection every row is copied; an empty table still gives the header line.
  const bool any = selectionModel() != nullptr && selectionModel()->hasSelection();
  for (int row = 0; row < rowCount(); ++row) {
    if (any && !selectionModel()->isRowSelected(row, QModelIndex())) continue;
    QStringList cells;
    for (int column = 0; column < columnCount(); ++column) {
      const QTableWidgetItem* cell = item(row, column);
      cells << (cell != nullptr ? cell->text() : QString());
    }
    lines << cells.join(QLatin1Char('\t'));
  }
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void TResultsTable::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(CopiedText());
    event->accept();
    return;
  }
  QTableWidget::keyPressEvent(event);
}

namespace {

constexpr const char* kNewsName = "vantorel-page-news";

// The news as a screen reader sees it: a notification named by its text.
class TNewsAccessible final : public QAccessibleWidget {
 public:
  explicit TNewsAccessible(QWidget* news) : QAccessibleWidget(news, QAccessible::Notification) {}
};

// Qt also asks with the names of base classes, so the object name is what singles out the news
// widget; null leaves the object to other factories.
QAccessibleInterface* NewsFactory(const QString& key, QObject* object) {
  if (key == QLatin1String("QWidget") && object != nullptr && object->isWidgetType() &&
      object->objectName() == QLatin1String(kNewsName))
    return new TNewsAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* results, QWidget* page)
    : QObject(page), results_(results), news_(new QWidget(page)) {
  // The static's initialiser runs once, however many announcers are made.
  static const bool installed = [] {
    QAccessible::installFactory(NewsFactory);
    return true;
  }();
  (void)installed;
  news_->setObjectName(QLatin1String(kNewsName));
  news_->setGeometry(0, 0, 0, 0);
  // Hidden explicitly, so that showing the page does not show the news with it.
  news_->hide();
  timer_.setSingleShot(true);
  timer_.setInterval(kAnnounceDelayMs);
  connect(&timer_, &QTimer::timeout, this, &TAnnouncer::Announce);
}

// Starting a running timer restarts it, so only the last answer before a pause is said. Hiding the
// news here lets the later show() be a real change from hidden to showing.
void TAnnouncer::Say(const QString& answer) {
  answer_ = answer;
  if (!news_->isHidden()) {
    news_->hide();
    news_->setAccessibleName(QString());
  }
  timer_.start();
}

void TAnnouncer::Announce() {
  // The same answer again (a key typed and taken back) is not said twice.
  if (answer_ == said_) return;
  said_ = answer_;
  ++timesSaid_;
  results_->setAccessibleDescription(said_);
  // The name is set before the widget shows, so the text is there when the screen reader learns of
  // it.
  news_->setAccessibleName(said_);
  news_->show();
}

}  // namespace vantorel::pages
