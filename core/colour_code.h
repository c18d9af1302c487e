#pragma once
// The colour-code core: colour rows and paint colours, the resistor state and
// its pick rules, the resistance formula and every text the calculator shows.
// Standard library only; it never draws and never calls the window.

#include "core/colour_table.h"
#include "core/resistance_text.h"
#include "core/resistor.h"
