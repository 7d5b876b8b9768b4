#include "textui/form_editor.h"

#include <algorithm>

#include "textui/field_edit.h"
#include "textui/screen_scope.h"

namespace stk::textui {
namespace {

// An end key given with character code 0 matches that special key (also from
// the grey keys); one with a character code matches that character.
bool MatchesEndKey(KeyWord w, KeyWord endKey) {
  if (AsciiOf(endKey) == 0) return IsSpecialKey(w, ScanOf(endKey));
  return AsciiOf(w) == AsciiOf(endKey);
}

int FieldWidth(const FormField& f) { return std::max(static_cast<int>(f.mask.size()), 1); }

// The field (1-based) under the mouse, 0 for none.
int FieldAt(const std::vector<FormField>& fields, int row, int col) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto& f = fields[i];
    if (f.row == row && col >= f.col && col < f.col + FieldWidth(f)) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

void EditForm(Ui& ui, std::vector<FormField>& fields, int& current, std::uint8_t attr,
              const FormOptions& options) {
  const int count = static_cast<int>(fields.size());
  if (count == 0) return;
  FieldOptions opt;
  opt.attr = attr;
  opt.refused = options.refused;
  opt.endOnForeignClick = true;
  opt.replaceOnFirstChar = opt.ctrlYClears = options.typing == FormTyping::Replace;
  for (auto& f : fields) {
    f.text = FitToWidth(f.text, f.mask.size());
    FieldBuffer shown{f.mask, f.text, 0};
    DrawField(ui, f.row, f.col, shown, opt);
  }
  current = std::clamp(current, 1, count);
  bool insert = false;
  int startPos = 0;
  {
    ScreenScope zones(ui);
    for (const auto& f : fields) ui.AddMouseZone(f.row, f.col, 1, FieldWidth(f), 0, kFieldClickScan);
    for (;;) {
      FormField& f = fields[current - 1];
      FieldBuffer buf{f.mask, f.text, startPos};
      KeyWord w = RunField(ui, f.row, f.col, buf, opt, insert);
      f.text = buf.text;
      startPos = 0;
      const auto& endKeys = options.endKeys;
      if (AsciiOf(w) == 27 ||
          std::any_of(endKeys.begin(), endKeys.end(), [&](KeyWord k) { return MatchesEndKey(w, k); }))
        break;
      if (AsciiOf(w) == 0 && ScanOf(w) == kFieldClickScan) {
        if (int hit = FieldAt(fields, ui.MouseRow(), ui.MouseCol())) {
          current = hit;
          startPos = ui.MouseCol() - fields[hit - 1].col;
        }
      } else if (AsciiOf(w) == 13 || AsciiOf(w) == 9 || IsSpecialKey(w, key::Down)) {
        current = current % count + 1;
      } else if (IsSpecialKey(w, key::Up) || IsSpecialKey(w, key::ShiftTab)) {
        current = current == 1 ? count : current - 1;
      } else if (IsSpecialKey(w, key::PgUp)) {
        current = 1;
      } else if (IsSpecialKey(w, key::PgDn)) {
        current = count;
      }
      // other keys leave the form where it is
    }
  }
  ui.HideCursor();
}

}  // namespace stk::textui
