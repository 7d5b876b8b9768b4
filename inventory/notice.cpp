#include "inventory/notice.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"
#include "textui/line_editor.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk::inventory {

namespace key = textui::key;

void ShowNotice(textui::Ui& ui, const std::string& text) {
  const int width = std::clamp(static_cast<int>(text.size()) + 6, 30, 80);
  const int col = 41 - width / 2;
  textui::ScreenScope notice(ui, {9, col, 5, width, 0x57, 9, 0});
  ui.WindowCentre(1, text.substr(0, static_cast<std::size_t>(width - 2)));
  ui.WindowCentre(3, "Weiter mit einer Taste...");
  ui.Beep();
  ui.WaitKey();
}

void ShowLines(textui::Ui& ui, const std::string& title, const std::vector<std::string>& lines,
               const std::string& whenEmpty, int width) {
  constexpr int kTop = 3, kRows = 18;
  const int left = 41 - width / 2;
  textui::ScreenScope window(ui, {kTop, left, kRows + 2, width, 0x1F, 2, 2});
  ui.WindowTitle(2, title, 0x1E);
  ui.WindowTitle(5, " Bild auf/ab, Esc ", 0x1E);
  const int count = static_cast<int>(lines.size());
  int first = 0;
  for (;;) {
    ui.ClearWindow();
    if (count == 0) ui.WindowPrint(1, 2, whenEmpty);
    for (int i = 0; i < kRows && first + i < count; ++i)
      ui.WindowPrint(1 + i, 2, lines[static_cast<std::size_t>(first + i)].substr(0, static_cast<std::size_t>(width - 4)));
    ui.WaitKey();
    const int k = ui.LastKey();
    if (k == key::Esc || k == key::Enter) break;
    if (k == key::PgDn || k == key::Down) first = std::min(first + (k == key::Down ? 1 : kRows), std::max(count - kRows, 0));
    else if (k == key::PgUp || k == key::Up) first = std::max(first - (k == key::Up ? 1 : kRows), 0);
    else if (k == key::Home) first = 0;
    else if (k == key::End) first = std::max(count - kRows, 0);
  }
}

std::optional<std::size_t> AskChoice(textui::Ui& ui, const std::string& question,
                                     const std::vector<std::string>& choices) {
  std::string line;
  for (const auto& c : choices) line += (line.empty() ? "" : "   ") + c;
  line += "   Esc: keins";
  const int width = std::clamp(static_cast<int>(std::max(line.size(), question.size())) + 6, 30, 80);
  textui::ScreenScope dialog(ui, {9, 41 - width / 2, 5, width, 0x57, 9, 0});
  ui.WindowCentre(1, question);
  ui.WindowCentre(3, line);
  std::optional<std::size_t> chosen;
  for (;;) {
    ui.WaitKey();
    const int ascii = textui::AsciiOf(ui.LastKeyWord());
    if (ascii == 27) break;
    const unsigned char typed = UpperCp437(static_cast<unsigned char>(ascii));
    for (std::size_t i = 0; i < choices.size() && !chosen; ++i)
      if (ascii != 0 && UpperCp437(static_cast<unsigned char>(choices[i][0])) == typed) chosen = i;
    if (chosen) break;
    ui.Beep();
  }
  return chosen;
}

std::optional<std::string> AskText(textui::Ui& ui, const std::string& question, const std::string& text,
                                   int width) {
  const int boxWidth = std::clamp(std::max(static_cast<int>(question.size()), width) + 6, 30, 80);
  const int col = 41 - boxWidth / 2;
  textui::ScreenScope dialog(ui, {9, col, 5, boxWidth, 0x57, 9, 0});
  ui.WindowCentre(1, question);
  const std::string typed =
      textui::EditLine(ui, 12, col + (boxWidth - width) / 2, std::string(static_cast<std::size_t>(width), 'l'), text, 0x70);
  const bool taken = ui.LastKey() != key::Esc;
  dialog.Close();
  if (!taken) return std::nullopt;
  return Trim(typed);
}

bool AskYesNo(textui::Ui& ui, const std::string& question) {
  textui::ScreenScope dialog(ui, {9, 25, 7, 31, 0x57, 8, 2});
  ui.WindowCentre(1, question);
  ui.DrawButton(12, 37, "Esc", "Nein", key::Esc, 0);
  ui.DrawButton(12, 47, "Ret", " Ja ", key::Enter, 0);
  return textui::WaitForYesNo(ui, dialog.added());
}

}  // namespace stk::inventory
