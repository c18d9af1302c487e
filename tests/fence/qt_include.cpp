// A source file of a module that must not see Qt, written as a careless
// handler file would be: it includes a Qt widget header. The fence tests
// compile it as part of each Qt-free module and expect the compiler to
// refuse the include.

#include <QWidget>

int FenceProbe() { return static_cast<int>(sizeof(QWidget)); }
