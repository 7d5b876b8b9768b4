#include "inventory/change_log.h"

#include "core/cp437.h"
#include "inventory/field_text.h"
#include "inventory/inventory_csv.h"

namespace stk::inventory {
namespace {

std::string DateText(const std::optional<std::string>& iso) { return iso ? GermanDateOf(*iso) : std::string(); }

}  // namespace

std::vector<FieldText> ContainerFieldTexts(const Container& c) {
  return {
      {"Stoff", c.stoff},
      {"Konzentration", c.konzentration},
      {"Menge", c.menge ? CsvAmount(*c.menge) : std::string()},  // all digits
      {"Einheit", c.einheit},
      {"Anzahl", std::to_string(c.anzahl)},
      {"Raum", c.raum},
      {"Schrank", c.schrank},
      {"Lieferant", c.lieferant},
      {"Beschafft am", DateText(c.beschafft)},
      {"Prüfen bis", DateText(c.pruefen)},
      {"Geprüft am", DateText(c.geprueft)},
      {"Sicherheitsdatenblatt vom", DateText(c.sdbDatum)},
      {"SDB-Version", c.sdbVersion},
      {"Einstufung von Hand", c.einstufungHand},
      {"Lagerklasse", c.lagerklasse},
      {"Bemerkung", c.bemerkung},
      {"Verbleib", c.verbleib.empty() ? std::string() : c.verbleib + Cp437(" am ") + DateText(c.verbleibDatum)},
  };
}

std::string DescribeChange(const Container& before, const Container& after) {
  const auto was = ContainerFieldTexts(before), is = ContainerFieldTexts(after);
  std::string text;
  for (std::size_t i = 0; i < is.size(); ++i) {
    if (was[i].text == is[i].text) continue;
    if (!text.empty()) text += '\n';
    text += Cp437(is[i].label) + ": " + (was[i].text.empty() ? "-" : was[i].text) + " -> " +
            (is[i].text.empty() ? "-" : is[i].text);
  }
  return text;
}

std::string DescribeNew(const Container& c) {
  std::string text = "angelegt";
  for (const auto& f : ContainerFieldTexts(c))
    if (!f.text.empty()) text += "\n" + Cp437(f.label) + ": " + f.text;
  return text;
}

}  // namespace stk::inventory
