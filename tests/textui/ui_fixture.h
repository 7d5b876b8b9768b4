#pragma once
// A screen on the headless backend, with helpers to read it back.
#include <gtest/gtest.h>

#include <string>

#include "core/cp437.h"
#include "textui/headless.h"
#include "textui/ui.h"

namespace stk::textui {

// A screen of its own, for tests that need a fresh one per case.
struct Screen {
  HeadlessBackend backend;
  Ui ui{backend};
};

class UiTest : public ::testing::Test {
 protected:
  HeadlessBackend input;
  Ui ui{input};

  std::string Row(int row) const { return ui.ReadChars(row, 1, 80); }
  std::string Chars(int row, int col, int count) const { return ui.ReadChars(row, col, count); }
  std::uint8_t Attr(int row, int col) const { return ui.CellAt(row, col).attr; }
  std::uint8_t Ch(int row, int col) const { return ui.CellAt(row, col).ch; }
  // Fills the screen with a pattern so that restored cells can be checked.
  void Pattern() {
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c)
        ui.WriteAt(r, c, std::string(1, static_cast<char>('A' + (r * 7 + c) % 26)),
                   static_cast<std::uint8_t>((r + c) % 0x7F + 1));
  }
};

}  // namespace stk::textui
