#pragma once
// The element card values against references that the data were not made
// from: a CIAAW/NIST table typed as a fixture (element_reference.txt), the
// npm package periodic-table (tests/data/reference), Debian's bodr, the
// densities of Debian's python3-periodictable and, for the gases, the ideal
// gas law. Every value is held to each
// reference that has a figure for it, within a tolerance small enough to
// catch a plain fault; where a reference is old or wrong, the figure the
// card is held to instead is written in element_audit.cpp with its source.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace stk::datatest {

// Card fields that carry numbers.
enum CardField { kMass = 4, kDensity = 5, kMelting = 6, kBoiling = 7, kShare = 8, kPauling = 9, kIonisation = 10 };

// One reference: its figure for (element, field), in the card's units.
struct Reference {
  std::string name;
  std::set<int> fields;  // the fields it gives figures for
  std::map<std::pair<int, int>, double> figures;
  std::set<int> massNumbers;  // elements whose mass figure is a mass number ([n])
  bool ok = false;       // it could be read
};

Reference ReadFixtureReference();        // element_reference.txt: masses, ionisation energies
Reference ReadPeriodicTableReference();  // npm periodic-table
Reference ReadBodrReference();           // Debian bodr
Reference ReadDensityReference();        // Debian python3-periodictable

// The normal densities of the gases from the fixture's masses by the ideal
// gas law (real gases lie within 2 % of it).
Reference IdealGasReference(const Reference& fixture);

// All five (those that cannot be read have ok = false).
std::vector<Reference> ReadReferences();

// What the audit found: one text per value that a reference does not bear
// out, that no reference checks, or that is missing where one has a figure.
struct AuditResult {
  std::vector<std::string> faults;
  std::map<int, int> compared;  // per field, how many values were held to a reference
};

// infos: the 118 short-information lines (PSEINFOS.PSE).
AuditResult AuditElementValues(const std::vector<std::string>& infos, const std::vector<Reference>& refs);

// The figures the card is held to where a reference is old or wrong, with
// their reason, for the test that each is still needed.
struct StandIn {
  double value;
  const char* why;
};
const std::map<std::pair<int, int>, StandIn>& StandInsFor(const std::string& referenceName);

// Tolerance of a card value against a figure of a reference.
double Tolerance(int field, const std::string& cardText, double expected, const std::string& referenceName);

}  // namespace stk::datatest
