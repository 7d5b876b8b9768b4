#pragma once
// What became of a program, or one step of it, run on the headless backend.
#include <functional>

#include "core/program_exit.h"
#include "textui/headless.h"

namespace stk::test {

struct Outcome {
  bool ended = false;         // the program ended (ProgramExit)
  bool scriptUsedUp = false;  // it was still waiting for input
  ProgramExit exit;
};

// Runs step until it returns, ends the program, or waits past the script.
inline Outcome RunToOutcome(const std::function<void()>& step) {
  Outcome out;
  try {
    step();
  } catch (const ProgramExit& e) {
    out.ended = true;
    out.exit = e;
  } catch (const textui::ScriptExhausted&) {
    out.scriptUsedUp = true;
  }
  return out;
}

}  // namespace stk::test
