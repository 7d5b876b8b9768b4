#include "substances/substance_list.h"

#include <algorithm>

#include "app/app.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "substances/substance_search.h"
#include "textui/key_row.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/list_model.h"
#include "textui/screen_scope.h"
#include "textui/search_line.h"

namespace stk {
namespace {

namespace key = textui::key;
using Habits = textui::ListHabits;

// The page moves under the bar and may run short at the end; the marker
// goes where the keys put it; letters act as the keys of their codes.
constexpr Habits kListHabits{.pages = Habits::Pages::UnderBar,
                             .track = Habits::Track::OfCount,
                             .search = Habits::Search::PageBeforeLast,
                             .shortPages = true};

const std::string& ListStatusText(const App& app) {
  static const std::string fallback = Cp437(" ^F1^-Hilfe │ ^F2^-Suchen  │ ^Esc^-Exit │ ^<┘^-Wählen │");
  const auto& texts = app.texts.statusText;
  return texts.size() > 3 && !texts[3].empty() ? texts[3] : fallback;
}

const std::string& ListHeader() {
  static const std::string header =
      std::string("Nr.  Stoffbezeichnung                ") + " Synonym                Gef.Bez. alt";
  return header;
}

}  // namespace

int IndexToPercent(int record) { return static_cast<int>(100.0 * record / kSubstanceCount); }

int PercentToIndex(int percent) {
  int index = percent * kSubstanceCount / 100;
  return index == 0 ? 1 : index;
}

void ShowSubstancePage(App& app, const SubstanceData& data, int first) {
  const auto& lines = data.listLines;
  int record = first;
  for (int row = kListFirstRow; row <= kListLastRow; ++row) {
    if (record > kSubstanceCount || record >= static_cast<int>(lines.size())) break;
    app.ui.WriteAt(row, kListTextCol, lines[record], kListColour);
    ++record;
  }
}

void MoveHighlight(App& app, int currentRow, int previousRow) {
  auto& ui = app.ui;
  ui.WriteAt(previousRow, kListTextCol, ui.ReadChars(previousRow, kListTextCol, kListBarWidth),
             kListColour);
  ui.WriteAt(currentRow, kListTextCol, ui.ReadChars(currentRow, kListTextCol, kListBarWidth),
             kListBarColour);
}

void ScrollListArea(App& app, ListScroll how) {
  // The scroll bar in column 78 stays as it is.
  constexpr int width = 77 - kListTextCol + 1;
  auto& ui = app.ui;
  switch (how) {
    case ListScroll::Up: ui.ScrollRectUp(kListFirstRow, kListTextCol, kListRows, width, kListColour); break;
    case ListScroll::Down: ui.ScrollRectDown(kListFirstRow, kListTextCol, kListRows, width, kListColour); break;
    case ListScroll::Clear: ui.ClearRect(kListFirstRow, kListTextCol, kListRows, width, kListColour); break;
  }
}

int FindSubstance(const SubstanceData& data, std::string pattern) {
  pattern = TrimRight(std::move(pattern));
  const auto& lines = data.listLines;
  for (int i = 1; i <= kSubstanceCount && i < static_cast<int>(lines.size()); ++i) {
    // The name and synonym columns with the blanks between and after them.
    std::string columns = lines[i].size() > 5 ? lines[i].substr(5, 56) : std::string();
    if (columns.empty()) continue;  // even an empty pattern needs some text
    if (columns.find(pattern) != std::string::npos) return i;
  }
  return 0;
}

int SearchDialog(App& app, const SubstanceData& data) {
  std::vector<int> matches;
  std::string text;
  textui::SearchLine(app.ui, 24, 3, kListFrameTextColour, [&](const std::string& pattern) {
    text = pattern;
    matches = SearchMatches(data, pattern);
    return !matches.empty();
  });
  if (matches.size() == 1) return matches[0];
  // Several records carry the statement: the user picks one of them.
  return matches.empty() ? 0 : PickMatch(app, data, matches, text);
}

namespace {

// The list area as the keys have always redrawn it: Up and Down scroll a
// line in, other moves of the page clear it first, and so do Home, a track
// click and a search before the last page when the page stays. Then the bar
// and the marker where the view has them.
void ShowView(App& app, const SubstanceData& data, const textui::ScrollBar& bar, int code, const textui::ListView& before,
              const textui::ListView& view) {
  const bool moved = view.top != before.top;
  bool redraw = true;
  if (moved && code == key::Up) ScrollListArea(app, ListScroll::Down);
  else if (moved && code == key::Down) ScrollListArea(app, ListScroll::Up);
  else if (moved || code == key::Home || code == 0 || (code == key::F2 && before.top < before.LastTop()))
    ScrollListArea(app, ListScroll::Clear);
  else redraw = false;
  if (redraw) ShowSubstancePage(app, data, view.top + 1);
  MoveHighlight(app, kListFirstRow + view.BarRow(), kListFirstRow + before.BarRow());
  if (view.thumb != before.thumb) textui::SetScrollBarMarker(app.ui, bar, view.thumb);
}

}  // namespace

std::optional<int> BrowseSubstances(App& app, const SubstanceData& data) {
  auto& ui = app.ui;
  // The status line's keys, then the scroll bar's.
  textui::ScreenScope zones(ui);
  const textui::KeyRow keys(ui, ListStatusText(app), {0, 0});
  const textui::ScrollBar bar = textui::CreateScrollBar(ui, kListFirstRow, 78, kListRows);
  textui::SetScrollBarMarker(ui, bar, 0);
  textui::ListView view{kSubstanceCount, kListRows, 0, 0, 0};
  ShowSubstancePage(app, data, 1);
  MoveHighlight(app, kListFirstRow, kListFirstRow);
  for (;;) {
    const int pressed = textui::WaitForKey(ui, zones.added());
    auto next = textui::ListStep(view, {ui.LastKeyWord(), ui.SliderValue()}, kListHabits);
    if (!next) {
      switch (pressed) {
        case key::Esc: return std::nullopt;
        case key::Enter: return view.cursor + 1;
        case key::F1:
          // The viewer restores what it covered, its key legend on row 25 too.
          ShowHelp(app, "PSE_HELP.BCT", "Stoffliste");
          break;
        case key::F2: next = textui::ShowFound(view, SearchDialog(app, data) - 1, kListHabits); break;
        default: ui.Beep(); break;
      }
    }
    if (next) {
      ShowView(app, data, bar, pressed, view, *next);
      view = *next;
    }
  }
}

std::optional<int> SubstanceList(App& app, const SubstanceData& data) {
  auto& ui = app.ui;
  textui::ScreenScope window(ui, {2, 1, 23, 80, kListColour, 2, 0});
  ui.ColourRect(3, 2, 21, 78, kListFrameTextColour);
  ui.WindowPrint(1, 2, ListHeader());
  ui.WindowPrint(2, 2, std::string(76, '\xC4'));
  return BrowseSubstances(app, data);
}

}  // namespace stk
