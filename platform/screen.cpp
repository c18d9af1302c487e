/*
 * Works out whole-number picture scales and window positions; only the primary screen's lookup
 * needs a Qt application.
 */
#include "platform/screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace vantorel {

int DeviceScaleFor(double devicePixelRatio) {
  // A ratio a rounding error above a whole number is that number.
  const double whole = std::ceil(devicePixelRatio - 1e-6);
  // Held between 1 and 16: a ratio of 0 gives 1, 20 gives 16.
  return whole < 1.0 ? 1 : static_cast<int>(std::min(whole, 16.0));
}

int PrimaryScreenScale() {
  if (qGuiApp == nullptr) return 1;
  const QScreen* const screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? DeviceScaleFor(screen->devicePixelRatio()) : 1;
}

TPoint FitOnScreen(TPoint designed, TSize outerSize, const TRect& available) {
  const auto fit = [](int start, int length, int low, int high) {
    // The low edge is applied last, so it wins for an oversized window: length 900 in 0 to 800
    // gives -100, then 0.
    return std::max(low, std::min(start, high - length));
  };
  return {fit(designed.X, outerSize.Width, available.Left, available.Right),
          fit(designed.Y, outerSize.Height, available.Top, available.Bottom)};
}

}  // namespace vantorel
