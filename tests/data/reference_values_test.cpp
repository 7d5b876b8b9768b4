// The melting points, boiling points and densities of the card against a
// second reference besides bodr: the npm package periodic-table (pinned in
// tests/data/reference, installed by scripts/setup.sh). Where that package
// is plainly old or wrong, the figure that backs the card is written here,
// with its source, and the card is held to it instead.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "core/fields.h"
#include "tests/data/card_value.h"
#include "tests/data/shipped_files.h"

namespace stk::datatest {
namespace {

const char* const kReferenceFile = "tests/data/reference/node_modules/periodic-table/data.json";

constexpr int kDensity = 5, kMelting = 6, kBoiling = 7;  // card fields

// The reference gives whole kelvin, and handbooks of different years differ
// by a few kelvin for the refractory metals; every outdated figure that bodr
// had was 15 K or more off.
constexpr double kTemperatureTolerance = 10;
// Densities: the reference mixes allotropes and rounds; 3 % of the value.
constexpr double kDensityShare = 0.03;

// One element of the reference, in the card's units (°C, g/cm³); nothing
// where the reference has no figure.
struct ReferenceElement {
  std::optional<double> field[8];
};
using Reference = std::map<int, ReferenceElement>;

// The raw text of "key": value in one flat JSON object; strings unquoted.
std::optional<std::string> JsonValue(const std::string& object, const std::string& key) {
  auto at = object.find("\"" + key + "\":");
  if (at == std::string::npos) return std::nullopt;
  at += key.size() + 3;
  if (object[at] == '"') return object.substr(at + 1, object.find('"', at + 1) - at - 1);
  return object.substr(at, object.find_first_of(",}", at) - at);
}

std::optional<double> Number(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return std::stod(*text);
}

Reference ReadReference() {
  std::ifstream in(std::string(STK_SOURCE_DIR) + kReferenceFile);
  std::string json((std::istreambuf_iterator<char>(in)), {});
  Reference ref;
  for (std::size_t pos = json.find('{'); pos != std::string::npos; pos = json.find('{', pos)) {
    std::size_t end = json.find('}', pos);
    std::string object = json.substr(pos, end - pos + 1);
    pos = end;
    auto number = Number(JsonValue(object, "atomicNumber"));
    if (!number) continue;
    ReferenceElement e;
    e.field[kDensity] = Number(JsonValue(object, "density"));
    for (auto [field, key] : {std::pair{kMelting, "meltingPoint"}, {kBoiling, "boilingPoint"}}) {
      if (auto kelvin = Number(JsonValue(object, key))) e.field[field] = *kelvin - 273.15;
    }
    ref[static_cast<int>(*number)] = e;
  }
  return ref;
}

// Where periodic-table is old or wrong: the figure the card is held to.
struct StandIn {
  double value;
  const char* why;
};
const std::map<std::pair<int, int>, StandIn> kStandIns = {
    {{5, kDensity}, {2.34, "beta-rhombohedral boron, CRC and libelemental; the package has 2.46"}},
    {{6, kMelting}, {4489, "graphite melts only under pressure: triple point 4489 °C at 10.3 MPa (CRC)"}},
    {{6, kBoiling}, {3825, "graphite sublimes at 3825 °C (CRC); the package has 4300 K"}},
    {{14, kBoiling}, {3264.85, "libelemental 3538 K, CRC 3265 °C; the package has 3173 K"}},
    {{16, kDensity}, {2.07, "alpha-sulfur (CRC); the package gives the monoclinic 1.96"}},
    {{29, kBoiling}, {2561.85, "libelemental 2835 K, CRC 2562 °C; the package repeats cobalt's 3200 K"}},
    {{32, kBoiling}, {2832.85, "libelemental 3106 K, CRC 2833 °C; the package has 3093 K"}},
    {{33, kBoiling}, {603, "sublimation point 603 °C (CRC); the package has 887 K"}},
    {{43, kDensity}, {11, "libelemental 11 (calculated); the package has 11.5"}},
    {{56, kBoiling}, {1896.85, "libelemental 2170 K; the package has 2143 K"}},
    {{58, kBoiling}, {3442.85, "libelemental 3716 K; the package has 3633 K"}},
    {{59, kBoiling}, {3519.85, "libelemental 3793 K; the package has 3563 K"}},
    {{60, kBoiling}, {3073.85, "libelemental 3347 K; the package has 3373 K"}},
    {{61, kMelting}, {1041.85, "libelemental 1315 K; the package has 1373 K"}},
    {{64, kBoiling}, {3272.85, "libelemental 3546 K; the package has 3523 K"}},
    {{68, kMelting}, {1528.85, "libelemental 1802 K; the package has 1770 K"}},
    {{70, kDensity}, {6.90, "libelemental 6.9; the package has 6.57"}},
    {{77, kMelting}, {2445.85, "libelemental 2719 K; the package has 2739 K"}},
    {{88, kDensity}, {5.5, "libelemental 5.5; the package has 5.0"}},
    {{90, kBoiling}, {4787.85, "libelemental 5061 K; the package has 5093 K"}},
    {{91, kBoiling}, {4026.85, "libelemental about 4300 K; the package has 4273 K"}},
    {{92, kBoiling}, {4130.85, "libelemental 4404 K; the package has 4200 K"}},
    {{95, kBoiling}, {2606.85, "libelemental 2880 K; the package has 2284 K"}},
    {{97, kMelting}, {985.85, "libelemental 1259 K; the package has 1323 K"}},
};

double Tolerance(int field, const CardValue& shown, double expected) {
  double margin = field == kDensity ? kDensityShare * expected : kTemperatureTolerance;
  return margin + shown.Rounding();
}

// Every card value that the references do not bear out, one text each.
std::vector<std::string> Disagreements(const std::vector<std::string>& infos, const Reference& ref,
                                       int* compared = nullptr) {
  std::vector<std::string> out;
  int count = 0;
  for (int n = 1; n <= kElements; ++n) {
    auto element = ref.find(n);
    for (int field : {kDensity, kMelting, kBoiling}) {
      std::string line = infos[n - 1];
      std::string text = TrimRight(ExtractField(line, field));
      auto shown = ParseCardValue(text);
      std::optional<double> expected;
      if (element != ref.end()) expected = element->second.field[field];
      if (auto standIn = kStandIns.find({n, field}); standIn != kStandIns.end()) expected = standIn->second.value;
      std::string at = std::to_string(n) + " field " + std::to_string(field) + " \"" + text + "\"";
      if (!shown) {
        if (expected) out.push_back(at + ": the reference has " + std::to_string(*expected));
        continue;
      }
      if (!expected) continue;  // no figure to compare with (At, Fr; Am, Es densities)
      ++count;
      if (std::fabs(shown->value - *expected) > Tolerance(field, *shown, *expected))
        out.push_back(at + ": the reference has " + std::to_string(*expected));
    }
  }
  if (compared) *compared = count;
  return out;
}

class ReferenceValues : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(std::ifstream(std::string(STK_SOURCE_DIR) + kReferenceFile))
        << kReferenceFile << " is missing: scripts/setup.sh installs it";
    ref_ = ReadReference();
    ASSERT_GE(ref_.size(), static_cast<std::size_t>(kElements));
    infos_ = ShippedLines("PSEINFOS.PSE");
    ASSERT_EQ(infos_.size(), static_cast<std::size_t>(kElements));
  }
  Reference ref_;
  std::vector<std::string> infos_;
};

