// helpview FILE.BCT [TOPIC [SCHEME]]: shows a help file in the viewer, for
// authors who want to see their texts as the program shows them.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/cp437.h"
#include "help/help_schemes.h"
#include "help/help_viewer.h"
#include "textui/terminal/terminal_backend.h"
#include "textui/ui.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "Aufruf: helpview DATEI.BCT [THEMA [FARBSCHEMA 1-5]]\n";
    return 2;
  }
  std::filesystem::path path = std::filesystem::absolute(argv[1]);
  std::string topic = argc > 2 ? stk::Cp437(argv[2]) : std::string();
  int scheme = argc > 3 ? std::atoi(argv[3]) : 1;
  if (!std::filesystem::exists(path)) {
    std::cerr << path.string() << ": nicht gefunden\n";
    return 1;
  }
  auto backend = stk::textui::MakeTerminalBackend();
  stk::textui::Ui ui(*backend);
  ui.FillRect(1, 1, 25, 80, 0xB1, 0x17);
  ui.WriteStatusLine(1, stk::Cp437(" ^helpview^ - " + path.filename().string()), 0x70, 0x74);
  ui.WriteStatusLine(25, "", 0x70, 0x74);
  stk::help::ShowHelp(ui, stk::help::HelpLookFor(scheme), path.parent_path().string() + "/", path.filename().string(), topic, true);
  return 0;
}
