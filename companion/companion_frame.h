#pragma once
// The frame every companion program of the package shows: row 1 names the
// program in the status colours, row 25 lists its keys (textui/key_row.h),
// Esc may ask whether to save, and the end hands back to
// STOFFKIT so that the user never lands in a shell by surprise.
#include <string>

#include "dos/host.h"
#include "textui/key_row.h"
#include "textui/ui.h"

namespace stk::companion {

// The status colours of GLOB_VAR.PSE (positions 11 and 12); the standard
// outfit's when a program has none of its own.
using FrameColours = textui::StatusColours;

// Row 1: " ^programName^ │ title", the rest of the row blank (CP437 texts).
void DrawTitleRow(textui::Ui& ui, const std::string& programName, const std::string& title,
                  FrameColours colours);

// "Änderungen sichern (J/N)?" in a small window: Return or J saves (true),
// N or Esc does not (false). The screen under the window comes back.
bool AskSaveChanges(textui::Ui& ui, FrameColours colours);
// The same for any question ending in "(J/N)?" (CP437).
bool AskYesNo(textui::Ui& ui, const std::string& question, FrameColours colours);

// Ends the program and starts STOFFKIT beside it (exact name) in its place.
// Without one, or with one that others could have changed, the program ends
// with a message that says so. Either way a ProgramExit unwinds to
// RunCompanion.
[[noreturn]] void HandBackToStoffkit(textui::Ui& ui, const dos::Host& host);

}  // namespace stk::companion
