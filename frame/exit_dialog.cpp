#include "frame/exit_dialog.h"

#include "app/app.h"
#include "core/program_exit.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk {

using namespace textui;

void EndProgram(App& app) {
  app.ui.HideCursor();
  app.ui.ClearScreen();
  app.ui.Flush();
  throw ProgramExit{};
}

void ConfirmExit(App& app) {
  auto& ui = app.ui;
  ScreenScope dialog(ui, {5, 20, 8, 30, 0x57, 1, 0});
  ui.WindowPrint(2, 2, "Programm beenden?");
  ui.WindowPrint(5, 6, "Weitermachen?");
  ui.DrawButton(6, 42, "Esc", " OK ", 27, 0);
  ui.DrawButton(9, 42, "Ret", " OK ", 13, 0);
  for (;;) {
    int k = WaitForKey(ui, dialog.added());
    if (k == key::Esc) EndProgram(app);
    if (k == key::Enter) return;
  }
}

}  // namespace stk
