#include "workbench/code_pages/band_lists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/code/code_tables.h"
#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/code/resistor_code.h"
#include "core/messages/translation.h"
#include "workbench/code_pages/colour_swatches.h"
#include "workbench/form_fields.h"
#include "workbench/results_table.h"

namespace vantorel::pages {

namespace {

constexpr int kRowRole = Qt::UserRole;
// A band's list shows at least this many of its colours.
constexpr int kRowsKeptBesideARefusal = 10;

std::vector<int> ChosenRows(const QListWidget* list) {
  std::vector<int> chosen;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) chosen.push_back(list->item(i)->data(kRowRole).toInt());
  return chosen;
}

}  // namespace

TBandLists::TBandLists(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

QListWidget* TBandLists::MakeList(int place, int count, bool eitherEnd) {
  auto* list = new QListWidget;
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* cannot =
      // TRANSLATORS: the first entry of a band's list of colours: the band's colour cannot be read.
      new QListWidgetItem(UnreadSwatchIcon(), Qs(TrC("a band's colour", "cannot read")), list);
  cannot->setData(kRowRole, kCannotRead);
  const TBandKind kind = BandKindAt(count, place);
  for (int row = 0; row < kCodeColourRowCount; ++row) {
    // One band alone is a zero-ohm link: black.
    const bool link = count == 1 && row == rows::Black;
    if (!eitherEnd && !link && !PrintedBandAccepts(kind, row)) continue;
    auto* item = new QListWidgetItem(SwatchIcon(row), ColourText(row), list);
    item->setData(kRowRole, row);
  }
  const QString kindName = Qs(Tr(std::string(BandKindName(kind)).c_str()));
  list->setAccessibleName(
      // TRANSLATORS: the name the screen reader says for a band's list of colours: {1} its place
      // ("2"), {2} what the band tells ("multiplier").
      Qs(Fill(Tr("band {1}, {2}"), {std::to_string(place), kindName.toStdString()})));
  // Every colour in view, none to scroll to: small swatches, the list as
  // tall as its rows and as wide as its widest name. Only while a refusal
  // stands under it may it give up a few rows to it.
  list->setIconSize(QSize(16, 16));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int rowHeight = list->sizeHintForRow(0);
  list->setMaximumHeight(rowHeight * list->count() + 2 * list->frameWidth());
  list->setMinimumHeight(rowHeight * std::min(list->count(), kRowsKeptBesideARefusal) +
                         2 * list->frameWidth());
  list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 4);
  connect(list, &QListWidget::itemSelectionChanged, this, [this] {
    if (Changed) Changed();
  });
  return list;
}

void TBandLists::SetBands(int count, bool eitherEnd) {
  std::vector<std::vector<int>> kept;
  for (const QListWidget* list : lists_) kept.push_back(ChosenRows(list));
  for (QWidget* column : columns_) delete column;
  columns_.clear();
  lists_.clear();
  refusals_.clear();
  for (int place = 1; place <= count; ++place) {
    auto* column = new QWidget;
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    QListWidget* list = MakeList(place, count, eitherEnd);
    // Band 1 to 6 with its number as the mnemonic: Alt+1 goes to band 1.
    // TRANSLATORS: the label over a band's list of colours: {1} its place, 1 to 6; the & before it
    // makes Alt and the digit reach the list: keep it before {1}.
    auto* label = new QLabel(Qs(Fill(Tr("Band &{1}"), {std::to_string(place)})));
    label->setBuddy(list);
    auto* refusal = new QLabel;
    refusal->setWordWrap(true);
    refusal->hide();
    stack->addWidget(label);
    stack->addWidget(list);
    stack->addWidget(refusal);
    stack->addStretch();
    layout()->addWidget(column);
    columns_.push_back(column);
    lists_.push_back(list);
    refusals_.push_back(refusal);
    const auto index = static_cast<std::size_t>(place - 1);
    if (index < kept.size()) Choose(place - 1, kept[index]);
  }
  // Tab goes from band to band in their order on the resistor.
  for (std::size_t i = 1; i < lists_.size(); ++i) setTabOrder(lists_[i - 1], lists_[i]);
}

std::vector<std::string> TBandLists::Words() const {
  std::vector<std::string> words;
  for (const QListWidget* list : lists_) {
    const std::vector<int> chosen = ChosenRows(list);
    std::string word;
    if (std::ranges::find(chosen, kCannotRead) != chosen.end()) {
      word = "?";
    } else {
      for (const int row : chosen) word += (word.empty() ? "" : "|") + std::string(ColourName(row));
    }
    words.push_back(word);
  }
  return words;
}

void TBandLists::Choose(int band, const std::vector<int>& rows) {
  QListWidget* list = List(band);
  const QSignalBlocker quiet(list);
  list->clearSelection();
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    if (std::ranges::find(rows, item->data(kRowRole).toInt()) == rows.end()) continue;
    item->setSelected(true);
    list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
  }
}

void TBandLists::ShowBandRefusal(int band, const QString& text) {
  for (std::size_t i = 0; i < refusals_.size(); ++i) {
    const bool here = static_cast<int>(i) == band && !text.isEmpty();
    refusals_[i]->setText(here ? text : QString());
    // Its lines at the list's width: the page's splitter asks no label how
    // tall it is at a width.
    refusals_[i]->setMinimumHeight(here ? refusals_[i]->heightForWidth(lists_[i]->minimumWidth())
                                        : 0);
    refusals_[i]->setVisible(here);
    lists_[i]->setAccessibleDescription(here ? text : QString());
  }
}

}  // namespace vantorel::pages
