#include "assets/app_icon.h"

#include "core/code/colour_table.h"

namespace vantorel {

namespace {

constexpr TColor kLead = MakeColor(0x80, 0x80, 0x80);
constexpr TColor kLeadLight = MakeColor(0xB3, 0xB3, 0xB3);
constexpr TColor kBody = MakeColor(0xFF, 0xFF, 0x66);
constexpr TColor kBodyLight = MakeColor(0xFF, 0xFF, 0xCC);
constexpr TColor kBodyShade = MakeColor(0xE6, 0xE6, 0x4D);

// Drawn along the x axis of a 32-unit square, then turned 45 degrees onto
// the diagonal. The leads run past the square's corners and are cut there.
constexpr TIconRect kLeads[] = {
    {-8, 14.94, 48, 2.12, kLead}, {-8, 14.94, 48, 0.71, kLeadLight},  // light along the upper edge
};

constexpr double kBodyTop = 11.8;
constexpr double kBodyHeight = 8.4;
constexpr TIconRect kBodyRect{2.6, kBodyTop, 26.8, kBodyHeight, kBody};

constexpr TIconRect kOnBody[] = {
    {2.6, 13.53, 26.8, 0.71, kBodyLight},  // a highlight
    {2.6, 18.47, 26.8, 1.73, kBodyShade},  // the shaded lower side
    {6.45, kBodyTop, 2.12, kBodyHeight, MakeColor(0xFF, 0x00, 0x00)},
    {9.99, kBodyTop, 2.12, kBodyHeight, MakeColor(0xFF, 0x00, 0x00)},
    {13.53, kBodyTop, 2.12, kBodyHeight, MakeColor(0x00, 0x00, 0xFF)},
    {19.89, kBodyTop, 2.12, kBodyHeight, MakeColor(0x80, 0x00, 0x00)},
};

}  // namespace

const TVectorIcon& ApplicationIcon() {
  static const TVectorIcon icon{32, 45, kLeads, kBodyRect, 4.2, kOnBody, kLead, 0.8};
  return icon;
}

}  // namespace vantorel
