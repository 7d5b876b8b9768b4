#pragma once
// Scripted input for the headless backend.
#include <string>
#include <vector>

#include "textui/keys.h"

namespace stk::test {

// Keystroke words from a CP437 text (one per character).
std::vector<textui::KeyWord> KeysOf(const std::string& cp437);

}  // namespace stk::test
