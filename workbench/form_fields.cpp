/*
 * Builds form rows that pair an input with a refusal label, and speaks new answers to screen
 * readers. The label's own text holds the state of a refusal: ShowRefusal writes it,
 * ShowCheckedRow reads it when a row comes back, and FirstRefusal finds it by object name. Spoken
 * answers go from TPausedAnnouncer::Say through a timer to SayNow, then to TAnnouncer, whose
 * accessible interface hands out the news as its name.
 */
#include "workbench/form_fields.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/messages/translation.h"

namespace vantorel {

namespace {

class TAnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit TAnnouncerAccessible(TAnnouncer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification), m_announcer(announcer) {}
  QString text(QAccessible::Text kind) const override {
    // Read from the announcer at each query, so the name is the current news without a copy to
    // keep in step.
    return kind == QAccessible::Name ? m_announcer->News() : QString();
  }

 private:
  TAnnouncer* m_announcer;
};

// What the labels under the fields are called, to be found again.
constexpr const char* kRefusalName = "refusal";

QAccessibleInterface* AnnouncerFactory(const QString& key, QObject* object) {
  // Null leaves objects of other classes to Qt's other factories; the check also makes the cast
  // below valid.
  if (key != QLatin1String(TAnnouncer::staticMetaObject.className())) return nullptr;
  return new TAnnouncerAccessible(static_cast<TAnnouncer*>(object));
}

}  // namespace

QString Qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TCheckedField AddCheckedRow(QFormLayout* form, const QString& label, QWidget* field) {
  // "&Value:" names the field "Value".
  if (field->accessibleName().isEmpty())
    field->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
  auto* const caption = new QLabel(label);
  caption->setBuddy(field);
  // The label and the field side by side in one parent, where Qt looks for
  // the label a screen reader names the field by; the refusal a row below.
  form->addRow(caption, field);
  auto* const refusal = new QLabel;
  refusal->setObjectName(QLatin1String(kRefusalName));
  refusal->setWordWrap(true);
  // A refusal may quote what was typed: shown as typed, never as markup.
  refusal->setTextFormat(Qt::PlainText);
  refusal->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The cast picks the overload that takes a widget as label; a bare nullptr would be ambiguous.
  form->addRow(static_cast<QWidget*>(nullptr), refusal);
  refusal->hide();
  return {field, refusal};
}

void ShowRefusal(const TCheckedField& field, const QString& why) {
  // The same text again changes nothing, visibility included; ShowCheckedRow sets that when the
  // row is shown or hidden.
  if (field.Refusal->text() == why) return;
  field.Refusal->setText(why);
  // isHidden, not isVisible: a field on a page that is not on screen is not visible, yet its
  // refusal must be ready when the page shows.
  field.Refusal->setVisible(!why.isEmpty() && !field.Field->isHidden());
  field.Refusal->setAccessibleName(why);
  field.Field->setAccessibleDescription(why);
}

QString FirstRefusal(const QWidget* page) {
  for (const QLabel* label : page->findChildren<QLabel*>(QLatin1String(kRefusalName)))
    if (!label->isHidden() && !label->text().isEmpty()) return label->text();
  return {};
}

QWidget* FormSection(const TInContext& title, QFormLayout* form, QWidget* results) {
  auto* const box = new QGroupBox(Qs(TrC(title)));
  auto* const column = new QVBoxLayout(box);
  column->addLayout(form);
  column->addWidget(results, 1);
  return box;
}

void ShowCheckedRow(QFormLayout* form, const TCheckedField& field, bool shown) {
  form->setRowVisible(field.Field, shown);
  // The refusal is a row of its own, which setRowVisible on the field does not reach. Its text
  // outlives hiding, so it reappears with the field.
  field.Refusal->setVisible(shown && !field.Refusal->text().isEmpty());
}

QSettings BenchSettings() {
  return QSettings(QStringLiteral("vantorel"), QStringLiteral("workbench"));
}

QLineEdit* MakeLineEdit(const QString& example) {
  auto* const edit = new QLineEdit;
  edit->setPlaceholderText(example);
  return edit;
}

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
  // A function-local static, so the factory is installed once however many announcers are made.
  static const bool installed = [] {
    QAccessible::installFactory(AnnouncerFactory);
    return true;
  }();
  (void)installed;
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
}

void TAnnouncer::Announce(const QString& news) {
  if (!QAccessible::isActive()) {
    m_news = news;
    return;
  }
  if (!m_news.isEmpty()) {  // so that the same news again shows anew
    QAccessibleEvent hidden(this, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&hidden);
  }
  // Set before the events below, since a reader answering them asks for the name through News().
  m_news = news;
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

TPausedAnnouncer::TPausedAnnouncer(QWidget* results, QWidget* page)
    : QObject(page), m_results(results), m_news(new TAnnouncer(page)) {
  m_timer.setSingleShot(true);
  m_timer.setInterval(kAnnounceDelayMs);
  connect(&m_timer, &QTimer::timeout, this, &TPausedAnnouncer::SayNow);
}

void TPausedAnnouncer::Say(const QString& answer) {
  m_answer = answer;
  // Restarts a running timer: with calls at 0 and 300 ms, SayNow runs once, at 800 ms, with the
  // second answer.
  m_timer.start();
}

void TPausedAnnouncer::SayNow() {
  // m_said starts empty, so an empty first answer is not announced; an empty one after a spoken
  // answer clears the description.
  if (m_answer == m_said) return;
  m_said = m_answer;
  ++m_timesSaid;
  m_results->setAccessibleDescription(m_said);
  m_news->Announce(m_said);
}

}  // namespace vantorel
