#include "frame/dispatcher.h"

#include "frame/exit_dialog.h"
#include "frame/main_menu.h"
#include "frame/subsystems.h"
#include "table/element_card.h"
#include "table/table_screen.h"
#include "textui/keys.h"

namespace stk {

using namespace textui;

void DispatchFunctionKey(Workbench& w, int k) {
  switch (k) {
    case key::F1:
      ShowHelp(w.app, "PSE_HELP.BCT", "Features");
      break;
    case key::F2:
      PropertyView(w.app, w.table, PropertyKind::Character);
      break;
    case key::F3:
      PropertyView(w.app, w.table, PropertyKind::State);
      break;
    case key::F4:
      ToggleSeriesRows(w.app, w.table);
      break;
    case key::F5:
      RunMainMenu(w);
      break;
    case key::F10:
      ConfirmExit(w.app);
      break;
    default:
      break;
  }
}

}  // namespace stk
