// The pointer router as a table: each case is a sequence of synthetic
// pointer events and the handler calls it must produce, in order.

#include "platform/pointer_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/image_control.h"
#include "tests/support/named_param.h"

namespace vantorel {
namespace {

// A window 100 x 60 with three controls:
//   A at (10, 10) 20 x 20       B at (40, 10) 20 x 20, hidden
//   C at (70, 10) 20 x 20       D at (75, 15) 10 x 10, above C, no handlers
class TRecordingForm : public TForm {
 public:
  // The base class and all members, calls included, are constructed before this body runs, so the
  // loop can take the controls' addresses. The handlers keep this and those addresses, so they are
  // valid only while this form lives where it was built.
  TRecordingForm() {
    ClientSize = {100, 60};
    OnMouseMove = [this](int x, int y) { Record("form.move", x, y); };
    // D is left out on purpose of the table: a move over it that wrongly fell through to C would
    // show up as a C.move entry.
    for (TImage* control : {&A, &B, &C}) {
      control->OnMouseMove = [this, control](int x, int y) {
        Record(control->Name() + ".move", x, y);
      };
      control->OnClick = [this, control] { calls.push_back(control->Name() + ".click"); };
    }
  }
  TImage A{*this, "A", {10, 10, 30, 30}};
  // B gets handlers although it is hidden, so a wrong hit at (45, 15) would be recorded as
  // B.move(5,5) instead of passing unnoticed.
  TImage B{*this, "B", {40, 10, 60, 30}, TVisibility::Hidden};
  TImage C{*this, "C", {70, 10, 90, 30}};
  // D lies wholly inside C, so every point of D also tests which of the two is asked first.
  TImage D{*this, "D", {75, 15, 85, 25}};
  std::vector<std::string> calls;

