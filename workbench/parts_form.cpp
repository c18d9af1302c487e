#include "workbench/parts_form.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>

#include "core/code/e_series.h"
#include "core/code/typed_value.h"
#include "core/messages/shown_text.h"
#include "core/messages/translation.h"
#include "core/networks/network_search.h"
#include "core/networks/number_text.h"
#include "core/networks/part_supply.h"
#include "core/networks/resistor_network.h"
#include "core/networks/tolerance.h"

namespace vantorel {

namespace {

enum TSource { kFromSeries, kFromStock };

// The values of a field of several, split at spaces, commas and semicolons.
QStringList ValuesOf(const QString& text) {
  static const QRegularExpression gaps(QStringLiteral("[\\s,;]+"));
  return text.split(gaps, Qt::SkipEmptyParts);
}

// A stock list within the limits of core/networks/part_supply.h, or why not.
QString StockLimitRefusal(const QString& text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  if (static_cast<std::size_t>(lines.size()) > kMostStockLines)
    return QString::fromStdString(
        // TRANSLATORS: refuses a stock list: {1} the most lines it may have ("100000").
        Fill(TrN("the stock list is longer than {1} line",
                 "the stock list is longer than {1} lines", kMostStockLines),
             {std::to_string(kMostStockLines)}));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (static_cast<std::size_t>(lines[i].toUtf8().size()) > kMostStockLineCharacters)
      return QString::fromStdString(
          // TRANSLATORS: refuses a stock list: {1} the number of the line ("12"), {2} the most
          // characters a line may have ("200").
          Fill(TrN("stock line {1} is longer than {2} character",
                   "stock line {1} is longer than {2} characters", kMostStockLineCharacters),
               {std::to_string(i + 1), std::to_string(kMostStockLineCharacters)}));
  }
  return {};
}

}  // namespace

TOhmsReading ReadOhmsField(const QString& text) {
  if (text.trimmed().isEmpty()) return {};
  const TValueReading reading = ReadValue(text.toStdString());
  if (!reading.Value) return {std::nullopt, Qs(Tr(reading.Error.c_str()))};
  if (*reading.Value <= TDecimal{})
    return {std::nullopt,
            // TRANSLATORS: refuses a value of 0 or below: {1} the value ("0" or "-4.7K"); counted
            // with 0 for 0, and as many for a value below 0.
            QString::fromStdString(Fill(TrN("{1} ohm is no resistance; give a value above 0.",
                                            "{1} ohms is no resistance; give a value above 0.",
                                            *reading.Value == TDecimal{} ? 0 : 2),
                                        {OhmsText(*reading.Value)}))};
  return {reading.Value, {}};
}

bool ReadPercentField(const TCheckedField& field, std::optional<mpq_class>& fraction) {
  fraction.reset();
  QString text = static_cast<QLineEdit*>(field.Field)->text().trimmed();
  if (text.endsWith(QLatin1Char('%'))) text = text.chopped(1).trimmed();
  ShowRefusal(field, {});
  if (text.isEmpty()) return true;
  const std::optional<TDecimal> percent = ParseDecimal(text.toStdString());
  if (!percent || Rational(*percent) <= 0 || Rational(*percent) >= 100) {
    ShowRefusal(field, Qs(Tr("A percent above 0 and below 100, such as 1.")));
    return false;
  }
  fraction = Rational(*percent) / 100;
  return true;
}

TPartsForm::TPartsForm(QFormLayout* form, const QString& settingsGroup, QWidget* page)
    : QObject(page), m_form(form), m_group(settingsGroup), m_page(page) {
  const QSettings settings = BenchSettings();
  AddSeriesRows(settings);
  AddStockRows(settings);
  m_excluded = AddCheckedRow(
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page nor
      // of the Divider page may take (the tabs' letters included).
      form, Qs(TrC("a label of the parts, on the Combination and Divider pages", "&Without")),
      MakeLineEdit(QStringLiteral("10K 22K")));
  m_tolerance = AddCheckedRow(
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page nor
      // of the Divider page may take (the tabs' letters included).
      form, Qs(TrC("a label of the parts, on the Combination and Divider pages", "&Tolerance, %")),
      new QLineEdit);
  m_top = new QSpinBox;
  m_top->setRange(1, kMostTop);
  AddCheckedRow(
      form,
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page nor
      // of the Divider page may take (the tabs' letters included).
      Qs(TrC("a label of the parts, on the Combination and Divider pages", "Best o&f each count")),
      m_top);
  ShowSource();
  ConnectInputs();
}

