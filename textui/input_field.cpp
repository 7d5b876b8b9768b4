#include "textui/input_field.h"

#include <algorithm>

#include "textui/field_edit.h"

namespace stk::textui {

std::string EditDefaultText(Ui& ui, int row, int col, const std::string& text) {
  FieldBuffer buf{std::string(text.size(), 'l'), text, 0};
  FieldOptions opt;
  opt.keepAttr = true;
  opt.replaceOnFirstChar = true;
  opt.onlyEnterEsc = true;
  bool insert = false;
  {
    ZoneCountGuard zones(ui);
    ui.AddMouseZone(row, col, 1, std::max(buf.Width(), 1), 0, kFieldClickScan);
    RunField(ui, row, col, buf, opt, insert);
  }
  ui.HideCursor();
  return buf.text;
}

}  // namespace stk::textui
