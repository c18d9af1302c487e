#pragma once
// The calculator's one window: a resistor whose bands are painted, a column
// of swatches under each band, a legend, a hint strip above the resistor,
// the result box, the maker's banner and the two band-count buttons.
//
// Every handler is event -> ask the core -> paint and store -> ShowResult().
// The resistor state lives in the core; the window only shows it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/image_control.h"
#include "platform/key_event.h"
#include "ui/accessible_form.h"

namespace vantorel {

// Where the keyboard focus is: nowhere (at start), on a swatch (band slot
// 1 to 5, colour row), or on one of the band-count buttons.
enum class TFocusPlace { Nowhere, Swatch, FourBandButton, FiveBandButton };
struct TKeyFocus {
  TFocusPlace Place = TFocusPlace::Nowhere;
  int Slot = 0;
  int Row = 0;
  bool operator==(const TKeyFocus&) const = default;
};

class TfmRes : public TForm {
 public:
  // Builds the controls with their pictures and runs FormCreate.
  TfmRes();

  // Shown pictures and hidden picture sources, in creation order.
  TImage Image1;   // the resistor
  TImage Image2;   // first-digit swatches (band 1)
  TImage Image3;   // digit swatches (band 2)
  TImage Image4;   // band 3: digit swatches, multiplier swatches in 4-band
  TImage Image5;   // multiplier swatches (band 4, 5-band only)
  TImage Image6;   // tolerance swatches (band 5)
  TImage Image7;   // the legend
  TImage Image8;   // 4-band button
  TImage Image9;   // 5-band button
  TImage Image10;  // the hint strip
  TImage Image11;  // the banner
  TImage Image12;  // the result box
  TImage Image13;  // grey 4-band icon
  TImage Image14;  // coloured 4-band icon
  TImage Image15;  // grey 5-band icon
  TImage Image16;  // coloured 5-band icon
  TImage Image17;  // 4-band resistor template
  TImage Image18;  // 5-band resistor template

  void FormCreate();
  void FormShow();
  void FormMouseMove(int x, int y);
  // The window moved to a screen of another scale: every picture is drawn
  // afresh at the new scale, keeping the painted bands and the state.
  void FormScaleChange();
  // Redraws the result box with the current resistance and tolerance.
  void ShowResult();

  // One path for every input: the pointer, the keyboard and the screen
  // reader all point and pick through these two.
  //
  // Pointing at row `row` of the swatch column of band slot 1 to 5 stores
  // CurrentRow and shows the swatch's hint above its band, or clears the
  // strip for a row the band does not take.
  void PointAtSwatch(int slot, int row);
  // Picks the row for the band: paints its slot, stores the value and
  // redraws the result. A row the band does not take changes nothing; the
  // answer says whether the pick was taken.
  bool PickSwatch(int slot, int row);
  // The swatch column of band slot 1 to 5.
  TImage& SwatchColumn(int slot);
  // The band slot of a swatch column, or 0 for any other control.
  int SlotOfColumn(const TImage& control) const;

  // Pointer hints.
  void Image1MouseMove(int x, int y);
  void Image2MouseMove(int x, int y);
  void Image3MouseMove(int x, int y);
  void Image4MouseMove(int x, int y);
  void Image5MouseMove(int x, int y);
  void Image6MouseMove(int x, int y);
  void Image7MouseMove(int x, int y);

  // Band picking.
  void Image2Click();
  void Image3Click();
  void Image4Click();
  void Image5Click();
  void Image6Click();

  // Band-count switch.
  void Image8Click();
  void Image9Click();

  // The keyboard (ui/keyboard.cpp): focus moves, picks, the focus
  // indicator, copying the result and typed values.
  void FormKeyDown(const TKeyEvent& key);
  // Any pointer press hides the focus indicator: mouse users never see it.
  void FormPointerDown();
  const TKeyFocus& KeyFocus() const { return m_keyFocus; }
  // Whether the focus indicator shows; only after a key moved the focus.
  bool FocusShown() const { return m_focusShown; }
  // Focuses a swatch as the keys would (a screen reader's focus action).
  void FocusSwatch(int slot, int row) { MoveFocus({TFocusPlace::Swatch, slot, row}); }
  void FocusButton(TFocusPlace button) { MoveFocus({button, 0, 0}); }
  // The text the hint strip shows now; empty when it is blank.
  const std::string& StripText() const { return m_stripText; }
  // The value being typed, shown in the hint strip until Enter or Escape.
  const std::string& TypedEntry() const { return m_entry; }

 private:
  void LoadPictures();
  void BindHandlers();
  void DrawBanner();
  // A pointer move over a swatch column, y in the column's coordinates.
  void SwatchMouseMove(const TImage& column, int y);
  void ShowHint(int slot, std::string_view text);
  void ClearHint();
  // Gives a control that has a picture a fresh white one at the scale.
  void Blank(TImage& control);

  // The band the strip's text is centred on (0: none, or a typed entry at
  // the strip's left), to write it again after a change of scale.
  int m_hintSlot = 0;
  // A click on a swatch column picks the row the pointer last reported.
  void SwatchClick(const TImage& column);

  // The stops of Tab, left to right: the visible columns, then the buttons.
  std::vector<TKeyFocus> FocusStops() const;
  void TabFocus(int step);
  void MoveInColumn(TKey key);
  void PressFocused();
  // Focuses a place and shows the indicator; on a swatch, points at it.
  void MoveFocus(const TKeyFocus& to);
  void ShowFocusMarks();
  // After a band-count switch or a typed value: the focused column shows
  // its band's colour.
  void FocusAfterSwitch();

  // Typed values (ui/typed_entry.cpp). Whether the key was an entry key.
  bool TypeKey(const TKeyEvent& key);
  void ShowEntry();
  void ShowStripMessage(std::string_view text);
  void ApplyEntry();
  std::string m_entry;

  // Screen readers (ui/accessible_form.cpp): what changed, announced only
  // while one listens.
  void AnnounceResult() const;
  void AnnounceSwitch() const;
  void AnnounceFocus() const;
  void AnnounceStrip() const;
  // The strip's message (why a typed value was refused) is spoken as news.
  void AnnounceStripNews() const;
  // What the hint strip shows now, empty when it is clear.
  std::string m_stripText;
  TfmResAccessible m_accessible{*this};

  TKeyFocus m_keyFocus;
  bool m_focusShown = false;
};

// The swatch column of each band slot, 1 to 5 at indices 0 to 4: the one
// place that says which control paints which band.
inline constexpr std::array<TImage TfmRes::*, 5> kSwatchColumnOfSlot{
    &TfmRes::Image2, &TfmRes::Image3, &TfmRes::Image4, &TfmRes::Image5, &TfmRes::Image6};

// The one window, made by the program entry.
extern TfmRes* fmRes;

// The face of the banner, chosen when the window is created.
extern std::string BannerFontName;

// The first of "Technical", "Verdena" and "Verdana" among the installed
// families, compared without regard to case; else "Arial".
std::string ChooseBannerFont(const std::vector<std::string>& installed);

// The banner: the maker, a notice line and the maker's web address.
inline constexpr std::string_view kBannerMaker = "Mirabent";
inline constexpr std::string_view kBannerNotice = "(C) 2026 Mirabent";
inline constexpr std::string_view kBannerAddress = "www.mirabent.example";

}  // namespace vantorel
