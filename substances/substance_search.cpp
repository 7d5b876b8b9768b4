#include "substances/substance_search.h"

#include <algorithm>
#include <cctype>

#include "app/app.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "safety/ghs_format.h"
#include "substances/substance_list.h"
#include "textui/key_row.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/list_model.h"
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

// A found record in the picker: its number, name and synonym.
std::string PickLine(const SubstanceData& data, int record, std::size_t width) {
  const auto& lines = data.listLines;
  std::string line = record < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(record)].substr(0, 56) : "";
  line.resize(width, ' ');
  return line;
}

}  // namespace

std::string CasOfRecord(const SubstanceData& data, int record) {
  const auto& table = data.table;
  if (record < 1 || record >= static_cast<int>(table.size())) return {};
  std::string line = table[record];
  if (std::count(line.begin(), line.end(), '#') < substance_field::kCas) return {};
  return Trim(ExtractField(line, substance_field::kCas));
}

std::vector<int> SearchMatches(const SubstanceData& data, const std::string& pattern) {
  const std::string text = Trim(pattern);
  if (auto code = HazardCode(text); !code.empty()) {
    auto records = data.ghs.WithHazard(code);
    if (!records.empty()) return records;
  }
  if (int found = FindSubstance(data, pattern); found != 0) return {found};
  // A solid and its solution share their CAS number: both are found.
  std::vector<int> records;
  if (LooksLikeCas(text))
    for (int i = 1; i <= kSubstanceCount && i < static_cast<int>(data.table.size()); ++i)
      if (CasOfRecord(data, i) == text) records.push_back(i);
  return records;
}

int PickMatch(App& app, const SubstanceData& data, const std::vector<int>& records, const std::string& pattern) {
  auto& ui = app.ui;
  constexpr int kTop = 5, kLeft = 10, kWidth = 62, kMaxRows = 15;
  // Only the bar moves; no scroll bar.
  constexpr textui::ListHabits kHabits{.pages = textui::ListHabits::Pages::BarOnly,
                                       .track = textui::ListHabits::Track::None};
  const int count = static_cast<int>(records.size());
  const int rows = std::min(count, kMaxRows);
  textui::ScreenScope screen(ui, {kTop, kLeft, rows + 2, kWidth, kListColour, 2, 2});
  const std::string title = " " + std::to_string(count) + (count == 1 ? " Stoff mit " : " Stoffe mit ") +
                            Trim(pattern) + " ";
  ui.WindowTitle(1, title, kListFrameTextColour);
  screen.Keep(25, 1, 1, 80);
  const textui::KeyRow keys(ui, Cp437(" ^Esc^-Zurück │ ^<┘^-Wählen │"), {0, 0});
  textui::ListView view{count, rows, 0, 0, 0};
  for (;;) {
    for (int i = 0; i < rows; ++i)
      ui.WriteAt(kTop + 1 + i, kLeft + 2, PickLine(data, records[static_cast<std::size_t>(view.top + i)], kWidth - 4),
                 view.top + i == view.cursor ? kListBarColour : kListColour);
    const int pressed = textui::WaitForKey(ui, keys.ZoneCount());
    if (pressed == key::Esc) return 0;
    if (pressed == key::Enter) return records[static_cast<std::size_t>(view.cursor)];
    if (auto next = textui::ListStep(view, {ui.LastKeyWord(), 0}, kHabits)) view = *next;
    else ui.Beep();
  }
}

}  // namespace stk
