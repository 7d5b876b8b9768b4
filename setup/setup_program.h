#pragma once
// STKT_SET.OVL: changes the look of STOFFKIT. A list of the 23 settings of
// GLOB_VAR.PSE beside a live preview; F2 saves, F3 brings back the standard
// outfit, F4 offers named outfits, F5 puts the saved card edits aside
// ("Originaldaten wiederherstellen"), F1 explains, Esc hands back to STOFFKIT.
#include <string>

#include "dos/host.h"
#include "textui/ui.h"

namespace stk::setup {

inline constexpr const char* kProgramName = "STKT_SET.OVL";
inline constexpr int kMessageRow = 24;

// Runs until the user leaves; ends with the hand-back to STOFFKIT (a
// ProgramExit), never by returning.
[[noreturn]] void RunSetup(textui::Ui& ui, const dos::Host& host);

}  // namespace stk::setup
