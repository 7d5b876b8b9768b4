#include "help/help_viewer.h"

namespace stk::help {

void ShowHelp(textui::Ui&, const std::string&, const std::string&, const std::string&, int) {}

}  // namespace stk::help
