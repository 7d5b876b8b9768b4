#include "textui/field_edit.h"

#include <algorithm>

#include "textui/key_wait.h"

namespace stk::textui {
namespace {

int Ascii(KeyWord w) { return w & 0xFF; }
int Scan(KeyWord w) { return w >> 8; }

// A cursor or editing key: character code 0 (or E0h from the grey keys) and
// the scan code.
bool IsSpecial(KeyWord w, int scan) {
  return (Ascii(w) == 0 || Ascii(w) == 0xE0) && Scan(w) == scan;
}

bool IsPrintable(KeyWord w) {
  int a = Ascii(w);
  if (a < 32 || a == 127) return false;
  return !(a == 0xE0 && Scan(w) != 0);  // E0h with a scan code is a grey key
}

void ApplyMask(FieldBuffer& buf) {
  for (std::size_t i = 0; i < buf.text.size(); ++i)
    buf.text[i] = static_cast<char>(MaskChar(buf.mask[i], static_cast<unsigned char>(buf.text[i])));
}

int EndOfText(const FieldBuffer& buf, char fill) {
  auto last = buf.text.find_last_not_of(fill);
  return last == std::string::npos ? 0 : static_cast<int>(last) + 1;
}

bool IsFieldClick(KeyWord w) { return Ascii(w) == 0 && Scan(w) == kFieldClickScan; }

}  // namespace

unsigned char MaskChar(char maskLetter, unsigned char c) {
  if (maskLetter != 'L') return c;
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  switch (c) {  // code page 437 small letters with a capital
    case 0x84: return 0x8E;  // ä
    case 0x94: return 0x99;  // ö
    case 0x81: return 0x9A;  // ü
    case 0x82: return 0x90;  // é
    case 0x86: return 0x8F;  // å
    case 0x87: return 0x80;  // ç
    case 0x91: return 0x92;  // æ
    case 0xA4: return 0xA5;  // ñ
    default: return c;
  }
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
    char c = static_cast<char>(Ascii(w));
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
  if (Ascii(w) == 8) {  // Backspace
    if (buf.pos > 0) {
      buf.text.erase(buf.pos - 1, 1);
      buf.text.push_back(opt.fill);
      --buf.pos;
    }
    return edited();
  }
  if (IsSpecial(w, key::Del)) {
    if (buf.pos < width) {
      buf.text.erase(buf.pos, 1);
      buf.text.push_back(opt.fill);
    }
    return edited();
  }
  if (IsSpecial(w, key::Ins)) {
    insert = !insert;
    fresh = false;
    return EditResult::Edited;
  }
  if (IsSpecial(w, key::Left)) {
    buf.pos = std::max(buf.pos - 1, 0);
  } else if (IsSpecial(w, key::Right)) {
    buf.pos = std::min(buf.pos + 1, width);
  } else if (IsSpecial(w, key::Home)) {
    buf.pos = 0;
  } else if (IsSpecial(w, key::End)) {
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
    if (opt.onlyEnterEsc && Ascii(w) != 13 && Ascii(w) != 27) continue;
    DrawField(ui, row, col, buf, opt);
    return w;
  }
}

std::string EditSingleField(Ui& ui, int row, int col, FieldBuffer buf, const FieldOptions& opt) {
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
