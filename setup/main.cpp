// STKT_SET.OVL: the setup program of the package, which changes STOFFKIT's look.
#include "companion/companion_main.h"
#include "setup/setup_program.h"
#include "textui/screen_backend.h"

int main() {
  return stk::companion::RunCompanion(stk::setup::kProgramName, stk::textui::UserScreen(),
                                      [](auto& ui, auto& host) { stk::setup::RunSetup(ui, host); });
}
