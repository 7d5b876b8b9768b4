// termdemo [LOGFILE]: frames, the code page's glyphs and the sixteen colours
// on the terminal backend; every keystroke word received is shown on row 22
// and appended to LOGFILE as four hex digits. The button produces "o"
// (scan 18h). F10 ends.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "core/cp437.h"
#include "textui/key_wait.h"
#include "textui/screen_scope.h"
#include "textui/terminal/terminal_backend.h"
#include "textui/ui.h"

namespace {

std::string Hex(stk::textui::KeyWord w) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04X", w);
  return buf;
}

void DrawDemo(stk::textui::Ui& ui) {
  using stk::Cp437;
  ui.FillRect(1, 1, 25, 80, 0xB1, 0x17);
  ui.WriteStatusLine(1, Cp437(" ^termdemo^ - Terminal-Probe    │  ^") + "\x05" + "^", 0x70, 0x74);
  // Both windows stand until the demo ends.
  stk::textui::ScreenScope(ui, {3, 3, 9, 44, 0x1F, 2, 2}).Release();
  ui.WindowTitle(2, Cp437(" Zeichen "), 0x1E);
  ui.WriteAt(5, 6, Cp437("Klub:"), 0x1F);
  ui.WriteAt(5, 12, "\x05", 0x1E);  // the club, yellow on blue
  ui.WriteAt(6, 6, Cp437("Gleich:"), 0x1F);
  ui.WriteAt(6, 14, Cp437("≡"), 0x4F);  // white on red
  ui.WriteAt(7, 6, Cp437("Punkt:"), 0x1F);
  ui.WriteAt(7, 13, Cp437("∙"), 0x2E);  // yellow on green
  ui.WriteAt(8, 6, Cp437("Umlaute:"), 0x1F);
  ui.WriteAt(8, 15, Cp437("ä"), 0x30);  // black on cyan
  ui.WriteAt(8, 17, Cp437("ß"), 0x60);  // black on brown
  ui.WriteAt(9, 6, Cp437("Pfeil: ↔  Block: ■  Blinkt:"), 0x1F);
  ui.WriteAt(9, 34, "!", 0x9C);  // blinking bright red on blue
  stk::textui::ScreenScope(ui, {13, 50, 6, 26, 0x70, 1, 0}).Release();
  ui.WindowPrint(1, 2, Cp437("Farben 0-15:"));
  for (int c = 0; c < 16; ++c) ui.WriteAt(15, 52 + c, "\xDB", static_cast<std::uint8_t>(c));
  ui.DrawButton(19, 60, "", " OK ", 'o', 0x18);
  ui.WriteStatusLine(25, Cp437(" ^F10^-Ende │ Tasten und Klicks werden unten gezeigt"), 0x70, 0x74);
}

}  // namespace

int main(int argc, char** argv) {
  std::string logPath = argc > 1 ? argv[1] : "";
  if (!logPath.empty()) std::ofstream(logPath, std::ios::app) << "PID " << getpid() << "\n";
  auto backend = stk::textui::MakeTerminalBackend();
  stk::textui::Ui ui(*backend);
  if (!ui.HasColours()) {
    std::fprintf(stderr, "termdemo: the terminal has no colours\n");
    return 1;
  }
  DrawDemo(ui);
  ui.Flush();
  std::string seen;
  for (;;) {
    WaitForKey(ui, ui.MouseZoneCount());
    stk::textui::KeyWord w = ui.LastKeyWord();
    if (!logPath.empty()) std::ofstream(logPath, std::ios::app) << Hex(w) << "\n";
    seen = (seen + " " + Hex(w));
    if (seen.size() > 70) seen = seen.substr(seen.size() - 70);
    ui.WriteAt(22, 2, stk::Cp437("Empfangen:") + seen + std::string(70 - seen.size(), ' '), 0x1F);
    if (w == stk::textui::key::wF(10)) break;
  }
  return 0;
}
