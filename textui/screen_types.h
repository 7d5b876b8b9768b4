#pragma once
// Plain value types of the screen layer.
#include <cstdint>
#include <string>
#include <vector>

namespace stk::textui {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell&) const = default;
};

// A saved rectangle of the screen; it can be written back anywhere.
struct ScreenRectCopy {
  int height = 0;
  int width = 0;
  std::vector<Cell> cells;  // reading order
  bool operator==(const ScreenRectCopy&) const = default;
};

// A rectangle that turns a left click into a keystroke; ascii and scan both 0
// make it a slider zone.
struct MouseZone {
  int row = 1, col = 1, height = 1, width = 1;
  std::uint8_t ascii = 0, scan = 0;
  bool Contains(int r, int c) const {
    return r >= row && r < row + height && c >= col && c < col + width;
  }
  bool IsSlider() const { return ascii == 0 && scan == 0; }
};

struct TextWindow {
  int top = 1, left = 1, height = 3, width = 3;
  std::uint8_t colour = 0x07;
  int frameStyle = 1;
  int shadow = 0;
  int savedRow = 1, savedCol = 1;  // where the saved rectangle goes back
  ScreenRectCopy saved;
};

}  // namespace stk::textui
