#include "help/help_schemes.h"

#include <algorithm>

namespace stk::help {

HelpOutfit HelpScheme(int number) {
  // Frame, window, rule, shadow, then highlight, normal, link, selected link, title.
  static constexpr std::uint8_t kSchemes[5][9] = {
      {2, 0x31, 0xC4, 2, 0x3F, 0x30, 0x34, 0x7F, 0x31},
      {2, 0x70, 0xC4, 2, 0x7F, 0x70, 0x74, 0x0F, 0x71},
      {2, 0x17, 0xC4, 2, 0x1E, 0x17, 0x1B, 0xF0, 0x1F},
      {2, 0x80, 0xC4, 2, 0x8F, 0x80, 0x8C, 0x0F, 0x8B},
      {2, 0x07, 0xC4, 2, 0x0E, 0x07, 0x07, 0x70, 0x0F},
  };
  const auto& s = kSchemes[(number >= 1 && number <= 5) ? number - 1 : 0];
  HelpOutfit o;
  o.frameStyle = s[0];
  o.windowColour = s[1];
  o.ruleChar = s[2];
  o.shadow = s[3];
  for (int i = 0; i < 5; ++i) o.colours[i] = s[4 + i];
  return o;
}

HelpLook HelpLookFor(int schemeNumber) {
  HelpLook look{HelpScheme(std::clamp(schemeNumber, 1, 5)), {3, 21}};
  look.outfit.shadow = 0;
  return look;
}

}  // namespace stk::help
