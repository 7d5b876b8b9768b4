#pragma once
// One container of the register (a row of table gebinde). Texts are CP437,
// as everywhere inside the program; the file holds them as UTF-8. Dates are
// ISO (JJJJ-MM-TT).
#include <optional>
#include <string>
#include <vector>

namespace stk::inventory {

struct Container {
  long long id = 0;  // 0 until stored
  std::string stoff;
  std::optional<long long> stoffNr;  // record in SECURITY.PSE, or none
  std::optional<std::string> cas;
  std::string gefahr;  // hazard symbols, "F+,Xn"
  std::optional<double> menge;
  std::string einheit = "g";
  long long anzahl = 1;
  std::string raum;
  std::string schrank;
  std::string lieferant;
  std::optional<std::string> beschafft;
  std::optional<std::string> pruefen;
  std::optional<std::string> sdbDatum;
  std::string bemerkung;
  std::string geaendert;  // set by the file on every change
  long long version = 0;  // raised by every change; 0 until stored

  bool operator==(const Container&) const = default;
};

// The units a container's amount may have, in the order F-keys cycle them (CP437).
const std::vector<std::string>& ContainerUnits();
bool IsContainerUnit(const std::string& unit);

// The hazard symbols of "F+,Xn" one by one, blanks removed.
std::vector<std::string> HazardSymbols(const std::string& gefahr);

}  // namespace stk::inventory
