#include "textui/line_editor.h"

#include <algorithm>

#include "textui/field_edit.h"

namespace stk::textui {

std::string EditLine(Ui& ui, int row, int col, const std::string& mask, const std::string& text,
                     std::uint8_t attr) {
  FieldBuffer buf{mask, text, 0};
  FieldOptions opt;
  opt.attr = attr;
  // Typing straight away starts a new text, so a pre-filled field never keeps
  // the tail of the old one; a cursor key first edits the old text instead.
  opt.replaceOnFirstChar = true;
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
