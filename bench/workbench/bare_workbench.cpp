// The floor for the workbench's first frame: a bare Qt Widgets window with
// the widgets that frame holds (five tabs; the Combination page's labels,
// fields, combo boxes, the hidden refusal lines and stock list, the progress
// bar and the results table; the other tabs empty, as the workbench builds
// a page only when its tab is first shown), laid out the same and of the
// same size, and no logic: no translation, no settings, no searches, no
// start checks. What the workbench spends beyond it is ours to explain.

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

void Row(QFormLayout* form, const char* label, QWidget* field) {
  auto* const caption = new QLabel(QString::fromUtf8(label));
  caption->setBuddy(field);
  form->addRow(caption, field);
  auto* const refusal = new QLabel;
  form->addRow(static_cast<QWidget*>(nullptr), refusal);
  refusal->hide();
}

QLineEdit* Edit(const char* text, const char* example) {
  auto* const edit = new QLineEdit(QString::fromUtf8(text));
  edit->setPlaceholderText(QString::fromUtf8(example));
  return edit;
}

QComboBox* Combo(const QStringList& items) {
  auto* const box = new QComboBox;
  box->addItems(items);
  return box;
}

void PartsRows(QFormLayout* form) {
  Row(form, "&Parts from", Combo({"An E-series", "A stock list"}));
  Row(form, "Se&ries", Combo({"E3", "E6", "E12", "E24", "E48", "E96", "E192"}));
  Row(form, "&Lowest", Edit("1", "1"));
  Row(form, "&Highest", Edit("10M", "10M"));
  auto* const stock = new QPlainTextEdit;
  Row(form, "Stoc&k list", stock);
  auto* const open = new QPushButton(QStringLiteral("&Open..."));
  form->addRow(QString(), open);
  form->setRowVisible(stock, false);
  form->setRowVisible(open, false);
  Row(form, "&Without", Edit("", "10K 22K"));
}

QWidget* Page(const QStringList& headers, void (*rows)(QFormLayout*)) {
  auto* const page = new QWidget;
  auto* const column = new QVBoxLayout(page);
  auto* const form = new QFormLayout;
  column->addLayout(form);
  rows(form);
  PartsRows(form);
  column->addWidget(new QLabel);
  auto* const bar = new QProgressBar;
  bar->hide();
  column->addWidget(bar);
  auto* const table = new QTableWidget(0, static_cast<int>(headers.size()));
  table->setHorizontalHeaderLabels(headers);
  column->addWidget(table, 1);
  return page;
}

void CombinationRows(QFormLayout* form) {
  Row(form, "&Target", Edit("", "162K"));
  auto* const most = new QSpinBox;
  most->setRange(1, 4);
  most->setValue(4);
  Row(form, "At &most, parts", most);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Vantorel workbench"));
  auto* const tabs = new QTabWidget;
  (new QVBoxLayout(&window))->addWidget(tabs);
  tabs->addTab(Page({"Parts", "Network", "Value", "Deviation"}, CombinationRows),
               QStringLiteral("&Combination"));
  for (const char* name : {"&Divider", "&Bands", "&SMD", "&E-series"})
    tabs->addTab(new QWidget, QString::fromUtf8(name));
  window.resize(1000, 700);  // the workbench's own size
  window.show();
  return QApplication::exec();
}
