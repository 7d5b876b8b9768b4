#include "tests/data/element_audit.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>

#include "app/element_format.h"
#include "core/fields.h"
#include "tests/data/card_value.h"

namespace stk::datatest {
namespace {

const char* const kFixture = "tests/data/element_reference.txt";
const char* const kPeriodicTable = "tests/data/reference/node_modules/periodic-table/data.json";
const char* const kBodr = "/usr/share/bodr/elements.xml";
const char* const kDensities = "/usr/lib/python3/dist-packages/periodictable/density.py";

constexpr int kElementCount = kCellCount;
constexpr double kKelvin = 273.15;
constexpr double kElectronvoltPerKilojoule = 1 / 96.48533;  // per mole

// Tolerances beyond the rounding of the card: each well under the fault it
// must catch (a density 3 % off, a temperature 8 K off, an ionisation energy
// 0.1 eV off, a mass number 1 off).
constexpr double kDensityShare = 0.02;
constexpr double kTemperatureKelvin = 5;
constexpr double kIonisationEv = 0.03;
constexpr double kPaulingUnits = 0.02;
// The older tables (bodr, periodic-table) carry the atomic weights before
// CIAAW's revisions of 2013-2021 (Se 78.96, Mo 95.94, Yb 173.04): against
// them a weight is held to 0.015 u, against the CIAAW fixture to its digits.
constexpr double kOlderWeightU = 0.015;

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::optional<double> NumberOf(std::string text) {
  if (text.size() > 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  if (text.empty() || text == "-") return std::nullopt;
  try {
    std::size_t used = 0;
    double v = std::stod(text, &used);
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The raw text of "key": value in one flat JSON object; strings unquoted.
std::optional<std::string> JsonValue(const std::string& object, const std::string& key) {
  auto at = object.find("\"" + key + "\":");
  if (at == std::string::npos) return std::nullopt;
  at += key.size() + 3;
  if (object[at] == '"') return object.substr(at + 1, object.find('"', at + 1) - at - 1);
  if (object[at] == '[') return object.substr(at, object.find(']', at) - at + 1);
  return object.substr(at, object.find_first_of(",}", at) - at);
}

std::string Trimmed(const std::string& s) {
  auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Symbols of the 118 elements in order, for the references keyed by symbol.
const std::vector<std::string>& Symbols() {
  static const std::vector<std::string> symbols = [] {
    std::vector<std::string> s(1);
    std::string text = ReadText(std::string(STK_SOURCE_DIR) + kFixture);
    std::size_t pos = 0;
    while (pos < text.size()) {
      auto end = text.find('\n', pos);
      std::string line = text.substr(pos, end - pos);
      pos = end == std::string::npos ? text.size() : end + 1;
      if (line.empty() || line[0] == '#') continue;
      auto a = line.find('|'), b = line.find('|', a + 1);
      s.push_back(Trimmed(line.substr(a + 1, b - a - 1)));
    }
    return s;
  }();
  return symbols;
}

// ---- where a reference is old or wrong: the figure the card is held to -----

using StandInTable = std::map<std::pair<int, int>, StandIn>;

const char* const kItsFixedPoint = "ITS-90 defining fixed point (freezing or triple point)";
const char* const kCrc = "CRC Handbook of Chemistry and Physics, 97th ed., section 4 (newer than the reference)";

// Mass numbers where the tables name an isotope that is no longer the
// longest-lived one known (NUBASE2020).
const char* const kNubase = "NUBASE2020's longest-lived confirmed isotope (the fixture); the table is older";

const StandInTable kPeriodicTableStandIns = {
    {{5, kDensity}, {2.34, "beta-rhombohedral boron, CRC and libelemental; the package has 2.46"}},
    {{6, kMelting}, {4489, "graphite melts only under pressure: triple point 4489 °C at 10.3 MPa (CRC)"}},
    {{6, kBoiling}, {3825, "graphite sublimes at 3825 °C (CRC); the package has 4300 K"}},
    {{14, kBoiling}, {3265, "CRC 3265 °C, libelemental 3538 K; the package has 3173 K"}},
    {{16, kDensity}, {2.07, "alpha-sulfur (CRC); the package gives the monoclinic 1.96"}},
    {{29, kBoiling}, {2562, "CRC 2562 °C; the package repeats cobalt's 3200 K"}},
    {{32, kBoiling}, {2833, "CRC 2833 °C; the package has 3093 K"}},
    {{33, kBoiling}, {603, "sublimation point 603 °C (CRC); the package has 887 K"}},
    {{43, kDensity}, {11, "libelemental 11 (calculated); the package has 11.5"}},
    {{56, kBoiling}, {1897, "libelemental 2170 K; the package has 2143 K"}},
    {{58, kBoiling}, {3443, "libelemental 3716 K; the package has 3633 K"}},
    {{59, kBoiling}, {3520, kCrc}},
    {{60, kBoiling}, {3074, "libelemental 3347 K; the package has 3373 K"}},
    {{61, kMelting}, {1042, "libelemental 1315 K; the package has 1373 K"}},
    {{64, kBoiling}, {3273, "libelemental 3546 K; the package has 3523 K"}},
    {{68, kMelting}, {1529, "libelemental 1802 K; the package has 1770 K"}},
    {{70, kDensity}, {6.90, "libelemental 6.9; the package has 6.57"}},
    {{77, kMelting}, {2446, "libelemental 2719 K; the package has 2739 K"}},
    {{88, kDensity}, {5.5, "libelemental 5.5; the package has 5.0"}},
    {{90, kBoiling}, {4788, "libelemental 5061 K; the package has 5093 K"}},
    {{91, kBoiling}, {4027, "libelemental about 4300 K; the package has 4273 K"}},
    {{92, kBoiling}, {4131, "libelemental 4404 K; the package has 4200 K"}},
    {{95, kBoiling}, {2607, "libelemental 2880 K; the package has 2284 K"}},
    {{97, kMelting}, {986, "libelemental 1259 K; the package has 1323 K"}},
    {{21, kBoiling}, {2836, kCrc}},
    {{39, kBoiling}, {3336, kCrc}},
    {{62, kBoiling}, {1794, kCrc}},
    {{55, kDensity}, {1.93, "CRC 1.93 at 20 °C; the package has 1.879"}},
    {{62, kDensity}, {7.52, "CRC and python3-periodictable 7.52; the package has 7.353"}},
    {{81, kPauling}, {1.62, "thallium(I), as Pauling's table and bodr; the package gives thallium(III)'s 2.04"}},
    {{43, kMass}, {97, "97Tc and 98Tc live 4.2 million years alike; IUPAC's table names 97"}},
    {{103, kMass}, {266, kNubase}}, {{106, kMass}, {269, kNubase}},
    {{107, kMass}, {270, kNubase}}, {{108, kMass}, {271, kNubase}}, {{109, kMass}, {278, kNubase}},
    {{111, kMass}, {282, kNubase}}, {{113, kMass}, {286, kNubase}}, {{115, kMass}, {290, kNubase}},
};

// The NIST figure (the fixture) where the package's ionisation energy is
// old or wrong; "the package has" gives its kJ/mol.
const char* const kNistOverPackage = "NIST ASD (the fixture); the package's kJ/mol figure is older or wrong";

const StandInTable kPeriodicTableIonisation = {
    {{43, kIonisation}, {7.119, "NIST ASD 7.119 eV (measured 2015); the package has the old 702 kJ/mol"}},
    {{51, kIonisation}, {8.608, kNistOverPackage}},  {{73, kIonisation}, {7.550, kNistOverPackage}},
    {{74, kIonisation}, {7.864, kNistOverPackage}},  {{75, kIonisation}, {7.834, kNistOverPackage}},
    {{76, kIonisation}, {8.438, kNistOverPackage}},  {{77, kIonisation}, {8.967, kNistOverPackage}},
    {{78, kIonisation}, {8.959, kNistOverPackage}},
    {{85, kIonisation}, {9.3175, "measured 2013 (Rothe et al., Nature Communications 4, 1835); the package has an estimate"}},
    {{87, kIonisation}, {4.0727, kNistOverPackage}}, {{89, kIonisation}, {5.380, kNistOverPackage}},
    {{90, kIonisation}, {6.3067, kNistOverPackage}}, {{94, kIonisation}, {6.0257, kNistOverPackage}},
    {{96, kIonisation}, {5.9914, kNistOverPackage}}, {{97, kIonisation}, {6.1979, kNistOverPackage}},
    {{99, kIonisation}, {6.3676, kNistOverPackage}},
};

const StandInTable kBodrStandIns = {
    {{4, kBoiling}, {2469, kCrc}},   {{5, kMelting}, {2075, kCrc}},  {{12, kBoiling}, {1090, kCrc}},
    {{6, kMelting}, {4489, "graphite melts only under pressure: triple point 4489 °C at 10.3 MPa (CRC)"}},
    {{6, kBoiling}, {3825, "graphite sublimes at 3825 °C (CRC); bodr's 5100 K is an estimate"}},
    {{13, kBoiling}, {2519, kCrc}},  {{14, kBoiling}, {3265, kCrc}}, {{22, kMelting}, {1670, kCrc}},
    {{23, kMelting}, {1910, kCrc}},  {{23, kBoiling}, {3407, kCrc}}, {{24, kMelting}, {1907, kCrc}},
    {{25, kBoiling}, {2061, kCrc}},  {{26, kBoiling}, {2861, kCrc}}, {{27, kBoiling}, {2927, kCrc}},
    {{28, kBoiling}, {2913, kCrc}},  {{38, kMelting}, {777, kCrc}},  {{41, kMelting}, {2477, kCrc}},
    {{43, kMelting}, {2157, kCrc}},  {{56, kBoiling}, {1897, "libelemental 2170 K; bodr has 2078 K"}},
    {{59, kBoiling}, {3520, kCrc}},  {{71, kBoiling}, {3402, kCrc}}, {{76, kMelting}, {3033, kCrc}},
    {{76, kBoiling}, {5012, kCrc}},  {{88, kBoiling}, {1737, "libelemental 2010 K; bodr has the old 1413 K"}},
    {{93, kBoiling}, {4000, kCrc}},
    {{43, kIonisation}, {7.119, "NIST ASD, measured 2015; bodr has the old 7.28"}},
    {{89, kIonisation}, {5.380, "NIST ASD, measured 2015; bodr has the old 5.17"}},
    {{99, kIonisation}, {6.368, "NIST ASD, measured 2018; bodr has the old 6.42"}},
    {{103, kIonisation}, {4.96, "NIST ASD, measured 2015; bodr has the estimate 4.9"}},
    {{103, kMass}, {266, kNubase}}, {{105, kMass}, {268, kNubase}}, {{106, kMass}, {269, kNubase}},
    {{108, kMass}, {271, kNubase}}, {{109, kMass}, {278, kNubase}}, {{113, kMass}, {286, kNubase}},
    {{115, kMass}, {290, kNubase}},
};

const StandInTable kFixtureStandIns = {};
const StandInTable kDensityStandIns = {
    {{6, kDensity}, {2.267, "graphite's crystal density (CRC); the package's 2.2 is a bulk figure"}},
    {{38, kDensity}, {2.64, "CRC 2.64; the package has 2.54"}},
    {{55, kDensity}, {1.93, "CRC 1.93 at 20 °C; the package has 1.873"}},
    {{95, kDensity}, {12, "CRC 12; the package has 13.67"}},
    {{97, kDensity}, {14.78, "measured 14.78 (CRC); the package has the estimate 14"}},
};

// A figure of a reference that says nothing about the card's value.
struct Ignored {
  const char* reference;
  std::set<std::pair<int, int>> cases;
  const char* why;
};
const Ignored kIgnored[] = {
    {"python3-periodictable",
     {{1, kDensity}, {2, kDensity}, {7, kDensity}, {8, kDensity}, {9, kDensity}, {10, kDensity},
      {17, kDensity}, {18, kDensity}, {36, kDensity}, {54, kDensity}},
     "the density of the liquid at its boiling point; the card gives the gas at 0 °C"},
};

bool IsIgnored(const std::string& reference, int n, int field) {
  for (const auto& i : kIgnored)
    if (reference == i.reference && i.cases.count({n, field})) return true;
  return false;
}

// Values the card shows although no reference of the audit gives a figure.
const std::map<int, const char*> kUncheckedFields = {
    {kShare, "crustal shares: no installed table carries them (CRC section 14, transcribed; see data/README.md); "
             "only their sum is checked"},
};
// Values only one reference has a figure for.
const std::map<std::pair<int, int>, const char*> kNoSecondFigure = {
    {{2, kMelting}, "helium freezes only under pressure; bodr's 0.95 K, the package has none"},
    {{36, kPauling}, "krypton's 3.00 (bodr); the package has none"},
    {{54, kPauling}, "xenon's 2.6 (bodr); the package has none"},
    {{84, kBoiling}, "962 °C (CRC, the package's 1235 K); bodr has none"},
    {{88, kDensity}, "5.5 (libelemental; the package's 5.0 is held to it); python3-periodictable has none"},
    {{89, kDensity}, "10 (the package 10.07); python3-periodictable has none"},
    {{95, kDensity}, "12 (CRC; python3-periodictable's 13.67 is held to it); the package has none"},
    {{98, kDensity}, "15.1 (the package); python3-periodictable has none"},
};

// Values the card leaves "-" although a reference has a figure.
const char* const kEstimate = "an estimate, never measured: shown as \"-\" (data/README.md)";
const std::map<std::pair<int, int>, const char*> kNotShown = {
    {{61, kPauling}, "no Pauling value was measured; the package fills in an estimate"},
    {{63, kPauling}, "no Pauling value was measured; the package fills in an estimate"},
    {{65, kPauling}, "no Pauling value was measured; the package fills in an estimate"},
    {{70, kPauling}, "no Pauling value was measured; the package fills in an estimate"},
    {{103, kPauling}, "no Pauling value was measured; the package fills in an estimate"},
    {{85, kMelting}, kEstimate},  {{85, kBoiling}, kEstimate},  {{87, kMelting}, kEstimate},
    {{87, kBoiling}, kEstimate},  {{100, kMelting}, kEstimate}, {{101, kMelting}, kEstimate},
    {{102, kMelting}, kEstimate}, {{103, kMelting}, kEstimate}, {{104, kIonisation}, kEstimate},
    {{97, kBoiling}, "bodr's 983 K lies below the melting point"},
    {{98, kBoiling}, "bodr's 1173 K equals the melting point"},
};

// Values that carry a condition after the number.
const std::map<std::pair<int, int>, std::string> kAnnotated = {
    {{2, kMelting}, " (25 bar)"},    {{6, kMelting}, " (u. Druck)"}, {{6, kBoiling}, " (sublim.)"},
    {{33, kMelting}, " (u. Druck)"}, {{33, kBoiling}, " (sublim.)"}};

}  // namespace

// ---- the references -------------------------------------------------------

Reference ReadFixtureReference() {
  Reference r{"CIAAW/NIST fixture", {kMass, kIonisation}, {}, {}, false};
  std::string text = ReadText(std::string(STK_SOURCE_DIR) + kFixture);
  std::size_t pos = 0;
  int rows = 0;
  while (pos < text.size()) {
    auto end = text.find('\n', pos);
    std::string line = text.substr(pos, end - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (;;) {
      auto bar = line.find('|', from);
      cells.push_back(Trimmed(line.substr(from, bar - from)));
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
    if (cells.size() != 4) continue;
    int n = std::stoi(cells[0]);
    if (auto m = NumberOf(cells[2])) r.figures[{n, kMass}] = *m;
    if (!cells[2].empty() && cells[2].front() == '[') r.massNumbers.insert(n);
    if (auto e = NumberOf(cells[3])) r.figures[{n, kIonisation}] = *e;
    ++rows;
  }
  r.ok = rows == kElementCount;
  return r;
}

Reference ReadPeriodicTableReference() {
  Reference r{"periodic-table", {kMass, kDensity, kMelting, kBoiling, kPauling, kIonisation}, {}, {}, false};
  std::string json = ReadText(std::string(STK_SOURCE_DIR) + kPeriodicTable);
  for (std::size_t pos = json.find('{'); pos != std::string::npos; pos = json.find('{', pos)) {
    std::size_t end = json.find('}', pos);
    std::string object = json.substr(pos, end - pos + 1);
    pos = end;
    auto number = JsonValue(object, "atomicNumber");
    if (!number) continue;
    int n = std::stoi(*number);
    auto put = [&](int field, const char* key, double scale, double offset) {
      auto text = JsonValue(object, key);
      if (!text) return;
      std::string t = *text;
      if (auto paren = t.find('('); paren != std::string::npos) t = t.substr(0, paren);  // "1.00794(4)"
      if (auto v = NumberOf(t)) r.figures[{n, field}] = *v * scale + offset;
    };
    put(kMass, "atomicMass", 1, 0);
    put(kDensity, "density", 1, 0);
    put(kMelting, "meltingPoint", 1, -kKelvin);
    put(kBoiling, "boilingPoint", 1, -kKelvin);
    put(kPauling, "electronegativity", 1, 0);
    put(kIonisation, "ionizationEnergy", kElectronvoltPerKilojoule, 0);
  }
  r.ok = r.figures.count({kElementCount, kMass}) > 0;
  return r;
}

Reference ReadBodrReference() {
  Reference r{"bodr", {kMass, kMelting, kBoiling, kPauling, kIonisation}, {}, {}, false};
  std::string xml = ReadText(kBodr);
  std::size_t pos = 0;
  const std::pair<const char*, std::pair<int, double>> keys[] = {
      {"bo:mass", {kMass, 0}},
      {"bo:meltingpoint", {kMelting, -kKelvin}},
      {"bo:boilingpoint", {kBoiling, -kKelvin}},
      {"bo:electronegativityPauling", {kPauling, 0}},
      {"bo:ionization", {kIonisation, 0}}};
  while ((pos = xml.find("<atom", pos)) != std::string::npos) {
    std::size_t end = xml.find("</atom>", pos);
    std::string block = xml.substr(pos, end - pos);
    pos = end;
    std::map<std::string, std::string> scalars;
    std::size_t s = 0;
    while ((s = block.find("<scalar", s)) != std::string::npos) {
      std::size_t ref = block.find("dictRef=\"", s);
      std::size_t close = block.find('>', s);
      std::size_t stop = block.find("</scalar>", close);
      if (ref == std::string::npos || ref > close || stop == std::string::npos) break;
      ref += 9;
      scalars[block.substr(ref, block.find('"', ref) - ref)] = block.substr(close + 1, stop - close - 1);
      s = stop;
    }
    if (!scalars.count("bo:atomicNumber")) continue;
    int n = std::stoi(scalars["bo:atomicNumber"]);
    for (const auto& [key, where] : keys) {
      auto it = scalars.find(key);
      if (it == scalars.end()) continue;
      auto v = NumberOf(it->second);
      // bodr writes 0 for an ionisation energy it does not know (astatine).
      if (v && !(where.first == kIonisation && *v == 0)) r.figures[{n, where.first}] = *v + where.second;
    }
  }
  r.ok = r.figures.count({kElementCount, kMass}) > 0;
  return r;
}

Reference ReadDensityReference() {
  Reference r{"python3-periodictable", {kDensity}, {}, {}, false};
  std::string text = ReadText(kDensities);
  auto start = text.find("element_densities = dict(");
  if (start == std::string::npos) return r;
  std::map<std::string, int> numberOf;
  for (std::size_t n = 1; n < Symbols().size(); ++n) numberOf[Symbols()[n]] = static_cast<int>(n);
  // "    Fe=7.874," or "    Ni=(8.902, "T=25"),"; "estimated" and "approximate" figures are taken too.
  static const std::regex line(R"(^\s*([A-Z][a-z]?)=\(?([0-9.]+))");
  std::size_t pos = start;
  while (pos < text.size()) {
    auto end = text.find('\n', pos);
    std::string l = text.substr(pos, end - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    if (l.find(')') == 4 && l.find('=') == std::string::npos) break;  // the closing ")"
    std::smatch m;
    if (std::regex_search(l, m, line) && numberOf.count(m[1])) r.figures[{numberOf[m[1]], kDensity}] = std::stod(m[2]);
  }
  r.ok = r.figures.size() > 80;
  return r;
}

Reference IdealGasReference(const Reference& fixture) {
  Reference r{"ideal gas", {kDensity}, {}, {}, fixture.ok};
  // Atoms per molecule of the elements that are gases at 0 °C; the molar
  // volume of an ideal gas at 0 °C and 101.325 kPa (CODATA 2018).
  const std::pair<int, int> gases[] = {{1, 2}, {2, 1}, {7, 2},  {8, 2},  {9, 2}, {10, 1},
                                       {17, 2}, {18, 1}, {36, 1}, {54, 1}, {86, 1}};
  constexpr double kMolarVolumeCm3 = 22413.97;
  for (auto [n, atoms] : gases) {
    auto m = fixture.figures.find({n, kMass});
    if (m != fixture.figures.end()) r.figures[{n, kDensity}] = atoms * m->second / kMolarVolumeCm3;
  }
  return r;
}

std::vector<Reference> ReadReferences() {
  Reference fixture = ReadFixtureReference();
  Reference gas = IdealGasReference(fixture);
  return {fixture, ReadPeriodicTableReference(), ReadBodrReference(), ReadDensityReference(), gas};
}

const std::map<std::pair<int, int>, StandIn>& StandInsFor(const std::string& name) {
  static const StandInTable none;
  if (name == "periodic-table") {
    static const StandInTable both = [] {
      StandInTable t = kPeriodicTableStandIns;
      t.insert(kPeriodicTableIonisation.begin(), kPeriodicTableIonisation.end());
      return t;
    }();
    return both;
  }
  if (name == "bodr") return kBodrStandIns;
  if (name == "CIAAW/NIST fixture") return kFixtureStandIns;
  if (name == "python3-periodictable") return kDensityStandIns;
  return none;
}

double Tolerance(int field, const std::string& cardText, double expected, const std::string& referenceName) {
  auto shown = ParseCardValue(cardText);
  double rounding = shown ? shown->Rounding() : 0;
  switch (field) {
    case kMass:
      if (!cardText.empty() && cardText.front() == '[') return 1e-9;  // a mass number is exact
      return rounding + (referenceName == "CIAAW/NIST fixture" ? 0 : kOlderWeightU);
    case kDensity: return rounding + kDensityShare * expected;
    case kMelting:
    case kBoiling: return rounding + kTemperatureKelvin;
    case kPauling: return rounding + kPaulingUnits;
    case kIonisation: return rounding + kIonisationEv;
    default: return rounding;
  }
}

AuditResult AuditElementValues(const std::vector<std::string>& infos, const std::vector<Reference>& refs) {
  AuditResult result;
  if (infos.size() != static_cast<std::size_t>(kElementCount)) {
    result.faults.push_back("expected 118 lines, got " + std::to_string(infos.size()));
    return result;
  }
  double shareSum = 0;
  for (int n = 1; n <= kElementCount; ++n) {
    for (int field : {kMass, kDensity, kMelting, kBoiling, kShare, kPauling, kIonisation}) {
      std::string line = infos[n - 1];
      const std::string text = TrimRight(ExtractField(line, field));
      const std::string at = std::to_string(n) + " field " + std::to_string(field) + " \"" + text + "\"";
      std::optional<CardValue> shown;
      try {
        shown = ParseCardValue(text);
      } catch (const std::exception&) {
        result.faults.push_back(at + ": not a number");
        continue;
      }
      if (shown) {
        auto annotation = kAnnotated.find({n, field});
        std::string expectRest = annotation == kAnnotated.end() ? "" : annotation->second;
        if (shown->rest != expectRest) result.faults.push_back(at + ": \"" + shown->rest + "\" after the number");
        bool bracketed = text.front() == '[';
        if (bracketed != (field == kMass && shown->decimals == 0 && bracketed))
          result.faults.push_back(at + ": only a mass number stands in brackets");
        if (field == kShare) shareSum += shown->value;
        if (auto why = kNotShown.find({n, field}); why != kNotShown.end())
          result.faults.push_back(at + ": shown, but " + why->second);
      }
      int checks = 0;
      for (const Reference& ref : refs) {
        if (!ref.ok || !ref.fields.count(field) || IsIgnored(ref.name, n, field)) continue;
        std::optional<double> expected;
        if (auto f = ref.figures.find({n, field}); f != ref.figures.end()) expected = f->second;
        const auto& standIns = StandInsFor(ref.name);
        if (auto s = standIns.find({n, field}); s != standIns.end()) expected = s->second.value;
        if (!expected) continue;
        if (!shown) {
          if (!kNotShown.count({n, field}))
            result.faults.push_back(at + ": " + ref.name + " has " + std::to_string(*expected));
          continue;
        }
        ++checks;
        ++result.compared[field];
        if (field == kMass && !ref.massNumbers.empty() && (text.front() == '[') != (ref.massNumbers.count(n) > 0))
          result.faults.push_back(at + ": " + ref.name + " has " + (ref.massNumbers.count(n) ? "a mass number" : "a standard weight"));
        if (std::fabs(shown->value - *expected) > Tolerance(field, text, *expected, ref.name))
          result.faults.push_back(at + ": " + ref.name + " has " + std::to_string(*expected));
      }
      if (shown && checks == 0 && !kUncheckedFields.count(field))
        result.faults.push_back(at + ": no reference checks it");
      if (shown && checks == 1 && !kUncheckedFields.count(field) && !kNoSecondFigure.count({n, field}))
        result.faults.push_back(at + ": only one reference checks it");
    }
  }
  // The crust is nearly all of it: a share off by a power of ten shows.
  if (shareSum < 97 || shareSum > 101)
    result.faults.push_back("the crustal shares add up to " + std::to_string(shareSum) + " %");
  return result;
}

}  // namespace stk::datatest
