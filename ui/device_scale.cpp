// A change of scale: the window moved to a screen with another device pixel
// ratio. Pictures are drawn afresh from their geometry at the new scale,
// never stretched, so they stay sharp; the resistor keeps the bands the user
// painted, and the hint, the banner and the result line are written again.

#include <array>

#include "assets/picture_colours.h"
#include "assets/resistor_picture.h"
#include "core/colour_code.h"
#include "platform/command_line.h"
#include "ui/main_form.h"

namespace vantorel {

void TfmRes::FormScaleChange() {
  // The bands as painted now, read from the picture the user sees.
  std::array<TColor, BandX.size()> painted{};
  const int middle = Image1.Height() / 2;
  for (std::size_t i = 0; i < BandX.size(); ++i)
    painted[i] = Image1.Picture().Pixel(BandX[i], middle);

  LoadPictures();
  if (FourBand) {
    // As the band-count switch left them.
    Image8.AssignPicture(Image13);
    Image9.AssignPicture(Image16);
    Image4.AssignPicture(Image5);
    Image1.AssignPicture(Image17);
  }
  TCanvas& resistor = Image1.Canvas();
  const TColor brush = resistor.Brush.Color;
  for (std::size_t i = 0; i < BandX.size(); ++i) {
    if (FourBand && i == 3) continue;  // no fourth slot: plain body there
    resistor.Brush.Color = painted[i];
    resistor.FloodFill(BandX[i], middle, kOutline);
  }
  resistor.Brush.Color = brush;

  // The strip's last text: a hint above its band, or a typed entry or
  // message at the strip's left.
  const int hintSlot = m_hintSlot;
  const std::string stripText = m_stripText;
  Blank(Image10);
  if (hintSlot != 0) {
    ShowHint(hintSlot, stripText);
  } else if (!stripText.empty()) {
    ShowStripMessage(stripText);
  }
  Blank(Image11);
  if (ParamCount() == 0) DrawBanner();
  Blank(Image12);
  ShowResult();
}

void TfmRes::Blank(TImage& control) {
  if (control.HasPicture())
    control.AssignPicture(TBitmap(control.Width(), control.Height(), Scale()));
}

}  // namespace vantorel
