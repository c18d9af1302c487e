// A source file of the stateless code, written as a careless one would be: it
// includes the window's resistor state. The fence tests compile it with what
// the stateless target's own sources get and expect the compiler to refuse
// the include; with the state target it compiles.

#include "core/state/resistor.h"

int StateFenceProbe() { return vantorel::FourBand ? 4 : 5; }
