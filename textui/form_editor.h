#pragma once
// The form editor: several masked fields edited one at a time, in place.
// Up/Down move to the previous/next field (wrapping), PgUp to the first,
// PgDn to the last, Enter and Tab to the next (after the last the first),
// Shift-Tab to the previous, a click on a field moves to it. Esc or an extra
// end key ends the form; Enter never does. Every text comes back exactly as
// long as its mask. Ins switches insert/overwrite for the whole form.
#include <cstdint>
#include <string>
#include <vector>

#include "textui/ui.h"

namespace stk::textui {

struct FormField {
  int row = 1;
  int col = 1;
  std::string mask;  // "l" any character, "L" capitals
  std::string text;
};

// How typing meets a field's value. Replace: the first character typed
// into a field clears it (a cursor key or a click first keeps it), and
// Ctrl+Y empties the field.
enum class FormTyping { Overwrite, Replace };

struct FormOptions {
  // The extra end keys, as keystroke words (F6 is MakeKeyWord(64, 0)).
  std::vector<KeyWord> endKeys;
  // Characters not taken (a beep instead).
  std::string refused;
  FormTyping typing = FormTyping::Overwrite;
};

// Runs the form; `current` (1-based) is the field it starts on and, on
// return, the field it ended on.
void EditForm(Ui& ui, std::vector<FormField>& fields, int& current, std::uint8_t attr,
              const FormOptions& options = {});

}  // namespace stk::textui
