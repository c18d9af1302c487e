/*
 * Sets up the calculator's window and the pictures its controls start from. The constructor places
 * the controls, chooses the banner's face, paints the pictures, ties input events to the form's
 * methods and then sets the starting state, which stays undrawn until FormShow() calls Refresh().
 * LoadPictures() runs again after a change of scale or a switch of the colour-names view, so it
 * has to cope with controls that already hold pictures. Two lookups translate between band slots
 * and swatch columns for the pointer and drawing code.
 */
#include "ui/main_form.h"

#include <array>
#include <optional>

#include "assets/band_count_icon.h"
#include "assets/legend_picture.h"
#include "assets/prepared_text.h"
#include "assets/resistor_picture.h"
#include "assets/swatch_column.h"
#include "core/code/colour_table.h"
#include "core/state/resistor.h"
#include "platform/command_line.h"
#include "platform/fonts.h"
#include "platform/settings.h"

namespace vantorel {

TfmRes* fmRes = nullptr;
std::string BannerFontName;

namespace {

// Turns a position and size into edges: Bounds(44, 4, 180, 25) gives {44, 4, 224, 29}.
TRect Bounds(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

constexpr TVisibility kHidden = TVisibility::Hidden;

}  // namespace

// The wanted names form the outer loop, so their order decides and not the order of installation:
// with "Verdana" listed before "Technical", the answer is still "Technical". "Arial" is returned
// without looking for it.
std::string ChooseBannerFont(const std::vector<std::string>& installed) {
  for (const std::string_view wanted : {"Technical", "Verdena", "Verdana"}) {
    for (const std::string& family : installed) {
      if (SameFontName(family, wanted)) return std::string(wanted);
    }
  }
  return "Arial";
}

TfmRes::TfmRes()
    : Image1(*this, "Image1", Bounds(44, 30, kResistorWidth, kResistorHeight)),
      Image2(*this, "Image2", Bounds(71, 80, kSwatchColumnWidth, kSwatchColumnHeight)),
      Image3(*this, "Image3", Bounds(91, 80, kSwatchColumnWidth, kSwatchColumnHeight)),
      Image4(*this, "Image4", Bounds(111, 80, kSwatchColumnWidth, kSwatchColumnHeight)),
      Image5(*this, "Image5", Bounds(131, 80, kSwatchColumnWidth, kSwatchColumnHeight)),
      Image6(*this, "Image6", Bounds(162, 80, kSwatchColumnWidth, kSwatchColumnHeight)),
      Image7(*this, "Image7", Bounds(12, 80, kLegendWidth, kLegendHeight)),
      Image8(*this, "Image8", Bounds(240, 30, kIconWidth, kIconHeight)),
      Image9(*this, "Image9", Bounds(240, 62, kIconWidth, kIconHeight)),
      Image10(*this, "Image10", Bounds(44, 4, 180, 25)),
      Image11(*this, "Image11", Bounds(216, 208, 145, 61)),
      Image12(*this, "Image12", Bounds(228, 100, 117, 21)),
      Image13(*this, "Image13", Bounds(236, 4, 37, 17), kHidden),
      Image14(*this, "Image14", Bounds(300, 4, 33, 17), kHidden),
      Image15(*this, "Image15", Bounds(228, 128, 45, 25), kHidden),
      Image16(*this, "Image16", Bounds(300, 128, 33, 21), kHidden),
      Image17(*this, "Image17", Bounds(4, 24, 29, 21), kHidden),
      Image18(*this, "Image18", Bounds(4, 52, 29, 21), kHidden),
      Image19(*this, "Image19", Bounds(228, 126, 140, 78), kHidden) {
  Caption = "Vantorel";
  Position = {200, 108};
  // The client size follows from this: 382 - 2 * 4 = 374 and 307 - 2 * 4 - 19 = 280. The banner
  // reaches furthest, to 361 across and 269 down.
  OuterSize = {382, 307};
  // The client area of the designed outer size under a classic frame (4
  // pixels each side, a 19-pixel caption bar): room for every control with
  // a margin of about a dozen pixels on the right and below.
  ClientSize = {374, 280};
  Color = clWhite;
  Accessible = &m_accessible;
  // Must come before LoadPictures(), whose DrawBanner() reads the name.
  BannerFontName = ChooseBannerFont(InstalledFontFamilies());
  LoadPictures();
  BindHandlers();
  FormCreate();
}

// The pictures every control starts with. Pictures that several controls
// show are painted once and copied.
void TfmRes::LoadPictures() {
  const int scale = Scale();
  // False on the first run. DrawBandCount() makes the same test on Image17 before it copies any of
  // the 4-band pictures.
  if (Image17.HasPicture()) LoadFourBandPictures();
  Image18.AssignPicture(PaintResistor(TBandCount::FiveBand, scale));
  // Image1 is the working copy that bands are filled into; Image18 stays unpainted as the template
  // for the next switch to five bands.
  Image1.AssignPicture(Image18);
  Image2.AssignPicture(PaintSwatchColumn(TBandKind::FirstDigitBand, scale));
  Image3.AssignPicture(PaintSwatchColumn(TBandKind::DigitBand, scale));
  // Holds for five bands only: with four, DrawBandCount() copies the multiplier column here
  // instead.
  Image4.AssignPicture(Image3);
  Image5.AssignPicture(PaintSwatchColumn(TBandKind::MultiplierBand, scale));
  Image6.AssignPicture(PaintSwatchColumn(TBandKind::ToleranceBand, scale));
  Image7.AssignPicture(PaintLegend(scale));
  Image14.AssignPicture(PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Coloured, scale));
  Image15.AssignPicture(PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Grey, scale));
  // The button for the count in use is grey and the other coloured, so these two match the 5-band
  // start.
  Image8.AssignPicture(Image14);
  Image9.AssignPicture(Image15);
  // On a reload the old hint has to go, because Draw() with no earlier view takes the strip to be
  // blank.
  Blank(Image10);
  Blank(Image11);
  // The window takes no options: any argument, whatever it says, is the
  // one way to start it without the maker's banner.
  if (ParamCount() == 0) DrawBanner();
  Blank(Image12);
  FrameResultBox();
  // Assigned directly because Blank() passes over a control that has no picture yet.
  Image19.AssignPicture(TBitmap(Image19.Width(), Image19.Height(), scale));
}

