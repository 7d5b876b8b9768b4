#include "substances/substance_card.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"
#include "substances/substance_file.h"
#include "substances/substance_list.h"
#include "cards/card_frame.h"
#include "cards/record_editor.h"
#include "textui/keys.h"

namespace stk {
namespace {

namespace key = textui::key;

const std::string& CardStatusText(const App& app) {
  static const std::string fallback = Cp437(
      " ^F1^-Hilfe │ ^F2^-Lexikon │ ^F3^-Setup │                                  │ ^Esc^-Exit");
  const auto& texts = app.texts.statusText;
  return texts.size() > 1 && !texts[1].empty() ? texts[1] : fallback;
}

constexpr int kZoneCount = 5;

// The CAS number that a record carries after its tenth "#" stands in the
// title row, right of the title; a record without one shows nothing there.
void ShowCasNumber(App& app, std::string& record) {
  constexpr std::size_t kLongest = 12;  // seven, two and one digits: clear of the title
  if (std::count(record.begin(), record.end(), '#') < 11) return;
  const std::string cas = TrimRight(ExtractField(record, 11));
  if (cas.empty() || cas.size() > kLongest) return;
  const int right = kSubstanceCardLeft + kSubstanceCardWidth - 3;
  const int start = right - static_cast<int>(cas.size()) + 1;
  app.ui.WriteAt(kSubstanceCardTop + 1, start - 4, "CAS ", app.settings.cardColour);
  app.ui.WriteAt(kSubstanceCardTop + 1, start, cas, app.settings.cardValueColour);
}

}  // namespace

void SubstanceCard(App& app, int& record) {
  auto& ui = app.ui;
  auto& data = app.substances;
  ui.FillRect(2, 1, 23, 80, app.settings.backdropChar, app.settings.backdropColour);
  CardFrame(app, kSubstanceCardTop, kSubstanceCardLeft, kSubstanceCardWidth, data.labels);
  CardValues(app, data.table[record], kSubstanceCardTop, kSubstanceCardLeft);
  ShowCasNumber(app, data.table[record]);
  ui.WriteStatusLine(25, CardStatusText(app), 0, 0);
  for (;;) {
    ui.AddMouseZone(kSubstanceCardTop, kSubstanceCardLeft + 2, 1, 3, key::Esc, 0);  // close box
    ui.AddMouseZone(25, 1, 1, 10, 0, key::F1);
    ui.AddMouseZone(25, 12, 1, 12, 0, key::F2);
    ui.AddMouseZone(25, 25, 1, 10, 0, key::F3);
    ui.AddMouseZone(25, 71, 1, 10, key::Esc, 0);
    while (!ui.PollInput(kZoneCount)) {
    }
    ui.WaitKey();
    const int pressed = ui.LastKey();
    ui.DropMouseZones(kZoneCount);
    switch (pressed) {
      case key::F1:
        ShowHelp(app, "PSE_HELP.BCT", "Sicherheit", 1);
        break;
      case key::F2:
        // The same article for every substance.
        ShowHelp(app, "PSE_LEXI.BCT", "Sicherheit", 1);
        break;
      case key::F3:
        RecordEditor(app, data.table, record, kSubstanceCardLeft, kSubstanceSaveFileName,
                     kSubstanceCount);
        break;
      case key::Esc:
        ui.CloseWindow();
        record = 0;
        return;
      default:
        break;
    }
  }
}

void RunSafetyAdvice(App& app) {
  int selection = 0;
  for (;;) {
    SubstanceList(app, selection);
    if (selection == 0) return;
    SubstanceCard(app, selection);
  }
}

}  // namespace stk
