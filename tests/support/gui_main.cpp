// The main() of every test program that draws text or makes windows: a
// QApplication on the offscreen platform unless the caller chose another,
// with the window font drawn in the face the program carries (unless the
// program is built to see the desktop without it).

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#if !defined(VANTOREL_TEST_WITHOUT_WINDOW_FACE)
#include "assets/fonts/window_face.h"
#include "platform/window_font.h"
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
#if !defined(VANTOREL_TEST_WITHOUT_WINDOW_FACE)
  vantorel::UseWindowFace(vantorel::kWindowFace);
#endif
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
