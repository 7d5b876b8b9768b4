// The host in the browser: the page keeps the program directory in the
// browser's storage, prints through its print dialog and starts the next
// program when one hands over. There is no command interpreter.
#include <emscripten.h>

#include <memory>

#include "dos/files.h"
#include "dos/host.h"

EM_JS(void, stk_web_hand_over, (const char* name), { StkPage.handOver(UTF8ToString(name)); });
EM_JS(void, stk_web_print, (const char* text), { StkPage.print(UTF8ToString(text)); });

namespace stk::dos {
namespace {

class BrowserPrinter : public PrinterPort {
 public:
  // The print dialog is always there: ready and selected.
  std::uint8_t Status() override { return 0x90; }
  void PrintScreen(const std::string& utf8Text) override { stk_web_print(utf8Text.c_str()); }
};

void HandOver(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  // The page starts the next program as soon as this one has ended, which
  // it does right after the hand-over returns.
  stk_web_hand_over(name.c_str());
}

}  // namespace

Host Host::FromSystem() {
  Host h;
  h.currentDirectory = CurrentDirectory();
  h.programDirectory = h.currentDirectory;
  h.today = TodayFromSystem();
  h.countryCode = CountryCodeFromLocale();
  h.printer = std::make_shared<BrowserPrinter>();
  h.execProgram = HandOver;
  return h;
}

}  // namespace stk::dos
