#include "cards/card_screen.h"

#include <utility>

#include "cards/card_frame.h"
#include "cards/record_editor.h"
#include "core/cp437.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"
#include "textui/key_row.h"

namespace stk {
namespace {

namespace key = textui::key;

}  // namespace

const std::string& CardStatusText(const App& app) {
  static const std::string fallback = Cp437(
      " ^F1^-Hilfe │ ^F2^-Lexikon │ ^F3^-Setup │                                  │ ^Esc^-Exit");
  const auto& texts = app.texts.statusText;
  return texts.size() > 1 && !texts[1].empty() ? texts[1] : fallback;
}

void RunCardScreen(App& app, const CardDescription& card) {
  auto& ui = app.ui;
  std::string& line = (*card.lines)[card.index];
  ui.FillRect(2, 1, 23, 80, app.settings.backdropChar, app.settings.backdropColour);
  const int valuesTop = card.top + card.headerRows;
  const std::string& status = card.statusText.empty() ? CardStatusText(app) : card.statusText;
  textui::ScreenScope screen(ui);
  CardFrame(app, card.top, card.left, card.width, *card.labels, card.headerRows);
  screen.AdoptWindows();
  const std::string* shipped = card.shipped && card.index < static_cast<int>(card.shipped->size())
                                   ? &(*card.shipped)[card.index]
                                   : nullptr;
  CardValues(app, line, valuesTop, card.left, shipped);
  if (card.extra) card.extra(line);
  // The row is written once; the screens opened from the card put it back.
  auto draw = textui::KeyRowDraw::Now;
  for (;;) {
    textui::ScreenScope zones(ui);
    ui.AddMouseZone(card.top, card.left + 2, 1, 3, key::Esc, 0);  // close box
    const textui::KeyRow keys(ui, status, {0, 0}, std::exchange(draw, textui::KeyRowDraw::Standing));
    const int pressed = WaitForKey(ui, zones.added());
    zones.Close();
    switch (pressed) {
      case key::F1:
        ShowHelp(app, "PSE_HELP.BCT", card.helpTopic);
        break;
      case key::F2:
        ShowHelp(app, "PSE_LEXI.BCT", card.lexiconTopic(line));
        break;
      case key::F3:
        RecordEditor(app, *card.lines, card.index, card.left, card.saveFile, card.count, valuesTop, shipped);
        break;
      case key::Esc:
        return;
      default:
        if (card.otherKey) card.otherKey(pressed);
        break;
    }
  }
}

}  // namespace stk
