// The window's view as a value: each input leads to the view worked out by
// hand from the starting 5-band resistor (brown, blue, red, orange, brown:
// 162K, 1%), whichever way it came in; a refresh redraws only the controls
// whose part of the view differs and tells screen readers only of that; a
// change of scale keeps the view and says nothing.

#include "ui/view.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/code/colour_table.h"
#include "core/state/resistor.h"
#include "platform/key_event.h"
#include "tests/support/named_param.h"
#include "tests/ui/window_fixture.h"
#include "ui/accessible_form.h"

namespace vantorel::test {
namespace {

// The two bytes are the UTF-8 form of the plus-minus sign, the same text the result line and the
// tolerance hints carry.
const std::string kPm = "\xC2\xB1";

// Written out by hand, not read from the form, so a wrong start-up view cannot become its own
// expectation. 1, 6, 2 x 1000 is 162K. Rows counts from 0 while bands and columns count from 1, so
// band 2 is Rows[1] and the tolerance, band 5, is Rows[4]. Fields not set here keep what a new
// TView holds.
TView StartView() {
  TView view;
  view.FourBand = false;
  view.Rows = {rows::Brown, rows::Blue, rows::Red, rows::Orange, rows::Brown};
  view.Result = "162K Ohm   " + kPm + " 1%";
  view.SpokenResult = "162 kilohms, plus or minus 1 percent";
  return view;
}

// The helpers are public because the table's lambdas drive the window from outside the class,
// through a ViewTest reference.
class ViewTest : public WindowTest {
 public:
  // Hands each character straight to the form as a key press. The code is that of the capital
  // while the text keeps what was typed: 'k' gives code 'K' with text "k", and '4' gives '4' for
  // both. Plain ASCII only, since each char becomes one key.
  void Type(const std::string& text) {
    for (const char c : text) {
      const auto code = static_cast<char32_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      Form().FormKeyDown({TKey::Character, code, TShift::None, std::string(1, c)});
    }
  }
  void Press(TKey key) { Form().FormKeyDown({key, 0, TShift::None, ""}); }
  TAccessibleModel& Reader() { return *Form().Accessible; }
};

// Since change edits a copy of the start view, a field it leaves alone is a claim too: the input
// must not have altered it.
struct TViewCase {
  std::string name;
  std::function<void(ViewTest&)> act;
  std::function<void(TView&)> change;  // from the start view to the expected one
};

// The number in a strip text is the column a hint belongs to; entries and messages belong to no
// column and carry 0.
TStrip StripOf(TStripText text) {
  TStrip strip;
  strip.Show(std::move(text));
  return strip;
}

// The one answer a screen reader is to say after the input.
void Answered(TView& v, std::string text) {
  // The count is checked as well as the text, so an input that answered twice would fail even if
  // its last answer were right.
  v.Answer = std::move(text);
  v.Answers = 1;
}

const TViewCase kViewCases[] = {
    {"PointerOverYellowSecondDigit",
     [](ViewTest& t) { t.MoveTo(ViewTest::OverRow(t.Form().Image3, rows::Yellow)); },
     [](TView& v) {
       // Yellow is row 4, hence digit 4. Hovering changes only the strip: no band, no result, no
       // answer.
       v.Strip = StripOf({2, "4", TStripKind::Hint});
     }},
    {"ClickOnYellowSecondDigit", [](ViewTest& t) { t.ClickRow(t.Form().Image3, rows::Yellow); },
     [](TView& v) {
       // 1, 4, 2 x 1000 is 142K. The hint is expected too, because the click also leaves the
       // pointer over that swatch.
       v.Rows[1] = rows::Yellow;
       v.Result = "142K Ohm   " + kPm + " 1%";
       v.SpokenResult = "142 kilohms, plus or minus 1 percent";
       v.Strip = StripOf({2, "4", TStripKind::Hint});
       Answered(v, "142 kilohms, plus or minus 1 percent");
     }},
    {"ClickOnTheColourTheBandHas", [](ViewTest& t) { t.ClickRow(t.Form().Image3, rows::Blue); },
     [](TView& v) {
       // A click that changes nothing is still answered, so the user knows it was received; the
       // bands and the result stay as they were.
       v.Strip = StripOf({2, "6", TStripKind::Hint});
       Answered(v, "unchanged, 162 kilohms, plus or minus 1 percent");
     }},
    {"TabFocusesTheFirstBandOnItsColour", [](ViewTest& t) { t.Press(TKey::Tab); },
     [](TView& v) {
       // The focus lands on the row the band already has, so tabbing in alters no band. The move
       // is counted but gives no answer.
       v.Focus = {TFocusPlace::Swatch, 1, rows::Brown};
       v.FocusShown = true;
       v.FocusMoves = 1;
       v.Strip = StripOf({1, "1", TStripKind::Hint});
     }},
    {"TypedValueHalfway", [](ViewTest& t) { t.Type("4k"); },
     [](TView& v) {
       // The bands keep their colours until Enter, and typing itself gives no answer.
       v.Strip = StripOf({0, "4k", TStripKind::Entry});
     }},
    {"BackspaceSaysWhatIsLeft",
     [](ViewTest& t) {
       t.Type("4k7");
       t.Press(TKey::Backspace);
     },
     [](TView& v) {
       // The three typed characters gave no answer, so the count of one comes from Backspace
       // alone.
       v.Strip = StripOf({0, "4k", TStripKind::Entry});
       Answered(v, "4k");
     }},
    {"BackspaceToNothing",
     [](ViewTest& t) {
       t.Type("4");
       t.Press(TKey::Backspace);
     },
     [](TView& v) { Answered(v, "entry empty"); }},
    {"EscapeClearsTheEntry",
     [](ViewTest& t) {
       t.Type("56");
       t.Press(TKey::Escape);
     },
     [](TView& v) { Answered(v, "entry cleared"); }},
    {"TabDropsTheEntry",
     [](ViewTest& t) {
       t.Type("56");
       t.Press(TKey::Tab);
     },
     [](TView& v) {
       // Two effects of one key: the focus hint takes the strip over from the entry, and the
       // answer tells what was lost.
       v.Focus = {TFocusPlace::Swatch, 1, rows::Brown};
       v.FocusShown = true;
       v.FocusMoves = 1;
       v.Strip = StripOf({1, "1", TStripKind::Hint});
       Answered(v, "entry 56 dropped");
     }},
    {"TypedValueShownAlready",
     [](ViewTest& t) {
       t.Type("162k");
       t.Press(TKey::Enter);
     },
     [](TView& v) {
       // An answer to a typed value lists the colours as well, even when nothing changed; the
       // answer to a click gives only the value.
       Answered(v,
                "unchanged, 162 kilohms, plus or minus 1 percent: brown, blue, red, orange, brown");
     }},
    {"CopySaysWhatItCopied",
     [](ViewTest& t) {
       t.Form().FormKeyDown({TKey::Character, U'C', TShift::Ctrl, "c"});
     },
     [](TView& v) { Answered(v, "copied 162 kilohms, plus or minus 1 percent"); }},
    // 4.7K with three digits: 4, 7, 0 x 10.
    {"TypedValueApplied",
     [](ViewTest& t) {
       t.Type("4k7");
       t.Press(TKey::Enter);
     },
     [](TView& v) {
       // 470 x 10 is 4700. The last brown is the 1% tolerance, which a typed value leaves alone
       // while the band count stays.
       v.Rows = {rows::Yellow, rows::Violet, rows::Black, rows::Brown, rows::Brown};
       v.Result = "4.7K Ohm   " + kPm + " 1%";
       v.SpokenResult = "4.7 kilohms, plus or minus 1 percent";
       Answered(v, "4.7 kilohms, plus or minus 1 percent: yellow, violet, black, brown, brown");
     }},
    // 0.1 needs silver (x0.01) after 1, 0: the 4-band resistor, at its
    // starting gold tolerance.
    {"TypedValueOnlyTheOtherCountShows",
     [](ViewTest& t) {
       t.Type("R1");
       t.Press(TKey::Enter);
     },
     [](TView& v) {
       v.FourBand = true;
       // In 4-band the multiplier is at index 2, index 3 holds -1 for the missing column, and the
       // tolerance stays at index 4. 10 x 0.01 is 0.1.
       v.Rows = {rows::Brown, rows::Black, rows::Silver, -1, rows::Gold};
       v.Result = "0.1 Ohm   " + kPm + " 5%";
       v.SpokenResult = "0.1 ohms, plus or minus 5 percent";
       Answered(v, "4 bands: 0.1 ohms, plus or minus 5 percent: brown, black, silver, gold");
     }},
    {"RefusedValueIsAMessage",
     [](ViewTest& t) {
       t.Type("0");
       t.Press(TKey::Enter);
     },
     [](TView& v) {
       // A refusal leaves the bands and the result untouched; the same words go to the strip and
       // to the screen reader.
       v.Strip = StripOf({0, "A zero-ohm link is one black band", TStripKind::Message});
       Answered(v, "A zero-ohm link is one black band");
     }},
    {"MilliIsAMessage", [](ViewTest& t) { t.Type("m"); },
     [](TView& v) {
       // No Enter is needed: the letter is refused as it is typed.
       v.Strip = StripOf({0, kMilliRefusal, TStripKind::Message});
       Answered(v, kMilliRefusal);
     }},
    // 1, 6, 5 x 1000.
    {"ScreenReaderPicksGreenThirdDigit",
     [](ViewTest& t) {
       // The id is the column, then the colour row. No pointer moves, so unlike a click this
       // leaves no hint on the strip.
       t.Reader().Press({3, rows::Green});
     },
     [](TView& v) {
       v.Rows[2] = rows::Green;
       v.Result = "165K Ohm   " + kPm + " 1%";
       v.SpokenResult = "165 kilohms, plus or minus 1 percent";
       Answered(v, "165 kilohms, plus or minus 1 percent");
     }},
    {"ScreenReaderPressesTheFourBandButton",
     [](ViewTest& t) {
       // Item -1 means the button itself, not a swatch within a column.
       t.Reader().Press({accessible::FourBandButton, -1});
     },
     [](TView& v) {
       v.FourBand = true;
       // The 4-band start: 1, 0 x 100 is 1K, with gold for 5%.
       v.Rows = {rows::Brown, rows::Black, rows::Red, -1, rows::Gold};
       v.Result = "1K Ohm   " + kPm + " 5%";
       v.SpokenResult = "1 kilohm, plus or minus 5 percent";
       Answered(v, "4 bands: 1 kilohm, plus or minus 5 percent");
     }},
    {"ScreenReaderPressesTheButtonOfTheCountShown",
     [](ViewTest& t) {
       t.Reader().Press({accessible::FiveBandButton, -1});
     },
     [](TView& v) { Answered(v, "unchanged, 5 bands: 162 kilohms, plus or minus 1 percent"); }},
    {"ScreenReaderFocusesASwatch",
     [](ViewTest& t) {
       t.Reader().Focus({5, rows::Gold});
     },
     [](TView& v) {
       // Focusing only looks: the hint tells what gold would mean, while Rows[4] stays brown and
       // the result stays at 1%.
       v.Focus = {TFocusPlace::Swatch, 5, rows::Gold};
       v.FocusShown = true;
       v.FocusMoves = 1;
       v.Strip = StripOf({5, kPm + " 5%", TStripKind::Hint});
     }},
    {"ChangeOfScaleKeepsTheView",
     [](ViewTest& t) {
       // The hint is put up first so that the change of scale has something to lose.
       t.MoveTo(ViewTest::OverRow(t.Form().Image2, rows::Red));
       t.Form().SetScale(2);
     },
     [](TView& v) {
       v.Strip = StripOf({1, "2", TStripKind::Hint});
     }},
};

// ViewTest already derives from the gtest Test class, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ViewOfInput : public ViewTest, public ::testing::WithParamInterface<TViewCase> {};

TEST_P(ViewOfInput, IsTheViewWorkedOutByHand) {
  // An assertion, since every expectation below is built on this start and would mean nothing
  // without it.
  ASSERT_EQ(Form().View(), StartView());
  GetParam().act(*this);
  TView expected = StartView();
  GetParam().change(expected);
  const TView& shown = Form().View();
  // Compared field by field so that a failure names the part that differs.
  EXPECT_EQ(shown.FourBand, expected.FourBand);
  EXPECT_EQ(shown.Rows, expected.Rows);
  EXPECT_EQ(shown.Result, expected.Result);
  EXPECT_EQ(shown.Strip.Texts(), expected.Strip.Texts());
  EXPECT_EQ(shown.Focus, expected.Focus);
  EXPECT_EQ(shown.FocusShown, expected.FocusShown);
  EXPECT_EQ(shown.FocusMoves, expected.FocusMoves);
  EXPECT_EQ(shown.Answer, expected.Answer);
  EXPECT_EQ(shown.Answers, expected.Answers);
  // The view drawn is the view of the state: nothing is left undrawn.
  EXPECT_EQ(shown, ViewOf(TWindowState{shown.Strip,
                                       shown.Focus,
                                       shown.FocusShown,
                                       shown.FocusMoves,
                                       {},
                                       shown.Answer,
                                       shown.Answers}));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ViewOfInput, ::testing::ValuesIn(kViewCases), ByName());

// The controls a refresh redraws are those whose part of the view changed.
class ViewDifference : public ViewTest {
 protected:
  // The hooks go in after the base set-up, so nothing drawn or told during it is recorded.
  void SetUp() override {
    ViewTest::SetUp();
    Form().OnInvalidate = [this](const TRect& area) { m_areas.push_back(area); };
    Form().OnAccessibleChange = [this](TAccessibleId, TAccessibleChange) { ++m_told; };
  }
  // The names of the shown controls that a redrawn area touches.
  std::set<std::string> Redrawn() {
    // An area that spans several controls names each of them, and repeated areas merge in the set.
    // Reading also empties the record, so each call covers only what came since the last one.
    std::set<std::string> names;
    for (const TRect& area : m_areas)
      for (const TImage* control : Form().Controls())
        if (control->Visible() && !area.Intersect(control->BoundsRect()).IsEmpty())
          names.insert(control->Name());
    m_areas.clear();
    return names;
  }
  // Returns the count and sets it back to zero, so each check starts afresh.
  int Told() { return std::exchange(m_told, 0); }

