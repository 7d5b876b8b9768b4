#undef main  // the program's own main is compiled as stk_program_main
// In the browser a program's end must be told to the page: waiting unwinds
// the stack to the browser, so the page cannot see when main really returns.
// Each program's main is compiled under another name and called from here.
#include <emscripten.h>

int stk_program_main();

EM_JS(void, stk_web_program_ended, (int status), { StkPage.programEnded(Module, status); });

int main() {
  int status = stk_program_main();
  stk_web_program_ended(status);
  return status;
}
