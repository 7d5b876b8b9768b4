// STKT_SET.OVL: the setup program of the package, which changes STOFFKIT's look.
#include "companion/companion_main.h"
#include "setup/setup_program.h"

int main() {
  return stk::companion::RunCompanion(stk::setup::kProgramName, [](auto& ui, auto& host) {
    stk::setup::RunSetup(ui, host);
  });
}
