#pragma once
// VGA colour numbers are not ANSI's: VGA has blue at 1 and red at 4, cyan at
// 3 and brown at 6, where ANSI has red at 1, blue at 4, yellow at 3, cyan at 6.
#include <cstdint>

namespace stk::textui {

// The ANSI colour (0-7, or 8-15 for the bright ones) of a VGA colour 0-15.
constexpr int AnsiColourOf(int vga) {
  constexpr int kMap[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kMap[vga & 7] + (vga & 8);
}

// The parts of an attribute byte: bits 0-3 foreground, 4-6 background, 7 blink.
struct AttrParts {
  int foreground;  // VGA 0-15
  int background;  // VGA 0-7
  bool blink;
};
constexpr AttrParts SplitAttr(std::uint8_t attr) {
  return {attr & 0x0F, (attr >> 4) & 0x07, (attr & 0x80) != 0};
}

}  // namespace stk::textui
