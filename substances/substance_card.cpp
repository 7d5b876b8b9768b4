#include "substances/substance_card.h"

#include <algorithm>

#include "app/app.h"
#include "cards/card_screen.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "substances/ghs_block.h"
#include "substances/ghs_wording.h"
#include "substances/substance_file.h"
#include "substances/substance_list.h"
#include "textui/keys.h"

namespace stk {
namespace {

// The CAS number that a record carries after its tenth "#" stands in the
// title row, right of the title; a record without one shows nothing there.
void ShowCasNumber(App& app, std::string& record) {
  constexpr std::size_t kLongest = 12;  // seven, two and one digits: clear of the title
  if (std::count(record.begin(), record.end(), '#') < substance_field::kCas) return;
  const std::string cas = TrimRight(ExtractField(record, substance_field::kCas));
  if (cas.empty() || cas.size() > kLongest) return;
  const int right = kSubstanceCardLeft + kSubstanceCardWidth - 3;
  const int start = right - static_cast<int>(cas.size()) + 1;
  app.ui.WriteAt(kSubstanceCardTop + 1, start - 4, "CAS ", app.settings.cardColour);
  app.ui.WriteAt(kSubstanceCardTop + 1, start, cas, app.settings.cardValueColour);
}

// The cards' status line with the GHS keys in its empty field.
std::string SubstanceStatusText(const App& app) {
  std::string text = CardStatusText(app);
  const std::string empty(34, ' ');
  const std::string keys = Cp437(" ^F4^-GHS-Wortlaut  │ ^F5^-RiSU       ");
  if (auto at = text.find(empty); at != std::string::npos) text.replace(at, empty.size(), keys);
  return text;
}

}  // namespace

void SubstanceCard(App& app, SubstanceData& data, int record) {
  CardDescription card;
  card.top = kSubstanceCardTop;
  card.left = kSubstanceCardLeft;
  card.width = kSubstanceCardWidth;
  card.headerRows = kGhsBlockRows;
  card.labels = &data.labels;
  card.lines = &data.table;
  card.shipped = &data.shippedTable;
  card.index = record;
  card.count = kSubstanceCount;
  card.helpTopic = "Sicherheit";
  // The same article for every substance.
  card.lexiconTopic = [](std::string&) { return std::string("Sicherheit"); };
  card.saveFile = kSubstanceSaveFileName;
  card.extra = [&app, &data, record](std::string& line) {
    ShowCasNumber(app, line);
    ShowGhsBlock(app, data.ghs, record, kSubstanceCardTop + 3, kSubstanceCardLeft, kSubstanceCardWidth);
  };
  card.statusText = SubstanceStatusText(app);
  card.otherKey = [&app, &data, record](int key) {
    if (key == textui::key::F4) ShowGhsWording(app, data.ghs, record);
    if (key == textui::key::F5) ShowHelp(app, "PSE_LEXI.BCT", "RiSU");
  };
  RunCardScreen(app, card);
}

void RunSafetyAdvice(App& app, SubstanceData& data) {
  for (;;) {
    auto selection = SubstanceList(app, data);
    if (!selection) return;
    SubstanceCard(app, data, *selection);
  }
}

}  // namespace stk
