#include "substances/substance_search.h"

#include <algorithm>
#include <cctype>

#include "core/cp437.h"
#include "core/fields.h"
#include "safety/ghs_format.h"
#include "substances/substance_list.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/status_zones.h"
#include "textui/screen_scope.h"

namespace stk {
namespace {

namespace key = textui::key;

// "h350i" and "euh066" as the codes are written: capitals before the
// digits, the forms' letters as they are.
std::string HazardCode(std::string text) {
  for (auto& c : text) {
    if (std::isdigit(static_cast<unsigned char>(c))) break;
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  if (text.rfind('P', 0) == 0 || !safety::IsStatementCode(text)) return {};
  return text;
}

bool LooksLikeCas(const std::string& text) {
  const auto first = text.find('-'), second = text.rfind('-');
  return first != std::string::npos && first != second &&
         text.find_first_not_of("0123456789-") == std::string::npos;
}

}  // namespace

std::string CasOfRecord(const App& app, int record) {
  const auto& table = app.substances.table;
  if (record < 1 || record >= static_cast<int>(table.size())) return {};
  std::string line = table[record];
  if (std::count(line.begin(), line.end(), '#') < substance_field::kCas) return {};
  return Trim(ExtractField(line, substance_field::kCas));
}

std::vector<int> SearchMatches(const App& app, const std::string& pattern) {
  const std::string text = Trim(pattern);
  if (auto code = HazardCode(text); !code.empty()) {
    auto records = app.substances.ghs.WithHazard(code);
    if (!records.empty()) return records;
  }
  if (int found = FindSubstance(app, pattern); found != 0) return {found};
  // A solid and its solution share their CAS number: both are found.
  std::vector<int> records;
  if (LooksLikeCas(text))
    for (int i = 1; i <= kSubstanceCount && i < static_cast<int>(app.substances.table.size()); ++i)
      if (CasOfRecord(app, i) == text) records.push_back(i);
  return records;
}

int PickMatch(App& app, const std::vector<int>& records, const std::string& pattern) {
  auto& ui = app.ui;
  constexpr int kTop = 5, kLeft = 10, kWidth = 62, kMaxRows = 15;
  const int count = static_cast<int>(records.size());
  const int rows = std::min(count, kMaxRows);
  const auto& lines = app.substances.listLines;
  auto text = [&](int i) {
    const int r = records[i];
    std::string line = r < static_cast<int>(lines.size()) ? lines[r].substr(0, std::min<std::size_t>(lines[r].size(), 56)) : "";
    line.resize(kWidth - 4, ' ');
    return line;
  };
  textui::ScreenScope screen(ui, {kTop, kLeft, rows + 2, kWidth, kListColour, 2, 2});
  const std::string title = " " + std::to_string(count) + (count == 1 ? " Stoff mit " : " Stoffe mit ") +
                            Trim(pattern) + " ";
  ui.WindowTitle(1, title, kListFrameTextColour);
  textui::AddStatusLineZones(ui, 25, Cp437(" ^Esc^-Zurück │ ^<┘^-Wählen │"));
  screen.Keep(25, 1, 1, 80);
  ui.WriteStatusLine(25, Cp437(" ^Esc^-Zurück │ ^<┘^-Wählen │"), 0, 0);
  int top = 0, cursor = 0;
  int chosen = 0;
  for (;;) {
    for (int i = 0; i < rows; ++i)
      ui.WriteAt(kTop + 1 + i, kLeft + 2, text(top + i), top + i == cursor ? kListBarColour : kListColour);
    const int pressed = textui::WaitForKey(ui, screen.added());
    if (pressed == key::Esc) break;
    if (pressed == key::Enter) {
      chosen = records[cursor];
      break;
    }
    switch (pressed) {
      case key::Up: cursor = std::max(cursor - 1, 0); break;
      case key::Down: cursor = std::min(cursor + 1, count - 1); break;
      case key::PgUp: cursor = std::max(cursor - rows, 0); break;
      case key::PgDn: cursor = std::min(cursor + rows, count - 1); break;
      case key::Home: cursor = 0; break;
      case key::End: cursor = count - 1; break;
      default: ui.Beep(); break;
    }
    top = std::clamp(top, cursor - rows + 1, cursor);
  }
  return chosen;
}

}  // namespace stk
