#pragma once
// What every screen of a STOFFKIT program uses: the screen, the host, the
// settings and the texts. It is created once by a program's start and passed
// explicitly to every screen; each feature keeps its own state beside it.
#include <string>

#include "app/settings.h"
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
  FrameTexts texts;
  help::HelpLook helpLook;  // from the help-scheme setting
};

// The help viewer on a help file of the current directory, with its key
// legend on row 25.
void ShowHelp(App& app, const std::string& fileName, const std::string& topic);

}  // namespace stk
