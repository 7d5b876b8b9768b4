#pragma once
// The 23 settings of GLOB_VAR.PSE as the setup program lists them: what kind
// of value each one is, its German name and the heading it stands under.
#include <array>
#include <string>

namespace stk::setup {

inline constexpr int kSettingCount = 23;

enum class SettingKind { Colour, Char, Frame, Shadow, Scheme };

struct SettingInfo {
  SettingKind kind;
  const char* heading;  // UTF-8; the heading above the first setting of a group
  const char* name;     // UTF-8
};

// Position 1..23 in file order.
const SettingInfo& Setting(int position);

// Codes that a line of the file cannot hold (CR ends it, Ctrl-Z ends the file).
constexpr bool Storable(int code) { return code != 13 && code != 26; }

// The value one step up (direction +1) or down (-1): colours and characters
// 0..255, frame style 0..9, shadow 0..2, help scheme 1..5, each wrapping
// around and passing over the codes no line can hold. A value outside its
// range counts as the nearest end, as in STOFFKIT (frame style 200 draws as 9).
int StepValue(SettingKind kind, int value, int direction);

// The range of values a kind may be chosen from.
struct ValueRange {
  int low, high;
};
ValueRange RangeOf(SettingKind kind);

}  // namespace stk::setup

namespace stk::setup::pos {
// Positions of the record that the preview and the list name.
inline constexpr int MenuWindow = 1, MenuTitle = 2, MenuItem = 3, HotKey = 4, SelectionBar = 5,
                     MenuFrame = 6, MenuShadow = 7, HelpScheme = 8, Card = 9, CardValue = 10,
                     Status = 11, StatusHighlight = 12, BackdropChar = 13, BackdropColour = 14,
                     Symbol = 15, Cursor = 16, Marked = 17, Metal = 18, NonMetal = 19,
                     SemiMetal = 20, Gas = 21, Solid = 22, Liquid = 23;
}  // namespace stk::setup::pos
