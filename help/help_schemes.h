#pragma once
// The five colour schemes of the help viewer. HelpOutfit::colours holds, in
// this order: highlight, normal text, link, selected link, title field.
#include <cstdint>

namespace stk::help {

// The help viewer's look: frame style, window colour, rule character, shadow
// and five text colours (highlight, normal, link, selected link, title).
struct HelpOutfit {
  std::uint8_t frameStyle = 2, windowColour = 0x31, ruleChar = 0xC4, shadow = 2;
  std::uint8_t colours[5] = {0x3F, 0x30, 0x34, 0x7F, 0x31};
};

// The rows the viewer's window takes.
struct HelpArea {
  int top = 3;
  int height = 21;
};

struct HelpLook {
  HelpOutfit outfit;
  HelpArea area;
};

// Scheme 1..5; any other number gives scheme 1.
HelpOutfit HelpScheme(int number);

// What a help-scheme setting makes of the viewer: the scheme (a number
// outside 1..5 takes the nearest) without a shadow, in rows 3 to 23.
HelpLook HelpLookFor(int schemeNumber);

}  // namespace stk::help
