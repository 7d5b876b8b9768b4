#pragma once
// Brings the terminal from what it shows to what the program wants, with as
// few bytes as it can: only changed cells, a colour sent only when it differs
// from the one the terminal has, short hops instead of cursor addressing.
// The escape sequences come from the terminal's description (terminfo),
// handed in as functions so that the painter itself needs no curses.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "textui/backend.h"

namespace stk::textui {

struct PaintCell {
  std::uint8_t ch = ' ', attr = 0x07;
  bool operator==(const PaintCell&) const = default;
};
using PaintScreen = std::array<PaintCell, kRows * kCols>;

struct TerminalStrings {
  std::function<std::string(int row, int col)> moveTo;  // 0-based
  std::function<std::string(int cols)> forward;          // may be empty
  std::function<std::string(int colour)> foreground;     // empty without colours
  std::function<std::string(int colour)> background;
  std::string reset, bold, blink, reverse, hideCursor, showCursor, clear;
  bool sixteenColours = false;  // bright foregrounds as colours 8-15, else bold
  bool colours = false;
  bool lastCellScrolls = false;  // writing the bottom-right cell scrolls the screen
  // UTF-8 of each CP437 byte as this terminal should draw it.
  std::array<std::string, 256> glyphs;
};

class ScreenPainter {
 public:
  explicit ScreenPainter(TerminalStrings strings);

  // The bytes that make the terminal show `want` and the cursor; only the
  // cells that differ from the last call are sent, unless everything is
  // asked for (after the terminal was cleared or handed to someone else).
  std::string Update(const PaintScreen& want, bool cursorVisible, int cursorRow, int cursorCol,
                     bool everything, int terminalLines, int terminalCols);
  // The notice for a terminal smaller than the screen.
  std::string Notice(int terminalLines, int terminalCols);
  // The terminal's state is unknown (after a hand-over): everything is sent
  // next time, attributes and cursor included.
  void Forget();

 private:
  struct Sgr {
    int fg = -1, bg = -1;
    bool bold = false, blink = false, reverse = false;
    bool operator==(const Sgr&) const = default;
  };
  Sgr SgrOf(std::uint8_t attr) const;
  void SetSgr(std::string& out, const Sgr& want);
  void MoveTo(std::string& out, int row, int col);

  TerminalStrings s_;
  PaintScreen shown_{};
  bool shownValid_ = false;
  Sgr sgr_;
  bool sgrKnown_ = false;
  int row_ = -1, col_ = -1;  // the terminal's cursor, -1 unknown
  int cursorState_ = -1;     // 0 hidden, 1 shown, -1 unknown
};

}  // namespace stk::textui
