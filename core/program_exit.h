#pragma once
// Ending the program is an exception that unwinds to main(), so that every
// owner (the terminal above all) is cleaned up on the way out and a test can
// run the whole program and see how it ended.
#include <string>

namespace stk {

struct ProgramExit {
  int status = 0;
  std::string handOverPath;  // set when another program takes over
};

}  // namespace stk
