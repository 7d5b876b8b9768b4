#include "frame/dispatcher.h"

#include "frame/exit_dialog.h"
#include "frame/main_menu.h"
#include "frame/subsystems.h"
#include "table/element_card.h"
#include "table/table_screen.h"
#include "textui/keys.h"

namespace stk {

using namespace textui;

void DispatchFunctionKey(App& app, int k) {
  switch (k) {
    case key::F1:
      ShowHelp(app, "PSE_HELP.BCT", "Features");
      break;
    case key::F2:
      PropertyView(app, PropertyKind::Character);
      break;
    case key::F3:
      PropertyView(app, PropertyKind::State);
      break;
    case key::F4:
      ToggleSeriesRows(app);
      break;
    case key::F5:
      RunMainMenu(app);
      break;
    case key::F10:
      ConfirmExit(app);
      break;
    default:
      break;
  }
}

}  // namespace stk
