#pragma once
// The calculator's one window: a resistor whose bands are painted, a column
// of swatches under each band, a legend, a hint strip above the resistor,
// the result box, the maker's banner and the two band-count buttons.
//
// Every input (pointer, key, typed value, a screen reader's action) calls
// state operations, which change state and draw nothing, and then
// Refresh(), which draws and tells screen readers what the view now shows
// differently (ui/view.h). The resistor state lives in the core, the strip,
// the key focus and the typed entry in the window's state
// (ui/window_state.h). No picture is ever read back as state.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/code/window_code.h"
#include "platform/form.h"
#include "platform/image_control.h"
#include "platform/key_event.h"
#include "platform/popup_menu.h"
#include "ui/accessible_form.h"
#include "ui/view.h"
#include "ui/window_state.h"

namespace vantorel {

// The two band counts (assets/resistor_picture.h), declared without their
// names so that this header can stand beside the core's FourBand.
enum class TBandCount;

// The calculator's window; fmRes is its one instance.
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
  TImage Image19;  // the colour names, shown in the colour-names view

  // The create handler: the colour table and the 5-band start.
  void FormCreate();
  // Just before the window is first shown: the first Refresh().
  void FormShow();
  // After the first frame: the texts, band fills and value reading of the
  // first inputs run once on scratch pictures (ui/warm_up.cpp), so that the
  // first input of each kind finds its code, fonts and glyphs ready.
  void FormFirstFrame();
  // The pointer over the bare window, the resistor or the legend: a blank strip.
  void FormMouseMove(int x, int y);
  // The window moved to a screen of another scale: every picture is drawn
  // afresh at the new scale, and the view from nothing onto them.
  void FormScaleChange();

  // The one render step: the next view from the state; the pictures redrawn
  // where it differs from the view last drawn (band count, bands, result
  // box, strip, focus marks); one screen-reader notification per difference,
  // none when nothing differs.
  void Refresh();
  // What the window shows now, as the last Refresh() drew it.
  const TView& View() const;

  // State operations (ui/state_operations.cpp), one path for every input:
  // the pointer, the keyboard and a screen reader all point, pick, switch
  // and focus through these.
  // Each changes state and draws nothing; the input calls Refresh() after.
  //
  // Pointing at row `row` of the swatch column of band slot 1 to 5 stores
  // CurrentRow and shows the swatch's hint above its band, or clears the
  // strip for a row the band does not take.
  void Point(int slot, int row);
  // Picks the row for the band of slot 1 to 5. A row the band does not take
  // changes nothing; the answer says whether the pick was taken.
  bool Pick(int slot, int row);
  // The band-count switch: the other count's starting resistor; nothing
  // when the count is the one shown.
  void ChooseBandCount(TBandCount count);
  // Focuses a swatch or a button and shows the indicator; on a swatch its
  // hint alone shows in the strip, on a button the strip is blank.
  void MoveFocus(const TKeyFocus& to);

  // The answer to the user's action (a state operation too), said once by a
  // screen reader even when it is the answer before.
  void Answer(std::string text);
  // Answers an action on the bands or the band count with the result as
  // spoken (ui/spoken.h): after "4 bands: " when the count changed or
  // `count` says the action chose one, and after "unchanged, " when the
  // resistor shown is the same; then, `withBands`, the bands' colours.
  enum class TCountSaid { WhenChanged, Always };
  void AnswerWithResult(TCountSaid count, bool withBands = false);

  // The commands (ui/commands.cpp), each on a key and in the menu: the
  // menu's entries for the resistor shown; a command key's command run
  // (whether the key is one); the menu shown at a point of the window.
  TMenu Menu();
  bool RunCommandKey(const TKeyEvent& key);
  void OpenMenu(TPoint at, bool byKey);
  // Copies the result line and says so; says the result and the bands.
  void CopyResult();
  void SayBands();
  // Turns the colour-names view on or off and remembers it in the user's
  // settings, saying which, or why it could not be remembered.
  void ToggleNamesView();
  // Pointing at the resistor: in the colour-names view, the band under the
  // point is told in the strip; else, or off the bands, the strip is blank.
  void PointAtResistor(int x, int y);

  // The swatch column of band slot 1 to 5.
  TImage& SwatchColumn(int slot);
  // The band slot of a swatch column, or 0 for any other control.
  int SlotOfColumn(const TImage& control) const;

  // The pointer (ui/pointer_input.cpp): hints,
  void Image1MouseMove(int x, int y);
  void Image2MouseMove(int x, int y);
  void Image3MouseMove(int x, int y);
  void Image4MouseMove(int x, int y);
  void Image5MouseMove(int x, int y);
  void Image6MouseMove(int x, int y);
  void Image7MouseMove(int x, int y);

