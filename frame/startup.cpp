#include "frame/startup.h"

#include <cstdio>
#include <new>

#include "app/error_report.h"
#include "app/frame_texts.h"
#include "app/save_files.h"
#include "app/screen_image_format.h"
#include "app/settings_loader.h"
#include "cards/card_notice.h"
#include "cards/saved_edits.h"
#include "core/cp437.h"
#include "core/program_error.h"
#include "core/program_exit.h"
#include "dos/files.h"
#include "frame/dispatcher.h"
#include "frame/exit_dialog.h"
#include "frame/main_menu.h"
#include "frame/subsystems.h"
#include "table/element_access.h"
#include "substances/substance_file.h"
#include "table/element_card.h"
#include "table/table_screen.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk {

using namespace textui;

// Card edits saved in an earlier run count again; the shipped lines are
// kept beside them so that the cards can mark what the user changed.
void UseSavedEdits(Workbench& w) {
  auto& elements = w.table.elements;
  auto& substances = w.substances;
  elements.shippedShortInfoLines = elements.shortInfoLines;
  substances.shippedTable = substances.table;
  const std::string& dir = w.app.host.currentDirectory;
  if (auto notice = ApplySavedEdits(dir, kElementSaveFileName, elements.shortInfoLines, kCellCount))
    w.startNotices.push_back(*notice);
  if (auto notice = ApplySavedEdits(dir, kSubstanceSaveFileName, substances.table, kSubstanceCount))
    w.startNotices.push_back(*notice);
}

void LoadDataAndTexts(Workbench& w) {
  App& app = w.app;
  w.table.elements = LoadElementTable(app.host);
  LoadSubstanceTable(app.host, w.substances);
  LoadGhsData(app.host, w.substances);
  UseSavedEdits(w);
  BuildElementLabels(w.table.elements);
  BuildSubstanceLabels(w.substances);
  w.conversions = BuildConversionTable();
  BuildSubstanceListLines(w.substances);
  SetStatusTexts(app);
  w.calculator = BuildCalculatorState();
  SetFileNameList(app);
  SetMenuTexts(app);
}

void CheckVga(App& app) {
  if (!app.ui.HasColours()) throw ProgramError(err::NoVga);
}

void LoadScreenMask(App& app) {
  auto data = dos::ReadDataFile(dos::ResolvePath(app.host.programDirectory, kScreenImageFileName));
  const ScreenImageRead image = ReadScreenImage(data);
  if (image.fault == ScreenImageRead::Fault::NoSignature)
    throw ProgramError(err::BadFileMode, "PSE_MASK.BLD is no screen image",
                       "PSE_MASK.BLD ist kein Bildschirmbild (das Kennbyte FDh fehlt).");
  if (image.fault == ScreenImageRead::Fault::TooShort)
    throw ProgramError(err::BadFileMode, "PSE_MASK.BLD too short",
                       "PSE_MASK.BLD ist zu kurz: " + std::to_string(data.size()) + " Bytes, das Bild braucht " +
                           std::to_string(image.needed) + ".");
  app.ui.LoadVideoImage(image.video);
}

std::string FormatDate(const dos::Date& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day % 100, d.month % 100, d.year % 10000);
  return buf;
}

void ShowDateLine(App& app) {
  static const char* const kGerman[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  static const char* const kEnglish[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  const auto& d = app.host.today;
  int wd = ((d.weekday % 7) + 7) % 7;
  std::string name = app.host.countryCode == 49 ? kGerman[wd] : kEnglish[wd];
  app.ui.WriteAt(1, 41, Cp437("│  Heute ist ") + name + ", der " + FormatDate(d), app.settings.statusColour);
}

void ShowMainScreen(Workbench& w) {
  App& app = w.app;
  auto& ui = app.ui;
  LoadScreenMask(app);
  w.table.pristineScreen = ui.SaveRect(1, 1, 25, 80);
  ui.WriteStatusLine(1, app.texts.statusText[7], app.settings.statusColour, app.settings.statusHighlightColour);
  ShowDateLine(app);
  ui.WriteStatusLine(25, app.texts.statusText[6], app.settings.statusColour, app.settings.statusHighlightColour);
  w.table.seriesRowsSave = ui.SaveRect(19, 1, 6, 80);
}

void RunMainLoop(Workbench& w) {
  App& app = w.app;
  TableState& table = w.table;
  auto& ui = app.ui;
  for (;;) {
    // Zones a recovered error left standing go with the round.
    ScreenScope round(ui);
    RunRecoverable(app, [&] {
      ResetTableColours(app, table);
      {
        const KeyRow keys = TableKeyRow(app);
        ui.Sleep(0.3);
        MoveCursor(app, table, 1, 1);
        table.tableScreenSave = ui.SaveRect(1, 1, 25, 80);
        RegisterTableZones(app, table.seriesRowsShown);
        table.selectedElement = NavigateTable(app, table);
      }
      round.DropZones();
      int k = ui.LastKey();
      if (k == key::Enter) {
        if (table.selectedElement != 0) ShowElementCard(app, table, table.selectedElement);
      } else if (k == key::Esc) {
        ConfirmExit(app);
      } else if ((k >= key::F1 && k <= key::F5) || k == key::F10) {
        DispatchFunctionKey(w, k);
      }
    });
  }
}

void RunStoffkit(Workbench& w) {
  App& app = w.app;
  try {
    LoadSettings(app);
    LoadDataAndTexts(w);
    CheckVga(app);
    ShowMainScreen(w);
    for (const auto& notice : w.startNotices) ShowCardNotice(app, {notice, kShippedValuesApply});
    w.table.seriesRowsShown = 1;
    RunMainLoop(w);
  } catch (const ProgramError& e) {
    ReportError(app, e.number(), e.detail());
  } catch (const std::bad_alloc&) {
    ReportError(app, err::OutOfMemory);
  }
  // A recoverable error outside the main loop leaves nothing to go on with.
  EndProgram(app);
}

}  // namespace stk
