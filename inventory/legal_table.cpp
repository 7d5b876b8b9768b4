#include "inventory/legal_table.h"

#include "core/cp437.h"
#include "core/fields.h"
#include "inventory/field_text.h"
#include "inventory/quantity_range.h"

namespace stk::inventory {

std::vector<std::string> LegalHeader() {
  return {"Bezeichnung", "Einstufung (H-S\x84tze, Piktogramme)", "Mengenbereich", "Arbeitsbereich",
          "Sicherheitsdatenblatt"};
}

LegalRow LegalRowOf(const Container& c, const RowFacts& facts) {
  std::string name = c.stoff;
  if (!c.konzentration.empty()) name += ", " + c.konzentration;
  if (c.cas) name += ", CAS " + *c.cas;
  if (!IsCurrent(c)) name += " [" + c.verbleib + (c.verbleibDatum ? " am " + GermanDateOf(*c.verbleibDatum) : "") + "]";
  std::string place = c.raum;
  if (!c.schrank.empty()) place += (place.empty() ? "" : ", ") + c.schrank;
  std::string sds = c.lieferant;
  if (c.sdbDatum) sds += (sds.empty() ? "" : ", ") + Cp437("vom ") + GermanDateOf(*c.sdbDatum);
  if (!c.sdbVersion.empty()) sds += (sds.empty() ? "" : ", ") + Cp437("Version ") + c.sdbVersion;
  std::string einstufung = facts.einstufung.empty() ? "-" : facts.einstufung;
  if (!facts.lagerklasse.empty()) einstufung += ", LGK " + facts.lagerklasse;
  return {{name, einstufung, QuantityRange(c), place, sds}};
}

std::string SdsNote() {
  return Cp437("Maßgeblich ist das jeweils aktuelle Sicherheitsdatenblatt des Lieferanten.");
}

std::vector<std::string> WrapText(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string rest = Trim(text);
  while (rest.size() > width) {
    std::size_t cut = rest.rfind(' ', width);
    if (cut == std::string::npos || cut == 0) {
      // A word too long for the line breaks after a hyphen, else anywhere.
      const std::size_t hyphen = rest.rfind('-', width - 1);
      cut = hyphen != std::string::npos && hyphen > 0 ? hyphen + 1 : width;
    }
    lines.push_back(TrimRight(rest.substr(0, cut)));
    rest = Trim(rest.substr(cut));
  }
  lines.push_back(rest);
  return lines;
}

std::vector<std::string> WrapHanging(const std::string& text, std::size_t width, const std::string& indent,
                                     std::size_t hanging) {
  const std::string more = indent + std::string(hanging, ' ');
  // At least a short line of text, however deep the indent.
  auto room = [&](const std::string& in) { return width > in.size() + 20 ? width - in.size() : 20; };
  const std::string first = WrapText(text, room(indent)).front();
  std::vector<std::string> lines = {indent + first};
  const std::string rest = Trim(Trim(text).substr(first.size()));
  if (rest.empty()) return lines;
  for (const auto& l : WrapText(rest, room(more))) lines.push_back(more + l);
  return lines;
}

}  // namespace stk::inventory
