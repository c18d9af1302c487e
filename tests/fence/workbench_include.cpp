// Probe: the workbench, included from a target of the layers below it.
#include "workbench/workbench.h"

int FenceProbe() { return static_cast<int>(vantorel::TBenchPage::Divider); }
