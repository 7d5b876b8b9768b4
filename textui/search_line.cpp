#include "textui/search_line.h"

#include "textui/line_editor.h"
#include "textui/screen_scope.h"

namespace stk::textui {

bool SearchLine(Ui& ui, int row, int col, std::uint8_t colour,
                const std::function<bool(const std::string&)>& find) {
  static const std::string prompt = " Suchen: ";
  static const std::string notFound = " Suchbegriff nicht gefunden!";
  constexpr int kFieldWidth = 30;
  constexpr std::uint8_t kFieldColour = 0x70;
  const int fieldCol = col + static_cast<int>(prompt.size()) - 1;
  ScreenScope scope(ui);
  scope.Keep(row, col, 1, 42);
  ui.WriteAt(row, col, prompt, colour);
  const std::string pattern = EditLine(ui, row, fieldCol, std::string(kFieldWidth, 'l'), "", kFieldColour);
  const bool found = find(pattern);
  if (!found) {
    ui.WriteAt(row, fieldCol, notFound, colour);
    ui.Sleep(1.5);
  }
  return found;
}

}  // namespace stk::textui