  // band picking,
  void Image2Click();
  void Image3Click();
  void Image4Click();
  void Image5Click();
  void Image6Click();

  // the band-count switch.
  void Image8Click();
  void Image9Click();

  // The keyboard (ui/keyboard.cpp): focus moves, picks, the focus
  // indicator, copying the result and typed values.
  void FormKeyDown(const TKeyEvent& key);
  // Any pointer press hides the focus indicator: mouse users never see it.
  void FormPointerDown();

 private:
  // The pictures every control starts with at the form's scale: the 5-band
  // resistor and columns, the legend, the icons, the banner, an empty
  // framed result box; a strip drawn before is blanked.
  void LoadPictures();
  void LoadFourBandPictures();
  void BindHandlers();
  void DrawBanner();
  void FrameResultBox();
  // A pointer move over a swatch column, y in the column's coordinates.
  void SwatchMouseMove(const TImage& column, int y);
  // A click on a swatch column picks the row the pointer last reported.
  void SwatchClick(const TImage& column);
  // Gives a control that has a picture a fresh white one at the scale.
  void Blank(TImage& control);
  // After a band-count switch or a typed value: a focused column shows its
  // band's colour. The focus follows the band; the user did not move it,
  // so it is not announced as a move.
  void FocusFollowsBands();

  // The keyboard (ui/keyboard.cpp). The stops of Tab, left to right: the
  // visible columns, then the buttons.
  std::vector<TKeyFocus> FocusStops() const;
  void TabFocus(int step);
  void MoveInColumn(TKey key);
  void PressFocused();
  // Where a menu opened by a key shows: beside the focus.
  TPoint MenuPlace() const;

  // Typed values (ui/typed_entry.cpp). Whether the entry took the key.
  bool TypeKey(const TKeyEvent& key);
  void ApplyEntry();
  // Drops the entry being typed, if any, and its text in the strip.
  void DropEntry();

  // The render step's parts (ui/refresh.cpp). `from` is the view the
  // pictures show, or none when they are fresh from LoadPictures(): then
  // everything the view holds is drawn.
  void Draw(const TView* from, const TView& to);
  void DrawBandCount(bool fourBand);
  void DrawResult(const std::string& line);
  void DrawStrip(const TStrip& from, const TStrip& to, bool dark);
  void DrawFocusMarks(const TView& view);
  // The colour-names view's parts (ui/names_view.cpp): the shading of a
  // silver or gold band; each column's current swatch marked; the names.
  void ShadeBand(int slot, int row);
  void MarkSwatches(int slot, int row);
  void DrawNames(const TView& view);
  // Screen readers (ui/accessible_form.cpp): one notification per
  // difference, sent only while one listens.
  void Announce(const TView& from, const TView& to) const;

  TWindowState m_state;
  // The view the pictures show; none while they are fresh.
  std::optional<TView> m_drawn;

  TfmResAccessible m_accessible{*this};
};

// The swatch column of each band slot, 1 to 5 at indices 0 to 4: the one
// place that says which control paints which band.
inline constexpr std::array<TImage TfmRes::*, kSlotCount> kSwatchColumnOfSlot{
    &TfmRes::Image2, &TfmRes::Image3, &TfmRes::Image4, &TfmRes::Image5, &TfmRes::Image6};

// The hint strip's texts stand this far down; typed entries and messages
// start this far from its left edge.
inline constexpr int kStripTextTop = 10;
inline constexpr int kStripTextLeft = 4;

// The strip's text in the colour-names view: 7.4:1 on white, where the
// strip's pure red is 4.0:1.
inline constexpr TColor kDarkHintColour = MakeColor(176, 0, 0);
// Where the user's settings keep whether the colour-names view is on.
inline constexpr std::string_view kNamesViewChoice = "view/colour-names";

// A line of the colour-names view: "band 3: red", or with the colour's
// short code, "band 3: RD", where the word does not fit in `room` pixels
// of the canvas's font.
std::string BandNameLine(const TCanvas& canvas, int room, int band, int row);

// The one window, made by the program entry.
extern TfmRes* fmRes;

// The face of the banner, chosen when the window is created.
extern std::string BannerFontName;

// The first of "Technical", "Verdena" and "Verdana" among the installed
// families, compared without regard to case; else "Arial". "Verdena" is no
// typo of ours: the maker's list has it, and a face installed under that
// name is chosen before Verdana.
std::string ChooseBannerFont(const std::vector<std::string>& installed);

// The banner: the maker, a notice line and the maker's web address.
inline constexpr std::string_view kBannerMaker = "Mirabent";
inline constexpr std::string_view kBannerNotice = "(C) 2026 Mirabent";
inline constexpr std::string_view kBannerAddress = "www.mirabent.example";

}  // namespace vantorel