void TPartsForm::AddSeriesRows(const QSettings& settings) {
  QFormLayout* const form = m_form;
  m_source = new QComboBox;
  m_source->addItems({// TRANSLATORS: a choice of the field "Parts from": an E-series' values.
                      Qs(TrC("where the parts come from", "An E-series")),
                      // TRANSLATORS: a choice of the field "Parts from": the values the user
                      // has, typed or from a file.
                      Qs(TrC("where the parts come from", "A stock list"))});
  m_source->setCurrentIndex(
      settings.value(m_group + QStringLiteral("/source")).toInt() == kFromStock ? kFromStock
                                                                                : kFromSeries);
  AddCheckedRow(
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page nor
      // of the Divider page may take (the tabs' letters included).
      form, Qs(TrC("a label of the parts, on the Combination and Divider pages", "Parts fro&m")),
      m_source);

  m_series = new QComboBox;
  for (const TESeries& series : AllESeries())
    m_series->addItem(
        QString::fromUtf8(series.Name.data(), static_cast<qsizetype>(series.Name.size())));
  const int remembered =
      m_series->findText(settings.value(m_group + QStringLiteral("/series")).toString());
  m_series->setCurrentIndex(remembered >= 0 ? remembered
                                            : m_series->findText(QStringLiteral("E24")));
  AddCheckedRow(form,
                // TRANSLATORS: the & marks the Alt letter, which no other control of the
                // Combination page nor of the Divider page may take (the tabs' letters included).
                Qs(TrC("a label of the parts, on the Combination and Divider pages", "Se&ries")),
                m_series);
  m_lowest = AddCheckedRow(
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page nor
      // of the Divider page may take (the tabs' letters included).
      form, Qs(TrC("a label of the parts, on the Combination and Divider pages", "&Lowest")),
      MakeLineEdit(QStringLiteral("1")));
  m_highest = AddCheckedRow(
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page nor
      // of the Divider page may take (the tabs' letters included).
      form, Qs(TrC("a label of the parts, on the Combination and Divider pages", "&Highest")),
      MakeLineEdit(QStringLiteral("10M")));
  static_cast<QLineEdit*>(m_lowest.Field)->setText(QStringLiteral("1"));
  static_cast<QLineEdit*>(m_highest.Field)->setText(QStringLiteral("10M"));
}

void TPartsForm::AddStockRows(const QSettings& settings) {
  m_stock = new QPlainTextEdit;
  m_stock->setPlaceholderText(
      // TRANSLATORS: the placeholder shown in the empty stock list: "4k7 x3" is three 4.7K
      // resistors; keep the example as it is.
      Qs(Tr("One value per line, how many after it if you like (4k7 x3); # starts a comment")));
  m_stock->setTabChangesFocus(true);
  m_stock->setPlainText(settings.value(m_group + QStringLiteral("/stock")).toString());
  m_stockField = AddCheckedRow(
      // TRANSLATORS: the & marks the Alt letter, which no other control of the Combination page nor
      // of the Divider page may take (the tabs' letters included).
      m_form, Qs(TrC("a label of the parts, on the Combination and Divider pages", "Stoc&k list")),
      m_stock);
  // No mnemonic: the divider page's labels and the tabs take every letter
  // its words offer; Tab reaches it right after the list.
  // TRANSLATORS: a button that opens a stock list file; it has no Alt letter.
  m_open = new QPushButton(Qs(TrC("a button", "Open...")));
  // TRANSLATORS: the name the screen reader says for the button "Open...", and the title of its
  // file dialog.
  m_open->setAccessibleName(Qs(Tr("Open a stock list")));
  m_form->addRow(QString(), m_open);
}

void TPartsForm::ConnectInputs() {
  connect(m_source, &QComboBox::activated, this, [this](int index) {
    Remember(QStringLiteral("source"), QString::number(index));
    ShowSource();
    emit Changed();
  });
  connect(m_series, &QComboBox::activated, this, [this] {
    Remember(QStringLiteral("series"), m_series->currentText());
    ShowSource();  // the series' tolerance as the placeholder
    emit Changed();
  });
  for (const TCheckedField& field : {m_lowest, m_highest, m_excluded, m_tolerance})
    connect(static_cast<QLineEdit*>(field.Field), &QLineEdit::textChanged, this,
            &TPartsForm::Changed);
  // Typed, pasted or opened: each is the user's change of the list.
  connect(m_stock, &QPlainTextEdit::textChanged, this, [this] {
    Remember(QStringLiteral("stock"), m_stock->toPlainText());
    emit Changed();
  });
  connect(m_open, &QPushButton::clicked, this, &TPartsForm::OpenStockFile);
  connect(m_top, &QSpinBox::valueChanged, this, &TPartsForm::Changed);
}

void TPartsForm::Remember(const QString& key, const QString& value) {
  QSettings settings = BenchSettings();
  settings.setValue(m_group + QLatin1Char('/') + key, value);
}

void TPartsForm::ShowSource() {
  const bool series = m_source->currentIndex() == kFromSeries;
  m_form->setRowVisible(m_series, series);
  ShowCheckedRow(m_form, m_lowest, series);
  ShowCheckedRow(m_form, m_highest, series);
  ShowCheckedRow(m_form, m_stockField, !series);
  m_form->setRowVisible(m_open, !series);
  static_cast<QLineEdit*>(m_tolerance.Field)
      ->setPlaceholderText(Qs(ExactText(DefaultTolerance() * 100)));
}

int TPartsForm::Top() const { return m_top->value(); }

