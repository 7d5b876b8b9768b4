#include "textui/line_editor.h"

#include "textui/field_edit.h"

namespace stk::textui {

std::string EditLine(Ui& ui, int row, int col, const std::string& mask, const std::string& text,
                     std::uint8_t attr) {
  FieldOptions opt;
  opt.attr = attr;
  // Typing straight away starts a new text, so a pre-filled field never keeps
  // the tail of the old one; a cursor key first edits the old text instead.
  opt.replaceOnFirstChar = true;
  return EditSingleField(ui, row, col, FieldBuffer{mask, text, 0}, opt);
}

}  // namespace stk::textui
