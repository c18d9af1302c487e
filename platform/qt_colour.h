#pragma once
// Inside the platform layer only: a colour value as Qt takes it.

#include <QColor>

#include "platform/bitmap.h"

namespace vantorel {

inline QColor ToQColor(TColor colour) { return QColor::fromRgb(TBitmap::ToNative(colour)); }

}  // namespace vantorel
