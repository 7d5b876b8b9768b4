#pragma once
// The whole GHS entry of a substance, one key away from the card: the
// classification, every H and P statement in its full wording, the
// concentration limits, storage class, CMR marks, the pupils' rules, the
// source and the note, in a window the user pages through.
#include <string>
#include <vector>

#include "safety/ghs_tables.h"

namespace stk {

struct App;

// The lines of the entry (CP437), wrapped to `width` columns.
std::vector<std::string> GhsWordingLines(const safety::GhsTables& ghs, int record, int width);

// The window over the card until Esc, Return or F4; arrows and page keys
// move through the lines. Restores what it covered, the status line too.
void ShowGhsWording(App& app, const safety::GhsTables& ghs, int record);

}  // namespace stk
