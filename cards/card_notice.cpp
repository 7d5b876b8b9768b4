#include "cards/card_notice.h"

#include <algorithm>

#include "core/cp437.h"
#include "textui/key_wait.h"
#include "textui/screen_scope.h"

namespace stk {

void ShowCardNotice(App& app, const std::vector<std::string>& lines) {
  auto& ui = app.ui;
  const int rows = static_cast<int>(lines.size()) + 5;  // frame, blank, lines, blank, prompt, frame
  const int top = std::max(2, 12 - rows / 2);
  textui::ScreenScope notice(ui, {top, 11, rows, 60, 0x4F, 8, 2});
  for (std::size_t i = 0; i < lines.size(); ++i) ui.WindowPrint(static_cast<int>(i) + 2, 2, lines[i]);
  ui.WindowCentre(rows - 2, Cp437("Weiter mit einer Taste"));
  ui.AddMouseZone(top, 11, rows, 60, textui::key::Enter, 0);
  WaitForKey(ui, notice.added());
}

}  // namespace stk
