#pragma once
// Expected screens as rows of text: a rectangle of the screen read back as
// UTF-8 rows, compared whole, with the few cells whose colour matters named
// beside them.
#include <string>
#include <vector>

#include "core/cp437.h"
#include "textui/ui.h"

namespace stk::test {

// Rows first..last of the active page, count characters from col on.
inline std::vector<std::string> ScreenRows(const textui::Ui& ui, int first, int last, int col = 1, int count = 80) {
  std::vector<std::string> rows;
  for (int r = first; r <= last; ++r) rows.push_back(Utf8FromCp437(ui.ReadChars(r, col, count)));
  return rows;
}

// A UTF-8 row filled with blanks to width characters.
inline std::string PadRow(std::string utf8, std::size_t width) {
  std::size_t chars = 0;
  for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
  return utf8 + std::string(width > chars ? width - chars : 0, ' ');
}

}  // namespace stk::test
