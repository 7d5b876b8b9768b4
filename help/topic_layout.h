#pragma once
// How one stored help line turns into screen cells: "~" switches between the
// normal and the highlight colour and takes one blank cell, a tab goes on at
// the next multiple of 8 columns (the blank cells around links not counted),
// a link is a blank, its text in the link colour and a blank.
#include <cstdint>
#include <string_view>
#include <vector>

namespace stk::help {

enum class CellKind : std::uint8_t { Normal, Highlight, Link };

struct LaidCell {
  std::uint8_t ch = ' ';
  CellKind kind = CellKind::Normal;
  int link = -1;  // index into LaidLine::links for the cells of a link text
};

struct LaidLink {
  int col = 0;     // first cell of the link text, 0-based in the text area
  int length = 0;  // cells of the link text
  int target = 0;  // entry number
};

struct LaidLine {
  std::vector<LaidCell> cells;  // exactly width cells
  std::vector<LaidLink> links;  // the links whose text starts inside the width
};

// Lays out the line data in `width` cells; what does not fit is cut, a link
// or tab cut short by the end of the data ends the line.
LaidLine LayoutLine(std::string_view data, int width);

}  // namespace stk::help
