#pragma once
// The program-wide state of one running STOFFKIT: the screen, the host, the
// settings, every table built at start-up and the frame's own state. It is
// created once by the start-up and passed explicitly to every screen.
#include <string>
#include <vector>

#include "app/conversion_table.h"
#include "app/element_table.h"
#include "app/formula_table.h"
#include "app/settings.h"
#include "app/substance_table.h"
#include "app/texts.h"
#include "help/help_schemes.h"
#include "dos/host.h"
#include "textui/ui.h"

namespace stk {

struct App {
  App(textui::Ui& u, dos::Host& h) : ui(u), host(h) {}

  textui::Ui& ui;
  dos::Host& host;

  Settings settings;
  ElementTable elements;
  SubstanceData substances;
  ConversionTable conversions;
  FormulaTables formula;
  CalculatorTexts calculator;
  FrameTexts texts;
  help::HelpLook helpLook;  // from the help-scheme setting

  int seriesRowsShown = 1;    // SeriesRowsShown
  int selectedElement = 0;    // SelectedElement
  textui::ScreenRectCopy pristineScreen;   // PristineScreen
  textui::ScreenRectCopy tableScreenSave;  // TableScreenSave
  textui::ScreenRectCopy seriesRowsSave;   // SeriesRowsSave
  // Messages of the start-up shown once the main screen stands (CP437).
  std::vector<std::string> startNotices;
};

// The help viewer on a help file of the current directory, with its key
// legend on row 25.
void ShowHelp(App& app, const std::string& fileName, const std::string& topic);

}  // namespace stk
