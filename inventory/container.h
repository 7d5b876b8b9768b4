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
  std::string konzentration;  // "10 %" (w) or "2 mol/l"; "" for the pure substance
  std::string sdbVersion;
  std::optional<std::string> geprueft;  // the last review
  // H statements and pictograms from the supplier's SDS, for mixtures and
  // unlinked products: "von Hand, lt. SDB".
  std::string einstufungHand;
  std::string lagerklasse;  // "" takes the substance's storage class
  std::string verbleib;     // "" while in stock, else a Departure text
  std::optional<std::string> verbleibDatum;
  std::string geaendert;  // set by the file on every change
  long long version = 0;  // raised by every change; 0 until stored

  bool operator==(const Container&) const = default;
};

// Why a container left the stock; it stays in the register as past.
inline constexpr const char* kDepartures[] = {"entsorgt", "verbraucht", "abgegeben"};
inline bool IsCurrent(const Container& c) { return c.verbleib.empty(); }

// The units a container's amount may have, in the order F-keys cycle them (CP437).
const std::vector<std::string>& ContainerUnits();
bool IsContainerUnit(const std::string& unit);

// The storage classes (Lagerklassen) of TRGS 510, "1" to "13" with their
// sub-classes; StorageClassOf reads one, case and blanks around aside.
const std::vector<std::string>& StorageClasses();
std::optional<std::string> StorageClassOf(const std::string& text);

// A concentration typed as "10 %" (mass fraction) or "2 mol/l", the decimal
// comma allowed; nullopt when the text is neither (or beyond 100 %).
struct Concentration {
  double value = 0;
  bool molar = false;  // mol/l, else % (w)
};
std::optional<Concentration> ConcentrationOf(const std::string& text);

// The hazard symbols of "F+,Xn" one by one, blanks removed.
std::vector<std::string> HazardSymbols(const std::string& gefahr);

}  // namespace stk::inventory
