// A source file of a lower module that reaches up into the window. The fence
// tests compile it with what the core's and the pictures' sources get and
// expect the compiler not to find the window's header.

#include "ui/main_form.h"

int WindowFenceProbe() { return static_cast<int>(sizeof(vantorel::TfmRes)); }
