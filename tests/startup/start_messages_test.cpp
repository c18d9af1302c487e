// The words of a start that cannot go on, worked out by hand: which
// QT_SCALE_FACTOR values are no scale to draw the window at, and the
// display line with what Qt said and with names from the environment
// escaped, too few free file descriptors.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/identity.h"
#include "startup/display_failure.h"
#include "startup/start_checks.h"

namespace vantorel {
namespace {

// Each test passes raw environment texts or counts as arguments, so no variable has to be set, and
// compares the whole returned text: a changed word fails here just as a moved limit does. The
// checks of scale, DPI and descriptors return nullopt when there is nothing to say and a complete
// sentence otherwise. The display messages return a finished line, which depends on the program
// identity that their test sets first.
TEST(StartMessages, ScaleFactorsThatAreNoScaleAreNamed) {
  // Both ends of the range, 0.5 and 16, are allowed. An exponent is read too (1e1 is 10), and
  // blanks around the number do no harm.
  for (const char* good : {"1", "0.5", "16", "2", "1.5", "1.25", "3.0", "1e1", " 2", "2 "}) {
    EXPECT_EQ(ScaleFactorProblem(good), std::nullopt) << good;
  }
  // getenv gives null for a variable that is not set, so null has to pass without a message.
  EXPECT_EQ(ScaleFactorProblem(nullptr), std::nullopt);
  EXPECT_EQ(ScaleFactorProblem(""), std::nullopt);  // unset, as Qt reads it
  // 0.49 and 16.01 lie just outside the two ends, and 1e400 is more than a double can hold. A lone
  // blank is refused although the empty text counts as unset.
  for (const char* bad : {"0", "nan", "inf", "-inf", "1e308", "0.0001", "-1", "0.49", "16.01",
                          "abc", "2x", "1e400", " "}) {
    // An empty optional never equals a string, so a bad value that is let through fails here too.
    EXPECT_EQ(ScaleFactorProblem(bad),
              "QT_SCALE_FACTOR \"" + std::string(bad) +
                  "\" is no scale from 0.5 to 16; the window is drawn at 1")
        << bad;
  }
  // A value with a control character in it is echoed escaped.
  EXPECT_EQ(ScaleFactorProblem("0\n2"),
            "QT_SCALE_FACTOR \"0\\n2\" is no scale from 0.5 to 16; the window is drawn at 1");
}

TEST(StartMessages, FontDpisThatAreNoScaleAreNamed) {
  // Qt draws at DPI / 96 and reads a whole number, decimal, hex or octal.
  for (const char* good : {"48", "96", "144", "1536", "0x60", " 96 "})
    EXPECT_EQ(FontDpiProblem(good), std::nullopt) << good;
  EXPECT_EQ(FontDpiProblem(nullptr), std::nullopt);
  EXPECT_EQ(FontDpiProblem(""), std::nullopt);
  // 47 / 96 is about 0.49 and 1537 / 96 about 16.01, so these are the first whole DPIs outside 0.5
  // to 16. The twenty nines do not fit in 64 bits and must be refused, not wrapped into range.
  for (const char* bad :
       {"47", "1537", "100000", "0", "-96", "96.5", "abc", "99999999999999999999"}) {
    EXPECT_EQ(FontDpiProblem(bad),
              "QT_FONT_DPI \"" + std::string(bad) + "\" is no DPI from 48 to 1536; it is left out")
        << bad;
  }
}

TEST(StartMessages, ScreenScaleFactorListsWithNoScaleAreNamed) {
  // Entries are separated by semicolons, each a bare factor or name=factor. An empty entry after
  // the last semicolon is allowed.
  for (const char* good : {"2", "1;2", "0.5;16", "DP-1=2;HDMI-1=1.5", "2;", " 1.5 "})
    EXPECT_EQ(ScreenScaleFactorsProblem(good), std::nullopt) << good;
  EXPECT_EQ(ScreenScaleFactorsProblem(nullptr), std::nullopt);
  // One bad entry condemns the whole list, even after a good one, as in "1;nan". A name with
  // nothing after its equals sign is bad too.
  for (const char* bad : {"60", "0", "1;nan", "DP-1=17", "DP-1=", "2;x", "inf"}) {
    EXPECT_EQ(ScreenScaleFactorsProblem(bad),
              "QT_SCREEN_SCALE_FACTORS \"" + std::string(bad) +
                  "\" holds no scale from 0.5 to 16; it is left out")
        << bad;
  }
}

TEST(StartMessages, TooFewFreeDescriptorsAreNamed) {
  // The first argument is the number of free descriptors, the second the limit the message quotes.
  // Exactly 15 free is enough, 14 is not.
  EXPECT_EQ(DescriptorProblem(15, 20), std::nullopt);
  EXPECT_EQ(DescriptorProblem(1000, 1024), std::nullopt);
  EXPECT_EQ(DescriptorProblem(14, 19),
            "only 14 file descriptors are free under ulimit -n 19; the start needs 15");
  EXPECT_EQ(DescriptorProblem(0, 3),
            "only 0 file descriptors are free under ulimit -n 3; the start needs 15");
}

TEST(StartMessages, DisplayLineNamesTheCauseAndEscapesTheEnvironment) {
  SetProgramIdentity({"vantorel", "example.vantorel", "vantorel"});
  const std::string needed = "; a graphical display is needed";
  // Qt's cause appears in brackets only when it is not empty. Control characters, the direction
  // override U+202E and bytes that are not valid UTF-8 come out as escapes, so a value cannot
  // break the line or steer the terminal.
  const struct {
    const char* platform;
    const char* display;
    const char* wayland;
    const char* cause;
    std::string line;
  } cases[] = {
      {nullptr, ":79", nullptr, "", "vantorel: cannot open the graphical display \":79\"" + needed},
      {"xcb", ":7", nullptr, "could not connect to display :7",
       "vantorel: cannot open the graphical display \":7\" (Qt: could not connect to display :7)" +
           needed},
      {nullptr, ":168\nsecond line", nullptr, "",
       "vantorel: cannot open the graphical display \":168\\nsecond line\"" + needed},
      {nullptr, ":0\x1b[31m\xE2\x80\xAE", nullptr, "",
       "vantorel: cannot open the graphical display \":0\\x1b[31m\\u202e\"" + needed},
      {"bogus\x07", ":0", nullptr, "",
       "vantorel: cannot start the display platform \"bogus\\x07\"" + needed},
      {"wayland", nullptr, "w\xC0\xAF", "",
       "vantorel: cannot open the Wayland display \"w\\xc0\\xaf\"" + needed},
      {"xcb", nullptr, nullptr, "",
       "vantorel: cannot open a graphical display: DISPLAY is not set" + needed},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NoDisplayMessage(c.platform, c.display, c.wayland, c.cause), c.line) << c.line;
  }
  // With no platform named, the variables that are set say which display
  // system was meant; a Wayland start without Qt's plugin names the plugin.
  const std::string noPlugin = "vantorel: no Qt platform plugin for Wayland: install qt6-wayland";
  const std::string neither =
      "vantorel: cannot open a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set" +
      needed;
  // Empty variables count as unset, so the second row expects the same line as the first. A
  // missing plugin changes the line only where Wayland was meant: "wayland-egl;xcb" counts as
  // Wayland by its first choice.
  const struct {
    const char* platform;
    const char* display;
    const char* wayland;
    const char* cause;
    TWaylandPlugin plugin;
    std::string line;
  } sessions[] = {
      {nullptr, nullptr, nullptr, "", TWaylandPlugin::Installed, neither},
      {nullptr, "", "", "", TWaylandPlugin::Missing, neither},
      {nullptr, nullptr, "wayland-1", "", TWaylandPlugin::Missing, noPlugin},
      {nullptr, nullptr, "wayland-1", "Failed to create wl_display", TWaylandPlugin::Installed,
       "vantorel: cannot open the Wayland display \"wayland-1\" (Qt: Failed to create "
       "wl_display)" +
           needed},
      {"wayland", ":0", "wayland-1", "", TWaylandPlugin::Missing, noPlugin},
      {"wayland-egl;xcb", nullptr, nullptr, "", TWaylandPlugin::Missing, noPlugin},
      // X named, or DISPLAY set: the plugin is not what is missing.
      {"xcb", nullptr, "wayland-1", "", TWaylandPlugin::Missing,
       "vantorel: cannot open a graphical display: DISPLAY is not set" + needed},
      {nullptr, ":79", "wayland-1", "", TWaylandPlugin::Missing,
       "vantorel: cannot open the graphical display \":79\"" + needed},
  };
  for (const auto& c : sessions) {
    EXPECT_EQ(NoDisplayMessage(c.platform, c.display, c.wayland, c.cause, c.plugin), c.line)
        << c.line;
  }
  // A display lost later is escaped in the same way, so its newline does not split the message.
  EXPECT_EQ(LostDisplayMessage(":5\n"),
            "vantorel: lost the graphical display \":5\\n\"; a graphical display is needed");
}

// Null and empty both fall back to xcb. Otherwise the name ends at the first colon or semicolon:
// "xcb:foo=1;wayland" gives "xcb".
TEST(StartMessages, PlatformNameIsTheFirstChoiceWithoutOptions) {
  EXPECT_EQ(DisplayPlatformName(nullptr), "xcb");
  EXPECT_EQ(DisplayPlatformName(""), "xcb");
  EXPECT_EQ(DisplayPlatformName("xcb:foo=1;wayland"), "xcb");
  EXPECT_EQ(DisplayPlatformName("linuxfb:fb=/dev/fb1"), "linuxfb");
  EXPECT_EQ(DisplayPlatformName("wayland;xcb"), "wayland");
}

}  // namespace
}  // namespace vantorel
