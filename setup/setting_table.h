#pragma once
// The settings of GLOB_VAR.PSE as the setup program steps them; what each
// position is comes from the record's one description (app/settings_format.h).
#include "app/settings_format.h"

namespace stk::setup {

using stk::kSettingCount;
using stk::RangeOf;
using stk::SettingKind;
using stk::Storable;
using stk::ValueRange;
using SettingInfo = stk::SettingPosition;

// Position 1..23 in file order.
inline const SettingInfo& Setting(int position) { return SettingAt(position); }

// The value one step up (direction +1) or down (-1): colours and characters
// 0..255, frame style 0..9, shadow 0..2, help scheme 1..5, each wrapping
// around and passing over the codes no line can hold. A value outside its
// range counts as the nearest end, as in STOFFKIT (frame style 200 draws as 9).
int StepValue(SettingKind kind, int value, int direction);

}  // namespace stk::setup

namespace stk::setup::pos {
// Positions of the record that the preview and the list name.
inline constexpr int MenuWindow = 1, MenuTitle = 2, MenuItem = 3, HotKey = 4, SelectionBar = 5,
                     MenuFrame = 6, MenuShadow = 7, HelpScheme = 8, Card = 9, CardValue = 10,
                     Status = 11, StatusHighlight = 12, BackdropChar = 13, BackdropColour = 14,
                     Symbol = 15, Cursor = 16, Marked = 17, Metal = 18, NonMetal = 19,
                     SemiMetal = 20, Gas = 21, Solid = 22, Liquid = 23;
}  // namespace stk::setup::pos
