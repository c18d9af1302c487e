#include "cli/help.h"

namespace vantorel::cli {

std::string CombineHelp() { return "TODO\n"; }
std::string DividerHelp() { return "TODO\n"; }

}  // namespace vantorel::cli
