#include "substances/substance_card.h"

#include <algorithm>

#include "cards/card_screen.h"
#include "core/fields.h"
#include "substances/substance_file.h"
#include "substances/substance_list.h"

namespace stk {
namespace {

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

void SubstanceCard(App& app, int record) {
  CardDescription card;
  card.top = kSubstanceCardTop;
  card.left = kSubstanceCardLeft;
  card.width = kSubstanceCardWidth;
  card.labels = &app.substances.labels;
  card.lines = &app.substances.table;
  card.index = record;
  card.count = kSubstanceCount;
  card.helpTopic = "Sicherheit";
  // The same article for every substance.
  card.lexiconTopic = [](std::string&) { return std::string("Sicherheit"); };
  card.saveFile = kSubstanceSaveFileName;
  card.extra = [&app](std::string& line) { ShowCasNumber(app, line); };
  RunCardScreen(app, card);
}

void RunSafetyAdvice(App& app) {
  for (;;) {
    auto selection = SubstanceList(app);
    if (!selection) return;
    SubstanceCard(app, *selection);
  }
}

}  // namespace stk
