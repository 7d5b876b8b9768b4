#pragma once
// A text drawing of one 80x25 screen page with its colour map
// (data/elements/page_*.txt):
//
//   [colours]           one line per key: the key character, then the
//   g 30h  comment      attribute; the key may be a blank
//   [text]              25 lines of at most 80 characters, UTF-8 (shorter
//   ...                 lines are filled with blanks)
//   [attributes]        25 lines of keys, one per screen cell (shorter lines
//   ...                 are filled with the blank key)
//
// Lines starting with "#" before [text] are comments.
#include <array>
#include <cstdint>
#include <string>

#include "textui/backend.h"

namespace stk::datagen {

inline constexpr int kRows = textui::kRows;
inline constexpr int kColumns = textui::kCols;

struct PageCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
};

using Page = std::array<PageCell, kRows * kColumns>;

inline PageCell& At(Page& page, int row, int column) { return page[(row - 1) * kColumns + (column - 1)]; }
inline const PageCell& At(const Page& page, int row, int column) {
  return page[(row - 1) * kColumns + (column - 1)];
}

// Throws SourceError on a fault (unknown key, too long line, missing section).
Page ReadPageSource(const std::string& path);

// The page as it lies in video memory: 4000 bytes of character and attribute.
std::string PageBytes(const Page& page);

}  // namespace stk::datagen
