#pragma once
// The substance list: 239 lines in a scrolling window with a highlight bar,
// a scroll bar and a search over the name and synonym columns.
#include <optional>
#include <string>

#include "substances/substance_data.h"
#include "textui/scroll_bar.h"

namespace stk {

struct App;

// Screen rows of the list area and the attributes of the list.
inline constexpr int kListFirstRow = 5, kListLastRow = 23, kListRows = 19;
inline constexpr int kListTextCol = 3, kListBarWidth = 69;
inline constexpr std::uint8_t kListColour = 0x30, kListFrameTextColour = 0x3E,
                              kListBarColour = 0x74, kSearchFieldColour = 0x70;
// The first TopRecord of the last full page (records 221..239).
inline constexpr int kLastPageTop = kSubstanceCount - 18;

// One showing of the list: opens the window, runs BrowseSubstances and closes
// it again. The highlighted record 1..239 on Return, nothing on Esc.
std::optional<int> SubstanceList(App& app, const SubstanceData& data);

// The key loop of the list, with its seven mouse zones.
std::optional<int> BrowseSubstances(App& app, const SubstanceData& data);

// Writes the list lines from record `first` on rows 5..23, stopping after
// the last record; rows below it are not touched.
void ShowSubstancePage(App& app, const SubstanceData& data, int first);

// Rewrites the 69 cells of the previous row in the list colour, then those
// of the current row in the bar colour.
void MoveHighlight(App& app, int currentRow, int previousRow);

// Rows 5-23, columns 3-77: up or down one line, or cleared.
enum class ListScroll { Up, Down, Clear };
void ScrollListArea(App& app, ListScroll how);

int IndexToPercent(int record);
int PercentToIndex(int percent);

// The search in the bottom frame of the list: the record found, 0 for none.
// An H statement that several records carry lets the user pick one.
int SearchDialog(App& app, const SubstanceData& data);

// The first record (1..239) whose name and synonym columns hold the pattern
// (trailing blanks removed; case-sensitive); 0 when none does.
int FindSubstance(const SubstanceData& data, std::string pattern);

}  // namespace stk
