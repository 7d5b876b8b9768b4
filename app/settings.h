#pragma once
// The look of the program, read from the first line of GLOB_VAR.PSE: every
// setting is the code of one character of a 23-character record.
#include <array>
#include <cstdint>
#include <string>

namespace stk {

struct Settings {
  std::string record;  // exactly 23 characters, blank-filled
  // MenuOutfit: window, title, item, hot key, selection bar, frame style, shadow.
  std::array<std::uint8_t, 7> menuOutfit{};
  int helpSchemeNumber = 1;
  // ScreenColours
  std::uint8_t cardColour = 0, cardValueColour = 0, statusColour = 0, statusHighlightColour = 0,
               backdropChar = 0, backdropColour = 0;
  // TableColours
  std::uint8_t symbolColour = 0, cursorColour = 0, markedElementColour = 0, metalColour = 0,
               nonMetalColour = 0, semiMetalColour = 0, gasColour = 0, solidColour = 0,
               liquidColour = 0;
};

}  // namespace stk
