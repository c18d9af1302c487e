#include "workbench/code_pages/smd_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/code/code_words.h"
#include "core/code/smd_marking.h"
#include "core/code/typed_value.h"
#include "core/messages/ascii.h"
#include "core/messages/translation.h"
#include "workbench/code_pages/page_kit.h"

namespace vantorel {

using pages::Text;
using pages::Translated;

namespace {

QGroupBox* Section(const char* title, QFormLayout* form, QWidget* results) {
  auto* box = new QGroupBox(Translated(title));
  auto* layout = new QVBoxLayout(box);
  layout->addLayout(form);
  layout->addWidget(results, 1);
  return box;
}

bool Blank(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

TSmdPage::TSmdPage(QWidget* parent)
    : QWidget(parent),
      marking_(new QLineEdit),
      value_(new QLineEdit),
      readings_(new pages::TResultsTable(
          {Text(Tr("Marking")), Text(Tr("Kind")), Text(Tr("Value")), Text(Tr("How it reads"))},
          Text(Tr("Readings of the marking")))),
      markings_(new pages::TResultsTable({Text(Tr("Kind")), Text(Tr("Marking"))},
                                         Text(Tr("Markings of the value")))) {
  markingSaid_ = new pages::TAnnouncer(readings_, this);
  valueSaid_ = new pages::TAnnouncer(markings_, this);
  marking_->setPlaceholderText(QStringLiteral("472, 4R7, 4701, 01C"));
  value_->setPlaceholderText(QStringLiteral("4k7, 162K, 0R22"));
  auto* markingForm = new QFormLayout;
  markingRefusal_ = pages::AddField(markingForm, Marked("&Marking:"), marking_);
  auto* valueForm = new QFormLayout;
  valueRefusal_ = pages::AddField(valueForm, Marked("&Value:"), value_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Section(Marked("Marking to value"), markingForm, readings_), 1);
  layout->addWidget(Section(Marked("Value to markings"), valueForm, markings_), 1);
  connect(marking_, &QLineEdit::textChanged, this, &TSmdPage::ReadMarking);
  connect(value_, &QLineEdit::textChanged, this, &TSmdPage::MarkValue);
}

void TSmdPage::ShowValue(const QString& value) { value_->setText(value); }

void TSmdPage::ReadMarking() {
  readings_->Clear();
  pages::ShowRefusal(markingRefusal_, marking_, QString());
  if (Blank(marking_->text())) return;
  const std::string typed = marking_->text().toStdString();
  const TSmdReading reading = ReadSmdMarking(typed);
  if (!reading.Ohms) {
    pages::ShowRefusal(markingRefusal_, marking_, Text(reading.Error));
    markingSaid_->Say(Text(reading.Error));
    return;
  }
  // The marking as the command echoes it: upper case, without spaces.
  std::string marking = AsciiUpper(typed);
  std::erase_if(marking, [](char c) { return c == ' ' || c == '\t'; });
  const bool zero = reading.Kind == TSmdKind::ZeroOhm;
  const QString value = zero ? Text(kZeroOhmLinkText) : Text(OhmsText(*reading.Ohms) + " Ohm");
  readings_->AddRow(
      {Text(marking), Text(SmdKindName(reading.Kind)), value, Text(reading.Explanation)});
  // 47R is EIA-96 to the reader (3.01), and 47 with R for the point.
  if (const auto other = PointReadingOfEia96(marking)) {
    readings_->AddRow({Text(marking), Text(SmdKindName(TSmdKind::ThreeDigit)),
                       Text(OhmsText(*other) + " Ohm"), Text(Tr("R marks the point"))});
  }
  QString said = value;
  if (readings_->rowCount() > 1)
    said = Text(
        Fill(Tr("{1} or {2}"), {value.toStdString(), readings_->item(1, 2)->text().toStdString()}));
  markingSaid_->Say(said);
}

void TSmdPage::MarkValue() {
  markings_->Clear();
  pages::ShowRefusal(valueRefusal_, value_, QString());
  if (Blank(value_->text())) return;
  const TValueReading reading = ReadValue(value_->text().toStdString());
  QString refusal;
  std::vector<TSmdMarkings> found;
  if (!reading.Value) {
    refusal = Translated(reading.Error.c_str());
  } else {
    found = SmdMarkingsFor(*reading.Value);
    if (found.empty()) refusal = Text(NoSmdMarking(*reading.Value));
  }
  if (!refusal.isEmpty()) {
    pages::ShowRefusal(valueRefusal_, value_, refusal);
    valueSaid_->Say(refusal);
    return;
  }
  QStringList said;
  for (const TSmdMarkings& kind : found) {
    for (const std::string& marking : kind.Markings) {
      markings_->AddRow({Text(SmdKindName(kind.Kind)), Text(marking)});
      said << Text(marking);
    }
  }
  valueSaid_->Say(said.join(QStringLiteral(", ")));
}

}  // namespace vantorel
