#include "frame/main_menu.h"

#include "core/cp437.h"
#include "core/program_error.h"
#include "core/program_exit.h"
#include "core/text_wrap.h"
#include "dos/hand_over.h"
#include "frame/exit_dialog.h"
#include "frame/subsystems.h"
#include "table/print_table.h"
#include "textui/keys.h"
#include "textui/menu.h"
#include "textui/screen_scope.h"

namespace stk {

using namespace textui;

void HandOverTo(App& app, const std::string& fileName) {
  const auto target = dos::FindHandOverProgram(app.host.programDirectory, fileName);
  if (target.missing) throw ProgramError(err::FileNotFound);
  if (!target.path) {
    // A program that may have been planted is named, not run.
    auto& ui = app.ui;
    ScreenScope notice(ui, {10, 4, 6, 74, 0x4F, 1, 0});
    ui.WindowCentre(1, Cp437(dos::NotStartedLine(fileName)));
    ui.WindowCentre(2, Cp437(target.refusal));
    ui.WindowCentre(4, "Weiter mit einer Taste...");
    ui.Beep();
    ui.WaitKey();
    return;
  }
  app.ui.HideCursor();
  ProgramExit exit;
  exit.handOverPath = *target.path;
  throw exit;
}

void RunShell(App& app) {
  auto& ui = app.ui;
  if (!app.host.runShell) {
    // The browser edition has no command interpreter: say so, then go on.
    ScreenScope notice(ui, {11, 18, 5, 44, 0x57, 1, 0});
    ui.WindowCentre(2, "Shell to DOS");
    ui.WindowCentre(3, Cp437("In der Browserfassung nicht verfügbar"));
    ui.Sleep(2.0);
    return;
  }
  ui.Suspend();
  const std::string problem = app.host.runShell();
  ui.Resume();
  if (!problem.empty()) {
    // Said, and the program goes on where it was.
    auto lines = WrapWords(Cp437(problem), 62);
    if (lines.size() > 3) lines.resize(3);
    const int n = static_cast<int>(lines.size());
    ScreenScope notice(ui, {10, 8, 6 + n, 66, 0x4F, 1, 0});
    ui.WindowCentre(2, "Shell to DOS");
    for (int i = 0; i < n; ++i) ui.WindowCentre(3 + i, lines[static_cast<std::size_t>(i)]);
    ui.WindowCentre(4 + n, "Weiter mit einer Taste...");
    ui.Beep();
    ui.WaitKey();
  }
}

void RunMainMenu(Workbench& w) {
  App& app = w.app;
  auto& ui = app.ui;
  const auto& s = app.settings;
  for (;;) {
    ui.FillRect(2, 1, 23, 80, s.backdropChar, s.backdropColour);
    ui.WriteStatusLine(25, app.texts.statusText[4], s.statusColour, s.statusHighlightColour);
    OpenMenu(ui, 5, 25, app.texts.menuTitle[3], app.texts.menuItems[3]);
    int choice = MenuChoice(ui);
    CloseMenu(ui);
    if (ui.LastKey() == key::Esc || choice == 1) {
      ui.RestoreRect(1, 1, w.table.tableScreenSave);
      return;
    }
    switch (choice) {
      case 2:
        RunSafetyAdvice(app, w.substances);
        break;
      case 3:
        ui.HideMouse();
        ShowHelp(app, "PSE_LEXI.BCT", "Inhaltsverzeichnis");
        break;
      case 4:
        RunChemicalCalculator(app, w.calculator);
        break;
      case 5:
        RunUnitConverter(app, w.conversions);
        break;
      case 6: {
        OpenMenu(ui, 12, 20, app.texts.menuTitle[4], app.texts.menuItems[4]);
        int print = MenuChoice(ui);
        CloseMenu(ui);
        if (ui.LastKey() == key::Esc) continue;  // straight back to the main menu
        PrintTable(app, w.table, print == 1);
        break;
      }
      case 7:
        HandOverTo(app, "STKT_SET.OVL");
        break;
      case 8:
        HandOverTo(app, "STKT_INV.OVL");
        break;
      case 10:
        RunShell(app);
        break;
      case 11:
        ThinkPause(app, w.table.elements);
        break;
      case 12:
        EndProgram(app);
      default:
        break;
    }
    ui.RestoreRect(1, 1, w.table.tableScreenSave);
  }
}

}  // namespace stk
