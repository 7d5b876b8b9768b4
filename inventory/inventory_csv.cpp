#include "inventory/inventory_csv.h"

#include "inventory/csv_writer.h"
#include "inventory/field_text.h"

namespace stk::inventory {

std::string CsvAmount(double amount) { return DecimalComma(amount, 15, false); }

std::vector<std::string> InventoryCsvLines(const std::vector<Container>& containers) {
  auto date = [](const std::optional<std::string>& iso) { return iso ? GermanDateOf(*iso) : std::string(); };
  std::vector<std::string> lines;
  lines.reserve(containers.size() + 1);
  lines.push_back(std::string(kUtf8Bom) +
                  CsvLine({"Stoff", "Stoff-Nr.", "CAS-Nr.", "Gefahrensymbole", "Menge", "Einheit",
                           "Anzahl", "Raum", "Schrank", "Lieferant", "Beschafft am", "Prüfen bis",
                           "Sicherheitsdatenblatt vom", "Bemerkung", "Geändert", "Konzentration",
                           "SDB-Version", "Geprüft am", "Einstufung von Hand, lt. SDB", "Lagerklasse",
                           "Verbleib", "Verbleib am"}));
  for (const Container& c : containers) {
    lines.push_back(CsvLine({
        c.stoff,
        c.stoffNr ? CsvCell::Number(std::to_string(*c.stoffNr)) : CsvCell(""),
        c.cas.value_or(""),
        c.gefahr,
        c.menge ? CsvCell::Number(CsvAmount(*c.menge)) : CsvCell(""),
        c.einheit,
        CsvCell::Number(std::to_string(c.anzahl)),
        c.raum,
        c.schrank,
        c.lieferant,
        date(c.beschafft),
        date(c.pruefen),
        date(c.sdbDatum),
        c.bemerkung,
        GermanDateTimeOf(c.geaendert),
        c.konzentration,
        c.sdbVersion,
        date(c.geprueft),
        c.einstufungHand,
        c.lagerklasse,
        c.verbleib,
        date(c.verbleibDatum),
    }));
  }
  return lines;
}

}  // namespace stk::inventory
