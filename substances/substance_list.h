#pragma once
// The substance list: 239 lines in a scrolling window with a highlight bar,
// a scroll bar and a search over the name and synonym columns.
#include <string>

#include "app/app.h"
#include "textui/scroll_bar.h"

namespace stk {

// Screen rows of the list area and the attributes of the list.
inline constexpr int kListFirstRow = 5, kListLastRow = 23, kListRows = 19;
inline constexpr int kListTextCol = 3, kListBarWidth = 69;
inline constexpr std::uint8_t kListColour = 0x30, kListFrameTextColour = 0x3E,
                              kListBarColour = 0x74, kSearchFieldColour = 0x70;
// The first TopRecord of the last full page (records 221..239).
inline constexpr int kLastPageTop = kSubstanceCount - 18;

// One showing of the list: opens the window, runs BrowseSubstances and closes
// it again. On Return, selection is the highlighted record 1..239; on Esc it
// is left as it was.
void SubstanceList(App& app, int& selection);

// The key loop of the list, with its seven mouse zones.
void BrowseSubstances(App& app, int& selection);

// Writes the list lines from record `first` on rows 5..23, stopping after
// the last record; rows below it are not touched.
void ShowSubstancePage(App& app, int first);

// Rewrites the 69 cells of the previous row in the list colour, then those
// of the current row in the bar colour.
void MoveHighlight(App& app, int currentRow, int previousRow);

// Rows 5-23, columns 3-77: 0 scrolls up one line, 1 down one line, 2 clears.
void ScrollListArea(App& app, int mode);

int IndexToPercent(int record);
int PercentToIndex(int percent);

// The search in the bottom frame of the list; found is 0 when nothing matched.
void SearchDialog(App& app, int& found);

// The first record (1..239) whose name and synonym columns hold the pattern
// (trailing blanks removed; case-sensitive); 0 when none does.
void FindSubstance(const App& app, std::string pattern, int& found);

}  // namespace stk
