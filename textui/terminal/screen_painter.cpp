#include "textui/terminal/screen_painter.h"

#include <algorithm>

#include "core/cp437.h"
#include "textui/terminal/vga_colours.h"

namespace stk::textui {

ScreenPainter::ScreenPainter(TerminalStrings strings) : s_(std::move(strings)) {
  for (int b = 0; b < 256; ++b)
    if (s_.glyphs[b].empty()) AppendUtf8(s_.glyphs[b], Cp437ToUnicode(static_cast<unsigned char>(b)));
}

void ScreenPainter::Forget() {
  shownValid_ = false;
  sgrKnown_ = false;
  row_ = col_ = -1;
  cursorState_ = -1;
}

ScreenPainter::Sgr ScreenPainter::SgrOf(std::uint8_t attr) const {
  AttrParts parts = SplitAttr(attr);
  Sgr sgr;
  sgr.blink = parts.blink;
  if (s_.colours) {
    sgr.fg = AnsiColourOf(s_.sixteenColours ? parts.foreground : parts.foreground & 7);
    sgr.bg = AnsiColourOf(parts.background);
    sgr.bold = !s_.sixteenColours && (parts.foreground & 8);
  } else {
    // Without colours: bright is bold, a dark text on a light ground reverse.
    sgr.bold = parts.foreground & 8;
    sgr.reverse = parts.background == 7 || (parts.background != 0 && (parts.foreground & 7) == 0);
  }
  return sgr;
}

void ScreenPainter::SetSgr(std::string& out, const Sgr& want) {
  if (sgrKnown_ && sgr_ == want) return;
  bool turnOff = (sgr_.bold && !want.bold) || (sgr_.blink && !want.blink) || (sgr_.reverse && !want.reverse);
  if (!sgrKnown_ || turnOff) {
    out += s_.reset;
    sgr_ = Sgr{};
    sgrKnown_ = true;
  }
  if (want.bold && !sgr_.bold) out += s_.bold;
  if (want.blink && !sgr_.blink) out += s_.blink;
  if (want.reverse && !sgr_.reverse) out += s_.reverse;
  if (want.fg >= 0 && want.fg != sgr_.fg && s_.foreground) out += s_.foreground(want.fg);
  if (want.bg >= 0 && want.bg != sgr_.bg && s_.background) out += s_.background(want.bg);
  sgr_ = want;
}

void ScreenPainter::MoveTo(std::string& out, int row, int col) {
  if (row_ == row && col_ == col) return;
  out += s_.moveTo(row, col);
  row_ = row;
  col_ = col;
}

std::string ScreenPainter::Update(const PaintScreen& want, bool cursorVisible, int cursorRow, int cursorCol,
                                  bool everything, int terminalLines, int terminalCols) {
  std::string out;
  if (everything || !shownValid_) {
    // A cleared terminal shows its own colours; every cell is sent again.
    out += s_.reset;
    sgr_ = Sgr{};
    sgrKnown_ = true;
    out += s_.clear;
    row_ = col_ = -1;
    shownValid_ = false;
  }
  bool exact = terminalLines == kRows && terminalCols == kCols;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kCols; ++c) {
      int i = r * kCols + c;
      if (shownValid_ && want[i] == shown_[i]) continue;
      shown_[i] = want[i];
      if (s_.lastCellScrolls && exact && r == kRows - 1 && c == kCols - 1) continue;
      Sgr sgr = SgrOf(want[i].attr);
      if (row_ == r && col_ >= 0 && col_ < c) {
        // A short hop: either cuf or the unchanged cells written again, when
        // they need no other colour.
        std::string again;
        bool sameColours = true;
        for (int k = col_; k < c && sameColours; ++k) {
          sameColours = SgrOf(want[r * kCols + k].attr) == sgr_ && sgrKnown_;
          again += s_.glyphs[want[r * kCols + k].ch];
        }
        std::string hop = s_.forward ? s_.forward(c - col_) : s_.moveTo(r, c);
        if (sameColours && again.size() <= hop.size()) {
          out += again;
        } else {
          out += hop;
        }
        col_ = c;
      } else {
        MoveTo(out, r, c);
      }
      SetSgr(out, sgr);
      out += s_.glyphs[want[i].ch];
      col_ = c + 1;
      // At the right margin the cursor waits to wrap: its place is unknown.
      if (col_ >= terminalCols) row_ = col_ = -1;
    }
  }
  shownValid_ = true;
  if (cursorVisible) {
    if (cursorState_ != 1) out += s_.showCursor;
    cursorState_ = 1;
    MoveTo(out, std::clamp(cursorRow, 1, kRows) - 1, std::clamp(cursorCol, 1, kCols) - 1);
  } else if (cursorState_ != 0) {
    out += s_.hideCursor;
    cursorState_ = 0;
  }
  return out;
}

std::string ScreenPainter::Notice(int terminalLines, int terminalCols) {
  std::string out = s_.reset + s_.clear;
  if (cursorState_ != 0) out += s_.hideCursor;
  cursorState_ = 0;
  const std::string lines[] = {
      "Das Fenster ist zu klein:",
      "STOFFKIT braucht 80 x 25 Zeichen,",
      "jetzt sind es " + std::to_string(terminalCols) + " x " + std::to_string(terminalLines) + ".",
      "Bitte vergr\xc3\xb6\xc3\x9f" "ern.",
  };
  for (int r = 0; r < 4 && r < terminalLines; ++r) {
    out += s_.moveTo(r, 0);
    // Cut to the width, counting characters, not bytes.
    int n = 0;
    for (std::size_t k = 0; k < lines[r].size(); ++k) {
      auto b = static_cast<unsigned char>(lines[r][k]);
      if ((b & 0xC0) != 0x80 && ++n > terminalCols) break;
      out += lines[r][k];
    }
  }
  sgr_ = Sgr{};
  sgrKnown_ = true;
  row_ = col_ = -1;
  shownValid_ = false;
  return out;
}

}  // namespace stk::textui
