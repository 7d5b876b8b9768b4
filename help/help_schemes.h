#pragma once
// The five colour schemes of the help viewer. HelpOutfit::colours holds, in
// this order: highlight, normal text, link, selected link, title field.
#include "textui/ui.h"

namespace stk::help {

// Scheme 1..5; any other number gives scheme 1.
textui::HelpOutfit HelpScheme(int number);

// What the settings do for the viewer at start-up: the scheme as the current
// outfit, without a shadow, and the window area rows 3 to 23.
void ConfigureHelpViewer(textui::ToolkitState& toolkit, int schemeNumber);

}  // namespace stk::help
