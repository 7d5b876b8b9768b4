#include "substances/substance_list.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"
#include "substances/substance_search.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/line_editor.h"
#include "textui/zone_scope.h"
#include "textui/status_zones.h"

namespace stk {
namespace {

namespace key = textui::key;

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

void ShowSubstancePage(App& app, int first) {
  const auto& lines = app.substances.listLines;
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

int FindSubstance(const App& app, std::string pattern) {
  pattern = TrimRight(std::move(pattern));
  const auto& lines = app.substances.listLines;
  for (int i = 1; i <= kSubstanceCount && i < static_cast<int>(lines.size()); ++i) {
    // The name and synonym columns with the blanks between and after them.
    std::string columns = lines[i].size() > 5 ? lines[i].substr(5, 56) : std::string();
    if (columns.empty()) continue;  // even an empty pattern needs some text
    if (columns.find(pattern) != std::string::npos) return i;
  }
  return 0;
}

int SearchDialog(App& app) {
  auto& ui = app.ui;
  static const std::string prompt = " Suchen: ";
  static const std::string notFound = " Suchbegriff nicht gefunden!";
  textui::ZoneMark zones(ui);
  const textui::ScreenRectCopy frame = ui.SaveRect(24, 3, 1, 42);
  ui.WriteAt(24, 3, prompt, kListFrameTextColour);
  // Esc does not cancel: whatever ended the field, its text is searched.
  std::string pattern = textui::EditLine(ui, 24, 11, std::string(30, 'l'), "", kSearchFieldColour);
  const auto matches = SearchMatches(app, pattern);
  int found = matches.size() == 1 ? matches[0] : 0;
  if (matches.empty()) {
    ui.WriteAt(24, 11, notFound, kListFrameTextColour);
    ui.Sleep(1.5);
  }
  ui.RestoreRect(24, 3, frame);
  // Several records carry the statement: the user picks one of them.
  if (matches.size() > 1) found = PickMatch(app, matches, pattern);
  zones.Drop();
  return found;
}

std::optional<int> BrowseSubstances(App& app) {
  auto& ui = app.ui;
  // The status line's keys, then the scroll bar's.
  textui::ZoneMark zones(ui);
  textui::AddStatusLineZones(ui, 25, ListStatusText(app));
  const textui::ScrollBar bar = textui::CreateScrollBar(ui, kListFirstRow, 78, kListRows);
  textui::SetScrollBarMarker(ui, bar, 0);

  int topRecord = 1, cursorRow = kListFirstRow, previousRow = kListFirstRow;
  auto start = [&] {
    topRecord = 1;
    ShowSubstancePage(app, 1);
    cursorRow = previousRow = kListFirstRow;
    MoveHighlight(app, kListFirstRow, kListFirstRow);
  };
  start();
  for (;;) {
    WaitForKey(ui, zones.added());
    switch (ui.LastKey()) {
      case 0: {  // a click in the track
        int percent = ui.SliderValue();
        previousRow = cursorRow;
        topRecord = PercentToIndex(percent);
        ScrollListArea(app, ListScroll::Clear);
        ShowSubstancePage(app, topRecord);
        cursorRow = kListFirstRow;
        textui::SetScrollBarMarker(ui, bar, percent);
        break;
      }
      case key::Esc:
        zones.Drop();
        return std::nullopt;
      case key::Enter:
        zones.Drop();
        return topRecord + cursorRow - kListFirstRow;
      case key::Home:
        ScrollListArea(app, ListScroll::Clear);
        textui::SetScrollBarMarker(ui, bar, 1);
        start();
        continue;
      case key::Up:
        if (cursorRow > kListFirstRow) {
          previousRow = cursorRow;
          --cursorRow;
        } else if (topRecord > 1) {
          ScrollListArea(app, ListScroll::Down);
          --topRecord;
          ShowSubstancePage(app, topRecord);
          textui::SetScrollBarMarker(ui, bar, IndexToPercent(topRecord));
        }
        break;
      case key::PgUp:
        if (topRecord > 1) {
          ScrollListArea(app, ListScroll::Clear);
          topRecord = std::max(topRecord - kListRows, 1);
          ShowSubstancePage(app, topRecord);
          textui::SetScrollBarMarker(ui, bar, IndexToPercent(topRecord));
        }
        break;
      case key::End:
        if (kLastPageTop > topRecord) {
          ScrollListArea(app, ListScroll::Clear);
          topRecord = kLastPageTop;
          ShowSubstancePage(app, topRecord);
          textui::SetScrollBarMarker(ui, bar, 100);
        }
        break;
      case key::Down:
        if (cursorRow < kListLastRow && cursorRow + topRecord < kSubstanceCount + kListFirstRow) {
          previousRow = cursorRow;
          ++cursorRow;
        } else if (cursorRow == kListLastRow && kLastPageTop > topRecord) {
          ScrollListArea(app, ListScroll::Up);
          ++topRecord;
          ShowSubstancePage(app, topRecord);
          textui::SetScrollBarMarker(ui, bar, IndexToPercent(topRecord));
        }
        break;
      case key::PgDn:
        // No upper clamp: from 220 the last page holds record 239 alone.
        if (kLastPageTop > topRecord) {
          ScrollListArea(app, ListScroll::Clear);
          topRecord += kListRows;
          ShowSubstancePage(app, topRecord);
          cursorRow = kListFirstRow;
          textui::SetScrollBarMarker(ui, bar, IndexToPercent(topRecord));
        }
        break;
      case key::F1:
        // The viewer restores what it covered, its key legend on row 25 too.
        ShowHelp(app, "PSE_HELP.BCT", "Stoffliste");
        break;
      case key::F2: {
        const int found = SearchDialog(app);
        if (kLastPageTop > topRecord) {
          ScrollListArea(app, ListScroll::Clear);
          if (found != 0) topRecord = found;
          ShowSubstancePage(app, topRecord);
          cursorRow = kListFirstRow;
        }
        break;
      }
      default:
        ui.Beep();
        break;
    }
    MoveHighlight(app, cursorRow, previousRow);
  }
}

std::optional<int> SubstanceList(App& app) {
  auto& ui = app.ui;
  ui.OpenWindow(2, 1, 23, 80, kListColour, 2, 0);
  ui.ColourRect(3, 2, 21, 78, kListFrameTextColour);
  ui.WindowPrint(1, 2, ListHeader());
  ui.WindowPrint(2, 2, std::string(76, '\xC4'));
  ui.WriteStatusLine(25, ListStatusText(app), 0, 0);
  auto selection = BrowseSubstances(app);
  ui.CloseWindow();
  return selection;
}

}  // namespace stk
