#pragma once
// The calculator window as a screen reader reads it: the resistor as a
// graphic named by its band colours, one list per visible swatch column
// with an item per offered swatch ("blue, 6"), the two band-count buttons,
// the result box as a status and the hint strip as a label. Built from the
// view last drawn (TfmRes::View()) each time it is asked; it keeps nothing of
// its own.

#include <string>
#include <vector>

#include "platform/accessible.h"

namespace vantorel {

class TfmRes;

// Element ids: the swatch columns are their band slots, 1 to 5; the window
// itself is the platform's default id.
namespace accessible {
inline constexpr int Window = -1;
inline constexpr int Resistor = 0;
inline constexpr int FourBandButton = 6;
inline constexpr int FiveBandButton = 7;
inline constexpr int ResultBox = 8;
inline constexpr int HintStrip = 9;
inline constexpr int BandCountGroup = 10;  // holds the two buttons
}  // namespace accessible

class TfmResAccessible : public TAccessibleModel {
 public:
  explicit TfmResAccessible(TfmRes& form) : m_form(form) {}

  std::vector<int> Elements() const override;
  std::vector<int> Items(int element) const override;
  TAccessibleNode Describe(TAccessibleId id) const override;
  void Press(TAccessibleId id) override;
  void Focus(TAccessibleId id) override;

 private:
  TfmRes& m_form;
};

}  // namespace vantorel
