#include "inventory/register_review.h"

#include "core/cp437.h"
#include "inventory/field_text.h"
#include "inventory/inventory_fault.h"
#include "inventory/notice.h"
#include "inventory/quantity_range.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk::inventory {
namespace {

namespace key = textui::key;

constexpr int kTop = 6, kLeft = 8, kHeight = 12, kWidth = 64;

void DrawContainer(Register& reg, const std::vector<Container>& list, std::size_t i, bool newCabinet) {
  auto& ui = reg.app.ui;
  const Container& c = list[i];
  const RowFacts facts = reg.Facts(c);
  ui.ClearWindow();
  const std::string cabinet = c.schrank.empty() ? Cp437("(ohne Schrank)") : c.schrank;
  ui.WindowPrint(1, 2, "Schrank " + cabinet + (newCabinet ? Cp437("  - nächster Schrank") : "") + "   Gebinde " +
                           std::to_string(i + 1) + " von " + std::to_string(list.size()));
  ui.WindowPrint(3, 2, c.stoff.substr(0, kWidth - 4));
  std::string amount = c.menge ? AmountText(*c.menge) + " " + c.einheit : Cp437("Menge fehlt");
  if (c.anzahl > 1) amount = std::to_string(c.anzahl) + " x " + amount;
  ui.WindowPrint(4, 2, (amount + "   " + QuantityRange(c)).substr(0, kWidth - 4));
  ui.WindowPrint(5, 2, ("Einstufung: " + facts.einstufung).substr(0, kWidth - 4));
  ui.WindowPrint(6, 2, Cp437("Zuletzt geprüft: ") + (c.geprueft ? GermanDateOf(*c.geprueft) : Cp437("nie")));
  ui.WindowPrint(8, 2, Cp437("Leertaste/Return: geprüft   Bild ab: weiter   Bild auf: zurück"));
  ui.WindowPrint(9, 2, "Esc: Ende der Revision");
}

}  // namespace

void ReviewRoom(Register& reg) {
  auto& ui = reg.app.ui;
  const std::string start = reg.containers.empty() ? "" : reg.containers[static_cast<std::size_t>(reg.cursor)].raum;
  const auto room = AskText(ui, Cp437("Revision: welcher Raum?"), start, 20);
  if (!room) return;
  std::vector<Container> list = reg.repo.ListAll(false);
  std::erase_if(list, [&](const Container& c) { return UpperCp437(c.raum) != UpperCp437(*room); });
  if (list.empty()) {
    ShowNotice(ui, Cp437("Im Raum \"") + *room + Cp437("\" steht kein Gebinde."));
    return;
  }
  SortContainers(list, SortOrder::Room);  // cabinet by cabinet
  reg.db.RunWriteCheck();
  const std::string today = IsoDate(reg.app.host.today);
  int confirmed = 0;
  textui::ScreenScope window(ui, {kTop, kLeft, kHeight, kWidth, 0x1F, 2, 2});
  ui.WindowTitle(2, " Revision Raum " + room->substr(0, 40) + " ", 0x1E);
  std::size_t i = 0;
  while (i < list.size()) {
    DrawContainer(reg, list, i, i > 0 && UpperCp437(list[i].schrank) != UpperCp437(list[i - 1].schrank));
    ui.WaitKey();
    const int k = ui.LastKey();
    if (k == key::Esc) break;
    if (k == key::Space || k == key::Enter) {
      Container c = list[i];
      c.geprueft = today;
      const SaveResult result = reg.repo.Update(c);
      if (result == SaveResult::Saved) {
        list[i] = c;
        ++confirmed;
        ++i;
      } else if (auto now = reg.repo.Find(c.id)) {
        list[i] = *now;  // changed meanwhile elsewhere: shown anew, confirmed with the next key
        ShowNotice(ui, Cp437("Inzwischen anderswo geändert: bitte noch einmal bestätigen."));
      } else {
        ++i;
      }
    } else if (k == key::PgDn || k == key::Down) {
      ++i;
    } else if ((k == key::PgUp || k == key::Up) && i > 0) {
      --i;
    }
  }
  window.Close();
  ShowNotice(ui, std::to_string(confirmed) + Cp437(" Gebinde als geprüft bestätigt."));
  reg.Reload(reg.CurrentId());
}

}  // namespace stk::inventory
