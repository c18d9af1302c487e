#pragma once
// The colour-code core: colour rows and paint colours, the resistor state and
// its pick rules, the resistance formula and every text the calculator shows;
// exact decimals, the reader of typed values and the search for the bands
// that show a value. Standard library only; it never draws and never calls
// the window.

#include "core/code_search.h"
#include "core/colour_table.h"
#include "core/decimal.h"
#include "core/resistance_text.h"
#include "core/resistor.h"
#include "core/typed_value.h"
