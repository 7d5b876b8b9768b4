#include "app/error_report.h"

#include <new>
#include <vector>

#include "app/frame_texts.h"
#include "core/cp437.h"
#include "core/program_error.h"
#include "core/program_exit.h"
#include "dos/files.h"

namespace stk {
namespace {

// Plain text output from row 1, column 1, each line followed by a line break.
void ShowLines(App& app, const std::vector<std::string>& lines) {
  auto& ui = app.ui;
  ui.HideCursor();
  ui.ClearScreen();
  int row = 1;
  for (const auto& line : lines) {
    ui.WriteAt(row, 1, line, 0x07);
    ++row;
  }
  ui.ShowCursor(row > 25 ? 25 : row, 1);
  ui.Flush();
}

[[noreturn]] void EndWith(App& app, const std::vector<std::string>& lines) {
  ShowLines(app, lines);
  ProgramExit exit;
  exit.status = 1;
  for (const auto& line : lines) exit.message += Utf8FromCp437(line) + "\n";
  throw exit;
}

}  // namespace

void ReportError(App& app, int number, const std::string& detail) {
  switch (number) {
    case err::Overflow:
      ShowLines(app, {Cp437("Überlauf!"), Cp437("Eingegebener Wert zu groß/klein!"), "Weiter mit einer Taste..."});
      app.ui.WaitKey();
      return;
    case err::OutOfMemory:
      ShowLines(app, {Cp437("Es ist nicht genügend Speicher vorhanden!"), "Weiter mit einer Taste.."});
      app.ui.WaitKey();
      return;
    case err::FileNotFound: {
      std::vector<std::string> lines;
      // The list may not be built yet when the settings file is missing.
      if (app.texts.fileNameList.empty()) SetFileNameList(app);
      const auto& names = app.texts.fileNameList;
      for (std::size_t i = 1; i < names.size(); ++i) {
        const auto found = dos::FindFile(app.host.programDirectory, names[i]);
        if (!found) lines.push_back("Die Datei " + names[i] + " konnte nicht gefunden werden.");
        // There, but the program may not read it.
        else if (!dos::CanRead(*found))
          lines.push_back("Die Datei " + names[i] + " kann nicht gelesen werden (Zugriffsrecht fehlt).");
      }
      lines.push_back("");
      lines.push_back("- Programmende -");
      EndWith(app, lines);
    }
    case err::InputPastEnd:
      EndWith(app, {"Dateilesefehler!", "", "Eine (oder mehrere) der Datendateien (*.PSE)",
                    Cp437("            wurden verändert!               "), "", "- Programmende -"});
    case err::NoVga:
      EndWith(app, {"Es wurde keine VGA-Karte gefunden! - Programmende -"});
    default:
      EndWith(app, {"Es ist Fehler Nr.  " + std::to_string(number) + " aufgetreten!", Cp437(detail),
                    "- Programmende -"});
  }
}

void RunRecoverable(App& app, const std::function<void()>& step) {
  // The windows the step left open go with its report; kept, every
  // recovered error would use up one more of the fifty a screen may open.
  const int depth = app.ui.WindowCount();
  try {
    step();
  } catch (const ProgramError& e) {
    if (e.number() != err::Overflow && e.number() != err::OutOfMemory) throw;
    ReportError(app, e.number());
    app.ui.ForgetWindows(depth);
  } catch (const std::bad_alloc&) {
    ReportError(app, err::OutOfMemory);
    app.ui.ForgetWindows(depth);
  }
}

}  // namespace stk
