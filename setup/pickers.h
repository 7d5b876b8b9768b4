#pragma once
// The pickers Enter opens for a setting: a 16x16 grid of the colours
// (background by foreground) or of the 256 characters, and a list with drawn
// samples for frame styles, shadows and help schemes. Every value the cursor
// stands on is handed to `shown` at once, so the preview follows it. Codes
// 13 and 26 cannot be chosen: the cursor passes over them.
#include <functional>
#include <optional>

#include "setup/setting_table.h"
#include "textui/ui.h"

namespace stk::setup {

namespace picker {
// The grid: a window over the list, cells two columns wide.
inline constexpr int kTop = 3, kLeft = 2, kHeight = 20, kWidth = 36;
inline constexpr int kGridRow = kTop + 2, kGridCol = kLeft + 2;
inline constexpr int kInfoRow = kTop + kHeight - 2;
// The list of samples.
inline constexpr int kListTop = 5, kListLeft = 4;
}  // namespace picker

using ValueShown = std::function<void(int value)>;

// Returns the value chosen with Enter or a click, nothing after Esc.
std::optional<int> PickValue(textui::Ui& ui, SettingKind kind, int value, std::uint8_t charColour,
                             const ValueShown& shown);

}  // namespace stk::setup