 private:
  std::vector<TRect> m_areas;
  int m_told = 0;
};

TEST_F(ViewDifference, EachPartRedrawsItsOwnControlOnly) {
  MoveTo(OverRow(Form().Image3, rows::Yellow));
  EXPECT_EQ(Redrawn(), (std::set<std::string>{"Image10"}));  // the hint: the strip alone
  // Column 2 goes from blue to yellow, 162K to 142K, which alters the resistor picture and the
  // result box. The pointer is already on yellow, so the hint stays and the strip must not be
  // redrawn.
  Form().Pick(2, rows::Yellow);
  Form().Refresh();
  EXPECT_EQ(Redrawn(), (std::set<std::string>{"Image1", "Image12"}));  // the band, the line
  EXPECT_GT(Told(), 0);
  Form().Pick(2, rows::Yellow);  // the same colour again: the same view
  Form().Refresh();
  EXPECT_TRUE(Redrawn().empty());
  EXPECT_EQ(Told(), 0);
}

TEST_F(ViewDifference, AChangeOfScaleRedrawsEverythingAndSaysNothing) {
  // Moves the view away from its start, so that a change of scale which reset it would be noticed.
  ClickRow(Form().Image3, rows::Yellow);
  const TView before = Form().View();
  // These two calls only empty the records of the click; their results are not needed.
  Told();
  Redrawn();
  Form().SetScale(2);
  EXPECT_EQ(Form().View(), before);
  EXPECT_EQ(Told(), 0);
  const std::set<std::string> redrawn = Redrawn();
  for (const char* name : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7",
                           "Image8", "Image9", "Image10", "Image11", "Image12"})
    EXPECT_EQ(redrawn.count(name), 1u) << name;
}

// A screen reader told of a change asks at once what the window shows: the
// answer must already be the new view.
TEST_F(ViewTest, WhatScreenReadersAreToldIsAlreadyShown) {
  std::vector<TAccessibleNode> asked;
  // The node is described inside the callback, at the moment of the notice. Asking after the click
  // would pass even if the notice came before the new view was in place.
  Form().OnAccessibleChange = [&](TAccessibleId id, TAccessibleChange change) {
    // Swatch ids carry a row of 0 or more, so a negative item keeps only the buttons' checked
    // states.
    const bool button = change == TAccessibleChange::Checked && id.Item < 0;
    if (button || change == TAccessibleChange::Announcement) asked.push_back(Reader().Describe(id));
  };
  ClickControl(Form().Image8);
  // Must stop here on a wrong count, because the lines below index all three.
  ASSERT_EQ(asked.size(), 3u);  // both buttons' states, then the answer
  EXPECT_EQ(asked[0].Name, "4 bands");
  EXPECT_TRUE(asked[0].Checked);
  EXPECT_EQ(asked[1].Name, "5 bands");
  EXPECT_FALSE(asked[1].Checked);
  // One node carries both: Text is the line as the window shows it, Status the answer in words.
  EXPECT_EQ(asked[2].Text, "1K Ohm   " + kPm + " 5%");
  EXPECT_EQ(asked[2].Status, "4 bands: 1 kilohm, plus or minus 5 percent");
}

// The work done once the first frame is out touches nothing the window
// shows, in either band count.
TEST_F(ViewTest, TheFirstFramesPreparationChangesNothingShown) {
  // The same window serves both rounds, 5-band first and then switched to 4-band.
  for (const bool fourBand : {false, true}) {
    if (fourBand) ClickControl(Form().Image8);
    const TView before = Form().View();
    std::vector<TBitmap> pictures;
    // Copies, in the order of Controls(); an empty bitmap stands for a control that has no picture
    // yet.
    for (const TImage* control : Form().Controls())
      pictures.push_back(control->HasPicture() ? TBitmap(control->Picture()) : TBitmap());
    Form().FormFirstFrame();
    EXPECT_EQ(Form().View(), before);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const TImage& control = *Form().Controls()[i];
      // A control without a picture must still have none afterwards, and one with a picture must
      // not lose it. The pixels are compared only where there is a picture to read.
      EXPECT_EQ(control.HasPicture(), !pictures[i].Empty()) << control.Name();
      if (control.HasPicture()) {
        EXPECT_TRUE(SamePixels(control.Picture(), pictures[i])) << control.Name();
      }
    }
  }
}

}  // namespace
}  // namespace vantorel::test
