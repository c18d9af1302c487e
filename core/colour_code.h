#pragma once
// The colour-code core: colour rows, names and paint colours, the window's
// resistor state and its pick rules, the resistance formula and every text the
// calculator shows; a printed code of 3 to 6 bands as a value, the code's
// tables, the E-series, exact decimals, the reader of typed values and the
// search for the bands that show a value. Standard library only; it never
// draws and never calls the window.

#include "core/code/code_search.h"
#include "core/code/code_tables.h"
#include "core/code/code_words.h"
#include "core/code/colour_names.h"
#include "core/code/colour_table.h"
#include "core/code/decimal.h"
#include "core/code/e_series.h"
#include "core/code/resistance_text.h"
#include "core/code/resistor_code.h"
#include "core/code/typed_value.h"
#include "core/code/window_code.h"
#include "core/state/resistor.h"
