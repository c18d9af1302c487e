#pragma once
// The bands of a resistor being read, side by side as they lie on it: one
// list per band of the colours that band may be, each with its swatch and
// its name, and a line under it for the band's refusal. A band takes one
// colour, or several (Ctrl+click, Ctrl+Space) when the reader is unsure
// which, or "cannot read" for any colour at all.

#include <QListWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLabel;

namespace vantorel::pages {

class TBandLists final : public QWidget {
 public:
  explicit TBandLists(QWidget* parent = nullptr);

  // Shows `count` bands (3 to 6, or 1 for a zero-ohm link) offering the colours each place takes,
  // or every colour when either end may be the first band. A band keeps the
  // colours it had that it still offers.
  void SetBands(int count, bool eitherEnd);
  int BandCount() const { return static_cast<int>(lists_.size()); }

  // Each band's word as the command takes it: "red", "red|brown" (in the
  // order of the list), "?" for cannot read; empty for a band without one.
  std::vector<std::string> Words() const;
  // Chooses the colours of a band by row (-1 is cannot read), for the tests
  // and the first code shown.
  void Choose(int band, const std::vector<int>& rows);
  QListWidget* List(int band) const { return lists_.at(static_cast<std::size_t>(band)); }

  // The refusal under band `band` (0 = first); empty clears every band's.
  void ShowBandRefusal(int band, const QString& text);

  // Called whenever the user changes a band.
  std::function<void()> Changed;

 private:
  QListWidget* MakeList(int place, int count, bool eitherEnd);
  std::vector<QListWidget*> lists_;
  std::vector<QLabel*> refusals_;
  std::vector<QWidget*> columns_;
};

// The item of a list that stands for a band that cannot be read.
inline constexpr int kCannotRead = -1;

}  // namespace vantorel::pages
