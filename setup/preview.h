#pragma once
// The live preview beside the list: STOFFKIT's screens in small, drawn in
// the values of a record, on the backdrop the record chooses.
#include <string>

#include "textui/ui.h"

namespace stk::setup {

// Where the preview's parts stand (1-based screen rows and columns).
namespace preview {
inline constexpr int kTop = 2, kBottom = 23, kLeft = 41, kRight = 80;
// A piece of the table: eight symbol cells of 4 columns on row kTableRow;
// the cursor stands on cell 2, cell 7 is a marked element.
inline constexpr int kTableRow = 3, kTableCol = 43, kCellWidth = 4, kCursorCell = 2,
                     kMarkedCell = 7;
// The six view colours in record order, cells 4 wide with one column between.
inline constexpr int kViewRow = 6, kViewCol = 43;
// A menu of three items with the bar on the second, and a card.
inline constexpr int kMenuTop = 9, kMenuLeft = 43, kMenuWidth = 16, kMenuHeight = 5;
inline constexpr int kCardTop = 9, kCardLeft = 62, kCardWidth = 17, kCardHeight = 5;
inline constexpr int kStatusRow = 16;
// The help viewer: frame, title field, rule, two text rows, frame.
inline constexpr int kHelpTop = 18, kHelpLeft = 43, kHelpWidth = 36, kHelpHeight = 6;
}  // namespace preview

// Draws the whole preview of a 23-byte record.
void DrawPreview(textui::Ui& ui, const std::string& record);

}  // namespace stk::setup
