#include "inventory/inventory_program.h"

#include "core/cp437.h"
#include "core/program_exit.h"
#include "app/settings_loader.h"
#include "inventory/inventory_file.h"
#include "inventory/notice.h"
#include "inventory/register_list.h"
#include "substances/substance_file.h"

namespace stk::inventory {

void RunInventory(App& app) {
  LoadSettings(app);
  LoadSubstanceTable(app);
  BuildSubstanceLabels(app);
  BuildSubstanceListLines(app);
  app.ui.ClearScreen();
  std::optional<Register> reg;
  try {
    reg.emplace(app, OpenInventoryFile(app.host.currentDirectory + kInventoryFileName));
    reg->Reload(0);
  } catch (const InventoryFault& f) {
    ShowNotice(app.ui, FaultMessage(f.fault()));
    ProgramExit exit;
    exit.status = 1;
    exit.message = Utf8FromCp437(FaultMessage(f.fault())) + "\n";
    app.ui.ClearScreen();
    throw exit;
  }
  RunRegisterList(*reg);
  reg.reset();  // the file is closed before STOFFKIT takes over
  companion::HandBackToStoffkit(app.ui, app.host);
}

}  // namespace stk::inventory
