#pragma once
// Start-up and main loop of STOFFKIT.
#include <string>

#include "dos/date.h"
#include "frame/workbench.h"

namespace stk {

struct App;

// The whole program: error handler, settings, data and texts, the colour
// check, the main screen, then the main loop. Ends by throwing ProgramExit.
[[noreturn]] void RunStoffkit(Workbench& w);

void LoadDataAndTexts(Workbench& w);
void CheckVga(App& app);
void ShowMainScreen(Workbench& w);
void ShowDateLine(App& app);
std::string FormatDate(const dos::Date& date);
[[noreturn]] void RunMainLoop(Workbench& w);

// Loads PSE_MASK.BLD into video memory (53 missing, 54 not an image).
void LoadScreenMask(App& app);

}  // namespace stk
