#include "cards/card_frame.h"

#include "cards/saved_edits.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "textui/screen_scope.h"

namespace stk {

void CardFrame(App& app, int top, int left, int width, const std::vector<std::string>& labels,
               int headerRows) {
  auto& ui = app.ui;
  const std::uint8_t colour = app.settings.cardColour;
  // The card's screen closes it (it adopts the window).
  textui::ScreenScope window(ui, {top, left, 14 + headerRows, width, colour, 8, 2});
  window.Release();
  ui.WindowTitle(1, "[\xF0]", colour);
  ui.WindowCentre(1, "KURZINFORMATION");
  ui.WindowPrint(2, 0, "\xC7" + std::string(std::max(width - 2, 0), '\xC4') + "\xB4");
  for (int i = 1; i <= 10 && i < static_cast<int>(labels.size()); ++i) ui.WindowPrint(2 + headerRows + i, 2, labels[i]);
}

void CardValues(App& app, std::string& line, int top, int left, const std::string* shipped) {
  bool anyChanged = false;
  for (int i = 1; i <= 10; ++i) {
    app.ui.WriteAt(top + 2 + i, left + 19, ExtractField(line, i), app.settings.cardValueColour);
    if (!shipped) continue;
    const bool changed = FieldChanged(line, *shipped, i);
    anyChanged = anyChanged || changed;
    app.ui.WriteAt(top + 2 + i, left + 18, changed ? "*" : " ", app.settings.cardColour);
  }
  if (anyChanged) app.ui.WriteAt(top + 13, left + 2, Cp437(" * = von Ihnen geändert "), app.settings.cardColour);
}

}  // namespace stk
