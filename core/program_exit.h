#pragma once
// Ending the program is an exception that unwinds to main(), so that every
// owner (the terminal above all) is cleaned up on the way out and a test can
// run the whole program and see how it ended.
#include <string>

namespace stk {

struct ProgramExit {
  int status = 0;
  std::string handOverPath;  // set when another program takes over
  // What the last screen said (UTF-8), printed again on the normal terminal
  // once the program's own screen is gone.
  std::string message;
};

}  // namespace stk
