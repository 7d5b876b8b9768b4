// The host in the browser: the page keeps the program directory in the
// browser's storage, prints through its print dialog and starts the next
// program when one hands over. There is no command interpreter.
#include <emscripten.h>

#include <memory>

#include "core/program_error.h"
#include "dos/files.h"
#include "dos/host.h"

EM_JS(void, stk_web_hand_over, (const char* name), { StkPage.handOver(Module, UTF8ToString(name)); });
// Resolves when the print dialog has closed: 0 printed (or the browser does
// not tell), 1 cancelled.
EM_ASYNC_JS(int, stk_web_print, (const char* text), { return await StkPage.print(Module, UTF8ToString(text)); });

namespace stk::dos {
namespace {

class BrowserPrinter : public PrinterPort {
 public:
  // The print dialog is always there: ready and selected.
  std::uint8_t Status() override { return 0x90; }
  void PrintScreen(const std::string& utf8Text) override {
    if (stk_web_print(utf8Text.c_str()) != 0) throw ProgramError(err::PrinterFailed, "print dialog cancelled");
  }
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
  // A German page (lang="de") whatever the browser's language.
  h.countryCode = 49;
  h.printer = std::make_shared<BrowserPrinter>();
  h.execProgram = HandOver;
  return h;
}

}  // namespace stk::dos
