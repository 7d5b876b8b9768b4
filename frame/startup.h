#pragma once
// Start-up and main loop of STOFFKIT.
#include "app/app.h"

namespace stk {

// The whole program: error handler, settings, data and texts, the colour
// check, the main screen, then the main loop. Ends by throwing ProgramExit.
[[noreturn]] void RunStoffkit(App& app);

void LoadDataAndTexts(App& app);
void CheckVga(App& app);
void ShowMainScreen(App& app);
void ShowDateLine(App& app);
std::string FormatDate(const dos::Date& date);
[[noreturn]] void RunMainLoop(App& app);

// Loads PSE_MASK.BLD into video memory (53 missing, 54 not an image).
void LoadScreenMask(App& app);

}  // namespace stk
