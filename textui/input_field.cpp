#include "textui/input_field.h"

#include "textui/field_edit.h"

namespace stk::textui {

std::string EditDefaultText(Ui& ui, int row, int col, const std::string& text, char fill) {
  FieldOptions opt;
  opt.keepAttr = true;
  opt.replaceOnFirstChar = true;
  opt.onlyEnterEsc = true;
  opt.fill = fill;
  return EditSingleField(ui, row, col, FieldBuffer{std::string(text.size(), 'l'), text, 0}, opt);
}

}  // namespace stk::textui