 private:
  // Writes the coordinates exactly as the handler received them, so the text shows whose
  // coordinate system was used: window (15, 12) over A must arrive as (5,2).
  void Record(const std::string& what, int x, int y) {
    calls.push_back(what + "(" + std::to_string(x) + "," + std::to_string(y) + ")");
  }
};

enum class TKind { Press, DoublePress, Move, Release };
struct TEvent {
  TKind kind;
  TPoint at;
  // Move events carry this default too, but the test loop does not pass it on.
  TMouseButton button = TMouseButton::mbLeft;
};
TEvent Press(int x, int y, TMouseButton b = TMouseButton::mbLeft) {
  return {TKind::Press, {x, y}, b};
}
TEvent DoublePress(int x, int y) { return {TKind::DoublePress, {x, y}}; }
TEvent Move(int x, int y) { return {TKind::Move, {x, y}}; }
TEvent Release(int x, int y, TMouseButton b = TMouseButton::mbLeft) {
  return {TKind::Release, {x, y}, b};
}
constexpr TMouseButton kRight = TMouseButton::mbRight;
constexpr TMouseButton kMiddle = TMouseButton::mbMiddle;

struct TRouteCase {
  // Becomes part of the GoogleTest name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  std::vector<TEvent> events;
  // Compared before the closing probe move, so that move's own form.move(5,50) does not belong
  // here.
  std::vector<std::string> calls;
};

// Expected coordinates are the window point less the receiver's top-left, even outside it: with A
// holding the pointer, (-20, -5) becomes (-30,-15). A new sequence must release what it pressed,
// or the closing probe fails.
const TRouteCase kRouteCases[] = {
    {"MoveOverAControlIsInItsCoordinates", {Move(15, 12)}, {"A.move(5,2)"}},
    {"MoveOverBareWindowGoesToTheWindow", {Move(35, 40)}, {"form.move(35,40)"}},
    {"HiddenControlLetsThePointerThrough", {Move(45, 15)}, {"form.move(45,15)"}},
    {"TopmostControlTakesTheMove", {Move(80, 20), Move(72, 12)}, {"C.move(2,2)"}},
    {"MoveOutsideTheWindowIsNotOurs", {Move(-1, 5), Move(100, 5), Move(5, 60)}, {}},
    {"PressAndReleaseOverTheSameControlClicks", {Press(12, 12), Release(28, 28)}, {"A.click"}},
    {"PressedControlKeepsEveryMove",
     {Press(12, 12), Move(75, 12), Move(-20, -5), Move(200, 300), Release(12, 12)},
     {"A.move(65,2)", "A.move(-30,-15)", "A.move(190,290)", "A.click"}},
    {"ReleaseOutsideThePressedControlIsNoClick",
     {Press(12, 12), Move(-20, -5), Release(-20, -5)},
     {"A.move(-30,-15)"}},
    {"ReleaseOverAnotherControlIsNoClick",
     {Press(12, 12), Move(75, 12), Release(72, 12)},
     {"A.move(65,2)"}},
    {"ReleaseOnTheRightEdgeIsOutside", {Press(12, 12), Release(30, 12)}, {}},
    {"MovesAfterReleaseAreFreeAgain",
     {Press(12, 12), Release(12, 12), Move(72, 12)},
     {"A.click", "C.move(2,2)"}},
    {"PressOnBareWindowKeepsMovesForTheWindow",
     {Press(35, 40), Move(15, 15), Move(72, 12), Release(72, 12)},
     {"form.move(15,15)", "form.move(72,12)"}},
    {"RightButtonNeverCapturesOrClicks",
     {Press(12, 12, kRight), Move(72, 12), Move(-5, -5), Release(12, 12, kRight)},
     {"C.move(2,2)"}},
    {"MiddleButtonNeverCapturesOrClicks",
     {Press(12, 12, kMiddle), Move(35, 40), Release(12, 12, kMiddle)},
     {"form.move(35,40)"}},
    {"OtherButtonsDuringALeftPressChangeNothing",
     {Press(12, 12), Press(72, 12, kRight), Release(72, 12, kRight), Release(12, 12)},
     {"A.click"}},
    {"SecondPressOfADoubleClickIsNoClick",
     {Press(12, 12), Release(12, 12), DoublePress(12, 12), Release(12, 12)},
     {"A.click"}},
    {"SecondPressOfADoubleClickStillCaptures",
     {DoublePress(12, 12), Move(72, 12), Release(12, 12)},
     {"A.move(62,2)"}},
    {"ReleaseWithoutPressDoesNothing", {Release(12, 12)}, {}},
    // A second left press can only follow a release the desktop lost.
    {"PressAfterALostReleaseStartsAfresh",
     {Press(12, 12), Press(72, 12), Release(72, 12)},
     {"C.click"}},
    {"ControlWithoutHandlersSwallowsTheMove", {Move(80, 20), Press(80, 20), Release(80, 20)}, {}},
};

class Routing : public ::testing::TestWithParam<TRouteCase> {};

TEST_P(Routing, CallsTheRightHandlers) {
  TRecordingForm form;
  TPointerRouter router(form);
  for (const TEvent& e : GetParam().events) {
    switch (e.kind) {
      case TKind::Press: router.Press(e.at, e.button); break;
      case TKind::DoublePress: router.DoublePress(e.at, e.button); break;
      case TKind::Move: router.Move(e.at); break;
      case TKind::Release: router.Release(e.at, e.button); break;
    }
  }
  // EXPECT rather than ASSERT, so the probe below still runs after a mismatch.
  EXPECT_EQ(form.calls, GetParam().calls);
  // Every sequence ends with the pointer free: a move over the bare window
  // reaches the window, not a control that still holds the pointer.
  router.Move({5, 50});
  // Calling back() on an empty vector is undefined, so stop here if even the probe recorded
  // nothing.
  ASSERT_FALSE(form.calls.empty());
  // If A still held the pointer, the last entry would be A.move(-5,40).
  EXPECT_EQ(form.calls.back(), "form.move(5,50)");
}

INSTANTIATE_TEST_SUITE_P(Sequences, Routing, ::testing::ValuesIn(kRouteCases), test::ByName());

// Stands outside the table because a TEvent cannot express a change of visibility between press
// and release.
TEST(Routing, ControlHiddenWhileItHoldsThePointerIsNotClicked) {
  TRecordingForm form;
  TPointerRouter router(form);
  router.Press({12, 12}, TMouseButton::mbLeft);
  form.A.SetVisible(false);
  // Same point as the press, so only the hiding can be what prevents the click.
  router.Release({12, 12}, TMouseButton::mbLeft);
  EXPECT_TRUE(form.calls.empty());
}

}  // namespace
}  // namespace vantorel
