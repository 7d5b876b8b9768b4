#pragma once
// The search of a list, in the bottom frame of its window: " Suchen: " and
// a field of 30 characters. Whatever ends the field (Esc too), its text is
// looked for; when nothing is found the line says so for a second and a
// half. Then the frame comes back and the field's zone goes.
#include <cstdint>
#include <functional>
#include <string>

#include "textui/ui.h"

namespace stk::textui {

// `find` looks for the text and tells whether it found anything. The prompt
// stands at row, col in `colour`, the field after it.
bool SearchLine(Ui& ui, int row, int col, std::uint8_t colour,
                const std::function<bool(const std::string&)>& find);

}  // namespace stk::textui