// The pictures only a 4-band resistor shows: painted when one is first
// shown, not at the start, and afresh at a new scale once they exist.
void TfmRes::LoadFourBandPictures() {
  const int scale = Scale();
  Image17.AssignPicture(PaintResistor(TBandCount::FourBand, scale));
  Image13.AssignPicture(PaintBandCountIcon(TBandCount::FourBand, TIconStyle::Grey, scale));
  Image16.AssignPicture(PaintBandCountIcon(TBandCount::FiveBand, TIconStyle::Coloured, scale));
}

void TfmRes::BindHandlers() {
  OnShow = [this] { FormShow(); };
  OnFirstFrame = [this] { FormFirstFrame(); };
  OnScaleChange = [this] { FormScaleChange(); };
  OnMouseMove = [this](int x, int y) { FormMouseMove(x, y); };
  OnKeyDown = [this](const TKeyEvent& key) { FormKeyDown(key); };
  OnPointerDown = [this] { FormPointerDown(); };
  // False tells OpenMenu() that the pointer, not a key, asked for the menu.
  OnContextMenu = [this](TPoint at) { OpenMenu(at, false); };
  Image1.OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
  Image2.OnMouseMove = [this](int x, int y) { Image2MouseMove(x, y); };
  Image3.OnMouseMove = [this](int x, int y) { Image3MouseMove(x, y); };
  Image4.OnMouseMove = [this](int x, int y) { Image4MouseMove(x, y); };
  Image5.OnMouseMove = [this](int x, int y) { Image5MouseMove(x, y); };
  Image6.OnMouseMove = [this](int x, int y) { Image6MouseMove(x, y); };
  Image7.OnMouseMove = [this](int x, int y) { Image7MouseMove(x, y); };
  Image2.OnClick = [this] { Image2Click(); };
  Image3.OnClick = [this] { Image3Click(); };
  Image4.OnClick = [this] { Image4Click(); };
  Image5.OnClick = [this] { Image5Click(); };
  Image6.OnClick = [this] { Image6Click(); };
  Image8.OnClick = [this] { Image8Click(); };
  Image9.OnClick = [this] { Image9Click(); };
}

void TfmRes::FormCreate() {
  InitColorTable();
  SetFiveBandStart();
  // With no stored choice the view starts off. A stored "on" needs no reload, as the first
  // Refresh() draws the names along with everything else.
  m_state.NamesView = ReadChoice(kNamesViewChoice).value_or(false);
}

void TfmRes::FormShow() { Refresh(); }

void TfmRes::Blank(TImage& control) {
  if (control.HasPicture())
    control.AssignPicture(TBitmap(control.Width(), control.Height(), Scale()));
}

// The slot must be 1 to 5, as the index is not checked; slot 3 reads index 2, which is Image4.
TImage& TfmRes::SwatchColumn(int slot) {
  return this->*kSwatchColumnOfSlot[static_cast<std::size_t>(slot - 1)];
}

// Compares addresses, not pictures, so Image4 is slot 3 even while it shows a copy of Image5's
// swatches.
int TfmRes::SlotOfColumn(const TImage& control) const {
  for (std::size_t i = 0; i < kSwatchColumnOfSlot.size(); ++i) {
    if (&(this->*kSwatchColumnOfSlot[i]) == &control) return static_cast<int>(i) + 1;
  }
  return 0;
}

void TfmRes::DrawBanner() {
  if (std::optional<TBitmap> prepared = PreparedBanner(BannerFontName, Scale())) {
    Image11.AssignPicture(*prepared);  // drawn at build time, the same pixels
    return;
  }
  // Font settings last until changed: the face serves all three lines, and black at size 9 serves
  // both the notice and the address.
  TCanvas& banner = Image11.Canvas();
  banner.Font.Name = BannerFontName;
  banner.Font.Color = clNavy;
  banner.Font.Size = 18;
  banner.TextOut(0, 0, kBannerMaker);
  banner.Font.Color = clBlack;
  banner.Font.Size = 9;
  banner.TextOut(10, 25, kBannerNotice);
  banner.TextOut(0, 40, kBannerAddress);
}

}  // namespace vantorel
