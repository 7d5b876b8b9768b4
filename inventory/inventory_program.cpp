#include "inventory/inventory_program.h"

#include <filesystem>

#include "core/cp437.h"
#include "core/program_exit.h"
#include "app/settings_loader.h"
#include "inventory/inventory_file.h"
#include "inventory/notice.h"
#include "inventory/register_list.h"
#include "inventory/register_place.h"
#include "substances/substance_file.h"

namespace stk::inventory {

namespace {

// The fault is named and the program ends; the file is closed first, and
// without copying its log into it: a refused file is not written.
[[noreturn]] void EndOnFault(App& app, std::optional<Register>& reg, Fault fault) {
  if (reg) reg->db.KeepLogOnClose();
  reg.reset();
  ShowNotice(app.ui, FaultMessage(fault));
  ProgramExit exit;
  exit.status = 1;
  exit.message = Utf8FromCp437(FaultMessage(fault)) + "\n";
  app.ui.ClearScreen();
  throw exit;
}

}  // namespace

void RunInventory(App& app) {
  LoadSettings(app);
  SubstanceData substances;
  LoadSubstanceTable(app.host, substances);
  LoadGhsData(app.host, substances);
  BuildSubstanceLabels(substances);
  BuildSubstanceListLines(substances);
  app.ui.ClearScreen();
  std::optional<Register> reg;
  // The user's own register, or the one a setting names for a group.
  const RegisterPlace place = FindRegisterPlace(app.host.currentDirectory);
  const std::string& path = place.path;
  if (!place.notice.empty()) ShowNotice(app.ui, Cp437(place.notice));
  try {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    // Set up anew only once the user knows the file held nothing.
    if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0)
      ShowNotice(app.ui, Cp437("INVENTAR.DB ist leer (0 Byte): ein neues Verzeichnis wird angelegt."));
    reg.emplace(app, substances, OpenInventoryFile(path));
    if (place.shared && !existed) OpenToGroup(path);
    reg->Reload(0);
    if (reg->db.ReadOnly())
      ShowNotice(app.ui, Cp437("INVENTAR.DB ist schreibgeschützt: das Verzeichnis kann nur gelesen werden."));
    RunRegisterList(*reg);
  } catch (const InventoryFault& f) {
    EndOnFault(app, reg, f.fault());
  } catch (const SqliteError& e) {  // reading the list at the start
    EndOnFault(app, reg, FaultOfSqliteCode(e.code()));
  }
  reg.reset();  // the file is closed before STOFFKIT takes over
  companion::HandBackToStoffkit(app.ui, app.host);
}

}  // namespace stk::inventory
