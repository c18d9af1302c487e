#pragma once
// A fresh calculator window for each test, driven through the pointer router
// with window coordinates, as a user's pointer would drive it, plus the
// pictures the tests expect, drawn from their description.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/colour_code.h"
#include "platform/command_line.h"
#include "platform/pointer_router.h"
#include "tests/support/resistor_geometry.h"
#include "ui/main_form.h"

namespace vantorel::test {

class WindowTest : public ::testing::Test {
 protected:
  // Each test has settings of its own, none at first: a window reads
  // the user's settings when it is made.
  void SetUp() override {
    std::string folder = ::testing::TempDir() + "vantorel-settings-XXXXXX";
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    m_settings = folder;
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    MakeWindow({});
  }
  void TearDown() override {
    fmRes = nullptr;
    std::filesystem::remove_all(m_settings);
  }
  // The settings folder of the test, $XDG_CONFIG_HOME.
  const std::filesystem::path& SettingsFolder() const { return m_settings; }

 public:
  void MakeWindow(std::vector<std::string> arguments) {
    SetProgramArguments(std::move(arguments));
    CurrentRow = 0;
    m_router.reset();
    m_form = std::make_unique<TfmRes>();
    fmRes = m_form.get();
    m_form->OnInvalidate = [this](const TRect& area) { m_invalidated.push_back(area); };
    m_form->FormShow();
    m_router = std::make_unique<TPointerRouter>(*m_form);
    m_invalidated.clear();
  }

  TfmRes& Form() { return *m_form; }
  TPointerRouter& Router() { return *m_router; }

  // --- the pointer, in window coordinates
  void MoveTo(TPoint p) { m_router->Move(p); }
  void Press(TPoint p, TMouseButton b = TMouseButton::mbLeft) { m_router->Press(p, b); }
  void Release(TPoint p, TMouseButton b = TMouseButton::mbLeft) { m_router->Release(p, b); }
  void ClickAt(TPoint p, TMouseButton b = TMouseButton::mbLeft) {
    MoveTo(p);
    Press(p, b);
    Release(p, b);
  }
  // The middle of a swatch row of a column.
  static TPoint OverRow(const TImage& column, int row) {
    return {column.Left() + 7, column.Top() + row * 15 + 7};
  }
  void ClickRow(const TImage& column, int row) { ClickAt(OverRow(column, row)); }
  static TPoint Centre(const TImage& control) {
    return {control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
  }
  void ClickControl(const TImage& control) { ClickAt(Centre(control)); }

  // --- what the window shows
  bool ResultBoxRedrawn() const {
    for (const TRect& area : m_invalidated) {
      if (!area.Intersect(m_form->Image12.BoundsRect()).IsEmpty()) return true;
    }
    return false;
  }
  bool AnythingRedrawn() const { return !m_invalidated.empty(); }
  void ForgetRedraws() { m_invalidated.clear(); }

  // Whether every pixel of band slot 1 to 5 of the resistor has the colour.
  bool SlotIs(int slot, TColor colour) const {
    const TSlotArea& area = kSlotAreas[static_cast<std::size_t>(slot - 1)];
    const TBitmap& picture = m_form->Image1.Picture();
    for (int y = area.y1; y <= area.y2; ++y)
      for (int x = area.x1; x <= area.x2; ++x)
        if (picture.Pixel(x, y) != colour) return false;
    return true;
  }

  // The result box as it must look with `line` in it: a one-pixel black
  // frame round a white inside, the text's cell at (10, 4); drawn on a
  // picture of the device scale.
  static TBitmap ExpectedResultBox(std::string_view line, int scale = 1) {
    TBitmap box(117, 21, scale);
    box.Canvas().Pen.Color = clBlack;
    box.Canvas().Rectangle(0, 0, 117, 21);
    box.Canvas().TextOut(10, 4, line);
    return box;
  }

  // The hint strip after drawing each (band slot, text) in turn, red on an
  // opaque white cell at y 10, centred on the band by whole pixels.
  static TBitmap ExpectedStrip(const std::vector<std::pair<int, std::string>>& hints,
                               int scale = 1) {
    TBitmap strip(180, 25, scale);
    TCanvas& canvas = strip.Canvas();
    canvas.Font.Color = clRed;
    for (const auto& [slot, text] : hints) {
      canvas.TextOut(kBandX[static_cast<std::size_t>(slot - 1)] - canvas.TextWidth(text) / 2, 10,
                     text);
    }
    return strip;
  }

  // A picture as it is shown: none yet counts as the window's white.
  static bool SamePixels(const TBitmap& shown, const TBitmap& expected) {
    if (shown.Empty()) {
      for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
          if (expected.Pixel(x, y) != clWhite) return false;
      return true;
    }
    if (shown.Width() != expected.Width() || shown.Height() != expected.Height()) return false;
    for (int y = 0; y < expected.Height(); ++y)
      for (int x = 0; x < expected.Width(); ++x)
        if (shown.Pixel(x, y) != expected.Pixel(x, y)) return false;
    return true;
  }

 private:
  std::unique_ptr<TfmRes> m_form;
  std::unique_ptr<TPointerRouter> m_router;
  std::vector<TRect> m_invalidated;
  std::filesystem::path m_settings;
};

inline constexpr TColor Paint(int row) { return kPaintColors[static_cast<std::size_t>(row)]; }

}  // namespace vantorel::test