mpq_class TPartsForm::DefaultTolerance() const {
  if (m_source->currentIndex() == kFromStock) return kStockTolerance;
  return SeriesTolerance(*ESeriesByName(m_series->currentText().toStdString()));
}

std::optional<mpq_class> TPartsForm::ReadTolerance() {
  std::optional<mpq_class> tolerance;
  if (!ReadPercentField(m_tolerance, tolerance)) return std::nullopt;
  return tolerance ? *tolerance : DefaultTolerance();
}

void TPartsForm::OpenStockFile() {
  const QString name = QFileDialog::getOpenFileName(m_page, Qs(Tr("Open a stock list")));
  if (name.isEmpty()) return;
  QFile file(name);
  // A list within the limits is below this; a larger file is refused whole.
  constexpr qint64 kMostBytes =
      static_cast<qint64>(kMostStockLines) * static_cast<qint64>(kMostStockLineCharacters + 1);
  const std::string shown = ShownWord(name.toStdString());
  if (!file.open(QIODevice::ReadOnly)) {
    // TRANSLATORS: refuses a stock list file: {1} its name ("/home/ana/parts.txt").
    ShowRefusal(m_stockField, QString::fromStdString(Fill(Tr("Cannot open {1}."), {shown})));
    return;
  }
  if (file.size() > kMostBytes) {
    ShowRefusal(m_stockField,
                QString::fromStdString(
                    // TRANSLATORS: refuses a stock list file: {1} its name ("/home/ana/parts.txt").
                    Fill(Tr("{1} is larger than a stock list may be."), {shown})));
    return;
  }
  m_stock->setPlainText(QString::fromUtf8(file.readAll()));
}

std::optional<std::vector<TDecimal>> TPartsForm::ReadSeriesParts() {
  const TOhmsReading low = ReadOhmsField(static_cast<QLineEdit*>(m_lowest.Field)->text());
  const TOhmsReading high = ReadOhmsField(static_cast<QLineEdit*>(m_highest.Field)->text());
  ShowRefusal(m_lowest, low.Refusal);
  ShowRefusal(m_highest, high.Refusal);
  if (!low.Value || !high.Value) return std::nullopt;
  if (*high.Value < *low.Value) {
    ShowRefusal(m_highest,
                // TRANSLATORS: refuses the highest value of the parts: {1} that value ("1K"), {2}
                // the lowest value given ("10K").
                QString::fromStdString(Fill(Tr("{1} is below the lowest, {2}."),
                                            {OhmsText(*high.Value), OhmsText(*low.Value)})));
    return std::nullopt;
  }
  const TESeries* series = ESeriesByName(m_series->currentText().toStdString());
  return SeriesParts(*series, *low.Value, *high.Value);
}

std::optional<std::vector<TDecimal>> TPartsForm::ReadStockParts(std::vector<int>& quantities) {
  const QString text = m_stock->toPlainText();
  if (text.trimmed().isEmpty()) {  // nothing typed yet: nothing to refuse
    ShowRefusal(m_stockField, {});
    return std::nullopt;
  }
  QString refusal = StockLimitRefusal(text);
  TStockReading reading;
  if (refusal.isEmpty()) {
    reading = ReadStock(text.toStdString());
    if (!reading.Error.empty()) {
      refusal = QString::fromStdString(reading.Error);
    } else if (reading.Parts.size() > kMostStockParts) {
      refusal = QString::fromStdString(
          // TRANSLATORS: refuses a stock list: {1} how many different values it holds ("5200"), {2}
          // the most the search takes ("5000").
          Fill(TrN("the stock list holds {1} different value; at most {2} are searched",
                   "the stock list holds {1} different values; at most {2} are searched",
                   reading.Parts.size()),
               {std::to_string(reading.Parts.size()), std::to_string(kMostStockParts)}));
    }
  }
  ShowRefusal(m_stockField, refusal);
  if (!refusal.isEmpty()) return std::nullopt;
  quantities = reading.Quantities;
  return reading.Parts;
}

std::optional<std::vector<TDecimal>> TPartsForm::Read(std::vector<int>& quantities) {
  quantities.clear();
  std::optional<std::vector<TDecimal>> parts =
      m_source->currentIndex() == kFromSeries ? ReadSeriesParts() : ReadStockParts(quantities);
  std::vector<TDecimal> excluded;
  QString refusal;
  for (const QString& word : ValuesOf(static_cast<QLineEdit*>(m_excluded.Field)->text())) {
    const TOhmsReading value = ReadOhmsField(word);
    if (!value.Value) {
      refusal = word + QStringLiteral(": ") + value.Refusal;
      break;
    }
    excluded.push_back(*value.Value);
  }
  ShowRefusal(m_excluded, refusal);
  if (!parts || !refusal.isEmpty()) return std::nullopt;
  parts = WithoutValues(std::move(*parts), excluded, &quantities);
  if (parts->empty()) {
    ShowRefusal(m_excluded, Qs(Tr("No parts are left to choose from.")));
    return std::nullopt;
  }
  return parts;
}

}  // namespace vantorel
