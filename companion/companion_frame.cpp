#include "companion/companion_frame.h"

#include "core/cp437.h"
#include "core/program_exit.h"
#include "dos/hand_over.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk::companion {

using namespace textui;

void DrawTitleRow(Ui& ui, const std::string& programName, const std::string& title,
                  FrameColours colours) {
  ui.WriteStatusLine(1, " ^" + programName + "^ " + Cp437("│ ") + title, colours.normal,
                     colours.high);
}

bool AskSaveChanges(Ui& ui, FrameColours colours) {
  return AskYesNo(ui, Cp437("Änderungen sichern (J/N)?"), colours);
}

bool AskYesNo(Ui& ui, const std::string& question, FrameColours colours) {
  const int width = static_cast<int>(question.size()) + 6, row = 11, col = 41 - width / 2;
  ScreenScope window(ui, {row, col, 3, width, colours.normal, 1, 2});
  ui.WriteAt(row + 1, col + 3, question, colours.normal);
  // J and N stand out and can be clicked.
  const int jCol = col + 3 + static_cast<int>(question.rfind("(J/N)") + 1);
  ui.WriteAt(row + 1, jCol, "J", colours.high);
  ui.WriteAt(row + 1, jCol + 2, "N", colours.high);
  ui.AddMouseZone(row + 1, jCol, 1, 1, 'J', 0x24);
  ui.AddMouseZone(row + 1, jCol + 2, 1, 1, 'N', 0x31);
  ui.HideCursor();
  return WaitForYesNo(ui, window.added());
}

void HandBackToStoffkit(Ui& ui, const dos::Host& host) {
  ProgramExit exit;
  const auto target = dos::FindHandOverProgram(host.programDirectory, "STOFFKIT");
  if (target.path) {
    exit.handOverPath = *target.path;
  } else if (target.missing) {
    exit.status = 1;
    exit.message = "Das Programm STOFFKIT wurde im Programmverzeichnis " + host.programDirectory +
                   " nicht gefunden.\n";
  } else {
    exit.status = 1;
    exit.message = dos::NotStartedLine(host.programDirectory + "STOFFKIT") + "\n" + target.refusal + "\n";
  }
  ui.HideCursor();
  ui.ClearScreen();
  ui.Flush();
  throw exit;
}

}  // namespace stk::companion
