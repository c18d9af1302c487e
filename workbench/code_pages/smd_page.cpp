#include "workbench/code_pages/smd_page.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/code/code_words.h"
#include "core/code/smd_marking.h"
#include "core/code/typed_value.h"
#include "core/messages/ascii.h"
#include "core/messages/translation.h"
#include "workbench/code_pages/colour_swatches.h"
#include "workbench/form_fields.h"
#include "workbench/results_table.h"

namespace vantorel {

namespace {

bool Blank(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

TSmdPage::TSmdPage(QWidget* parent)
    : QWidget(parent),
      marking_(new QLineEdit),
      value_(new QLineEdit),
      readings_(new TResultsTable(
          // TRANSLATORS: a column heading of the SMD page: the code printed on the part.
          {Qs(TrC("a column heading", "Marking")),
           // TRANSLATORS: a column heading of the SMD page: the kind of code (3 digits, EIA-96...).
           Qs(TrC("a column heading", "Kind")),
           // TRANSLATORS: a column heading of the SMD page: the resistance the code gives.
           Qs(TrC("a column heading", "Value")),
           // TRANSLATORS: a column heading of the SMD page: how the code is worked out.
           Qs(TrC("a column heading", "How it reads"))},
          // TRANSLATORS: the name the screen reader says for a table of the SMD page.
          Qs(Tr("Readings of the marking")))),
      markings_(new TResultsTable(
          {Qs(TrC("a column heading", "Kind")), Qs(TrC("a column heading", "Marking"))},
          // TRANSLATORS: the name the screen reader says for a table of the SMD page.
          Qs(Tr("Markings of the value")))) {
  markingSaid_ = new TPausedAnnouncer(readings_, this);
  valueSaid_ = new TPausedAnnouncer(markings_, this);
  marking_->setPlaceholderText(QStringLiteral("472, 4R7, 4701, 01C"));
  value_->setPlaceholderText(QStringLiteral("4k7, 162K, 0R22"));
  auto* markingForm = new QFormLayout;
  markingRefusal_ =
      // TRANSLATORS: the & marks the Alt letter, which no other control of the SMD page may take
      // (the tabs' letters included).
      AddCheckedRow(markingForm, Qs(TrC("a label on the SMD page", "&Marking:")), marking_);
  auto* valueForm = new QFormLayout;
  // TRANSLATORS: the & marks the Alt letter, which no other control of the SMD page may take (the
  // tabs' letters included).
  valueRefusal_ = AddCheckedRow(valueForm, Qs(TrC("a label on the SMD page", "&Value:")), value_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      // TRANSLATORS: a section's title; it has no Alt letter.
      FormSection(MarkedC("a section of the SMD page", "Marking to value"), markingForm, readings_),
      1);
  layout->addWidget(
      // TRANSLATORS: a section's title; it has no Alt letter.
      FormSection(MarkedC("a section of the SMD page", "Value to markings"), valueForm, markings_),
      1);
  setFocusProxy(marking_);
  connect(marking_, &QLineEdit::textChanged, this, &TSmdPage::ReadMarking);
  connect(value_, &QLineEdit::textChanged, this, &TSmdPage::MarkValue);
}

void TSmdPage::ShowValue(const QString& value) { value_->setText(value); }

void TSmdPage::ReadMarking() {
  readings_->ShowRows({});
  ShowRefusal(markingRefusal_, QString());
  if (Blank(marking_->text())) return;
  const std::string typed = marking_->text().toStdString();
  const TSmdReading reading = ReadSmdMarking(typed);
  if (!reading.Ohms) {
    ShowRefusal(markingRefusal_, Qs(reading.Error));
    markingSaid_->Say(Qs(reading.Error));
    return;
  }
  // The marking as the command echoes it: upper case, without spaces.
  std::string marking = AsciiUpper(typed);
  std::erase_if(marking, [](char c) { return c == ' ' || c == '\t'; });
  const bool zero = reading.Kind == TSmdKind::ZeroOhm;
  const QString value = zero ? Qs(ZeroOhmLinkWords()) : Qs(OhmsText(*reading.Ohms) + " Ohm");
  readings_->AddRow({Qs(marking), Qs(SmdKindWord(reading.Kind)), value, Qs(reading.Explanation)});
  // 47R is EIA-96 to the reader (3.01), and 47 with R for the point.
  if (const auto other = PointReadingOfEia96(marking)) {
    readings_->AddRow({Qs(marking), Qs(SmdKindWord(TSmdKind::ThreeDigit)),
                       // TRANSLATORS: how a marking such as 47R reads: the letter R stands for the
                       // decimal point (4.7 ohms... 47 ohms).
                       Qs(OhmsText(*other) + " Ohm"), Qs(Tr("R marks the point"))});
  }
  QString said = value;
  if (readings_->rowCount() > 1)
    said = Qs(
        // TRANSLATORS: spoken by the screen reader: {1} and {2} the two values a marking may have
        // ("30.1 Ohm", "47 Ohm").
        Fill(TrC("two readings of one SMD marking", "{1} or {2}"),
             {value.toStdString(), readings_->item(1, 2)->text().toStdString()}));
  markingSaid_->Say(said);
}

void TSmdPage::MarkValue() {
  markings_->ShowRows({});
  ShowRefusal(valueRefusal_, QString());
  if (Blank(value_->text())) return;
  const TValueReading reading = ReadValue(value_->text().toStdString());
  QString refusal;
  std::vector<TSmdMarkings> found;
  if (!reading.Value) {
    refusal = Qs(Tr(reading.Error.c_str()));
  } else {
    found = SmdMarkingsFor(*reading.Value);
    if (found.empty()) refusal = Qs(NoSmdMarking(*reading.Value));
  }
  if (!refusal.isEmpty()) {
    ShowRefusal(valueRefusal_, refusal);
    valueSaid_->Say(refusal);
    return;
  }
  QStringList said;
  for (const TSmdMarkings& kind : found) {
    for (const std::string& marking : kind.Markings) {
      markings_->AddRow({Qs(SmdKindWord(kind.Kind)), Qs(marking)});
      said << Qs(marking);
    }
  }
  valueSaid_->Say(said.join(QStringLiteral(", ")));
}

}  // namespace vantorel