TEST_F(ReferenceValues, ReadsTheReferenceInTheCardsUnits) {
  EXPECT_NEAR(*ref_[26].field[kMelting], 1537.85, 1e-9);  // 1811 K
  EXPECT_NEAR(*ref_[1].field[kDensity], 0.0000899, 1e-12);
  EXPECT_FALSE(ref_[2].field[kMelting].has_value());  // helium: ""
}

TEST_F(ReferenceValues, CardAgreesWithTheSecondReferenceWithinTheTolerance) {
  int compared = 0;
  auto wrong = Disagreements(infos_, ref_, &compared);
  std::string list;
  for (const auto& w : wrong) list += "\n  " + w;
  EXPECT_TRUE(wrong.empty()) << list;
  EXPECT_GT(compared, 280);
}

// An outdated figure on the card is caught, however the rest agrees.
TEST_F(ReferenceValues, CatchesAnOutdatedValue) {
  struct Case {
    int element, field;
    const char* old;  // the figure of an older table
  } cases[] = {{12, kBoiling, "1107"}, {5, kMelting, "2092"}, {26, kBoiling, "2750"},
               {14, kBoiling, "2357"}, {56, kBoiling, "1805"}, {6, kBoiling, "4827"},
               {76, kBoiling, "5027"}, {88, kDensity, "5.0"}, {25, kDensity, "7.9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.element) + " " + c.old);
    auto infos = infos_;
    std::string& line = infos[c.element - 1];
    std::size_t start = 0;
    for (int i = 1; i < c.field; ++i) start = line.find('#', start) + 1;
    line.replace(start, line.find('#', start) - start, c.old);
    auto wrong = Disagreements(infos, ref_);
    ASSERT_EQ(wrong.size(), 1u);
    EXPECT_EQ(wrong[0].rfind(std::to_string(c.element) + " field " + std::to_string(c.field), 0), 0u) << wrong[0];
  }
}

// A stand-in is kept only while the package really differs from it.
TEST_F(ReferenceValues, EveryStandInIsNeeded) {
  for (const auto& [key, standIn] : kStandIns) {
    auto [n, field] = key;
    auto theirs = ref_[n].field[field];
    if (!theirs) continue;
    CardValue exact{standIn.value, 6, ""};
    EXPECT_GT(std::fabs(*theirs - standIn.value), Tolerance(field, exact, standIn.value))
        << n << " field " << field << ": " << standIn.why;
  }
}

}  // namespace
}  // namespace stk::datatest
