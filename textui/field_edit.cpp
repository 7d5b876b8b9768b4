#include "textui/field_edit.h"

#include <algorithm>

#include "core/cp437.h"
#include "textui/key_wait.h"
#include "textui/screen_scope.h"

namespace stk::textui {
namespace {

bool IsPrintable(KeyWord w) {
  int a = AsciiOf(w);
  if (a < 32 || a == 127) return false;
  return !(a == 0xE0 && ScanOf(w) != 0);  // E0h with a scan code is a grey key
}

void ApplyMask(FieldBuffer& buf) {
  for (std::size_t i = 0; i < buf.text.size(); ++i)
    buf.text[i] = static_cast<char>(MaskChar(buf.mask[i], static_cast<unsigned char>(buf.text[i])));
}

int EndOfText(const FieldBuffer& buf, char fill) {
  auto last = buf.text.find_last_not_of(fill);
  return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

bool IsFieldClick(KeyWord w) { return AsciiOf(w) == 0 && ScanOf(w) == kFieldClickScan; }

}  // namespace

unsigned char MaskChar(char maskLetter, unsigned char c) {
  return maskLetter == 'L' ? UpperCp437(c) : c;
}

std::string FitToWidth(const std::string& text, std::size_t width, char fill) {
  std::string out = text.substr(0, std::min(text.size(), width));
  out.resize(width, fill);
  return out;
}

EditResult ApplyEditKey(FieldBuffer& buf, KeyWord w, const FieldOptions& opt, bool& insert, bool& fresh) {
  const int width = buf.Width();
  auto edited = [&] {
    fresh = false;
    ApplyMask(buf);
    return EditResult::Edited;
  };
  if (IsPrintable(w)) {
    char c = static_cast<char>(AsciiOf(w));
    if (opt.refused.find(c) != std::string::npos) return EditResult::Refused;
    if (fresh && opt.replaceOnFirstChar) {
      buf.text.assign(width, opt.fill);
      buf.pos = 0;
    }
    if (buf.pos >= width) return EditResult::Refused;
    if (insert) {
      // Inserting pushes the rest right; only an empty place may fall off the end.
      if (buf.text.back() != opt.fill) return EditResult::Refused;
      buf.text.pop_back();
      buf.text.insert(buf.text.begin() + buf.pos, c);
    } else {
      buf.text[buf.pos] = c;
    }
    ++buf.pos;
    return edited();
  }
  if (AsciiOf(w) == 25 && opt.ctrlYClears) {
    buf.text.assign(static_cast<std::size_t>(width), opt.fill);
    buf.pos = 0;
    return edited();
  }
  if (AsciiOf(w) == 8) {  // Backspace
    if (buf.pos > 0) {
      buf.text.erase(buf.pos - 1, 1);
      buf.text.push_back(opt.fill);
      --buf.pos;
    }
    return edited();
  }
  if (IsSpecialKey(w, key::Del)) {
    if (buf.pos < width) {
      buf.text.erase(buf.pos, 1);
      buf.text.push_back(opt.fill);
    }
    return edited();
  }
  if (IsSpecialKey(w, key::Ins)) {
    insert = !insert;
    fresh = false;
    return EditResult::Edited;
  }
  if (IsSpecialKey(w, key::Left)) {
    buf.pos = std::max(buf.pos - 1, 0);
  } else if (IsSpecialKey(w, key::Right)) {
    buf.pos = std::min(buf.pos + 1, width);
  } else if (IsSpecialKey(w, key::Home)) {
    buf.pos = 0;
  } else if (IsSpecialKey(w, key::End)) {
    buf.pos = EndOfText(buf, opt.fill);
  } else {
    return EditResult::NotEditing;
  }
  fresh = false;
  return EditResult::Edited;
}

void DrawField(Ui& ui, int row, int col, const FieldBuffer& buf, const FieldOptions& opt) {
  if (opt.keepAttr)
    ui.WriteCharsAt(row, col, buf.text);
  else
    ui.WriteAt(row, col, buf.text, opt.attr);
}

KeyWord RunField(Ui& ui, int row, int col, FieldBuffer& buf, const FieldOptions& opt, bool& insert) {
  buf.text = FitToWidth(buf.text, buf.mask.size(), opt.fill);
  buf.pos = std::clamp(buf.pos, 0, buf.Width());
  ApplyMask(buf);
  bool fresh = true;
  for (;;) {
    DrawField(ui, row, col, buf, opt);
    ui.ShowCursor(row, col + buf.pos);
    WaitForKey(ui, ui.MouseZoneCount());
    KeyWord w = ui.LastKeyWord();
    if (IsFieldClick(w)) {
      int offset = ui.MouseCol() - col;
      if (ui.MouseRow() == row && offset >= 0 && offset < std::max(buf.Width(), 1)) {
        buf.pos = std::min(offset, buf.Width());
        fresh = false;
        // Wait for the release (or a key) instead of taking the repeats of a
        // held button.
        while (ui.MouseLeftDown() && !ui.PollInput(0)) {
        }
        continue;
      }
      if (opt.endOnForeignClick) return w;
      continue;
    }
    switch (ApplyEditKey(buf, w, opt, insert, fresh)) {
      case EditResult::Edited:
        continue;
      case EditResult::Refused:
        ui.Beep();
        continue;
      case EditResult::NotEditing:
        break;
    }
    if (opt.onlyEnterEsc && AsciiOf(w) != 13 && AsciiOf(w) != 27) continue;
    DrawField(ui, row, col, buf, opt);
    return w;
  }
}

std::string EditSingleField(Ui& ui, int row, int col, FieldBuffer buf, const FieldOptions& opt) {
  bool insert = false;
  {
    ScreenScope zones(ui);
    ui.AddMouseZone(row, col, 1, std::max(buf.Width(), 1), 0, kFieldClickScan);
    RunField(ui, row, col, buf, opt, insert);
  }
  ui.HideCursor();
  return buf.text;
}

}  // namespace stk::textui
