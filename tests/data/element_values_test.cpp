// The element card against the references of the audit (element_audit.h).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/data/element_audit.h"
#include "tests/data/card_value.h"
#include "tests/data/shipped_files.h"

namespace stk::datatest {
namespace {

class ElementValues : public ::testing::Test {
 protected:
  void SetUp() override {
    refs_ = ReadReferences();
    for (const auto& r : refs_) ASSERT_TRUE(r.ok) << r.name << " cannot be read: scripts/setup.sh installs it";
    infos_ = ShippedLines("PSEINFOS.PSE");
    ASSERT_EQ(infos_.size(), static_cast<std::size_t>(kElements));
  }
  static std::string List(const std::vector<std::string>& faults) {
    std::string list;
    for (const auto& f : faults) list += "\n  " + f;
    return list;
  }
  std::vector<Reference> refs_;
  std::vector<std::string> infos_;
};

TEST_F(ElementValues, EveryValueAgreesWithItsReferences) {
  auto result = AuditElementValues(infos_, refs_);
  EXPECT_TRUE(result.faults.empty()) << List(result.faults);
}

TEST_F(ElementValues, ReadsEachReferenceInTheCardsUnits) {
  auto figure = [&](const char* name, int n, int field) {
    for (const auto& r : refs_)
      if (r.name == name) {
        auto f = r.figures.find({n, field});
        return f == r.figures.end() ? std::optional<double>{} : std::optional<double>{f->second};
      }
    return std::optional<double>{};
  };
  EXPECT_NEAR(*figure("CIAAW/NIST fixture", 34, kMass), 78.971, 1e-9);
  EXPECT_NEAR(*figure("CIAAW/NIST fixture", 103, kMass), 266, 1e-9);  // [266]
  EXPECT_NEAR(*figure("CIAAW/NIST fixture", 11, kIonisation), 5.139076, 1e-9);
  EXPECT_FALSE(figure("CIAAW/NIST fixture", 104, kIonisation));
  EXPECT_NEAR(*figure("periodic-table", 26, kMelting), 1537.85, 1e-9);    // 1811 K
  EXPECT_NEAR(*figure("periodic-table", 1, kIonisation), 13.598, 0.005);  // 1312 kJ/mol
  EXPECT_NEAR(*figure("periodic-table", 1, kMass), 1.00794, 1e-9);        // "1.00794(4)"
  EXPECT_NEAR(*figure("periodic-table", 43, kMass), 98, 1e-9);            // [98]
  EXPECT_FALSE(figure("periodic-table", 2, kMelting));                    // ""
  EXPECT_NEAR(*figure("bodr", 26, kMass), 55.845, 1e-9);
  EXPECT_FALSE(figure("bodr", 85, kIonisation));  // bodr's 0 means unknown
  EXPECT_NEAR(*figure("python3-periodictable", 26, kDensity), 7.874, 1e-9);
  EXPECT_NEAR(*figure("python3-periodictable", 28, kDensity), 8.902, 1e-9);  // (8.902, "T=25")
  EXPECT_FALSE(figure("python3-periodictable", 85, kDensity));              // None
  EXPECT_NEAR(*figure("ideal gas", 1, kDensity), 0.0000899, 0.0000002);
}

// The audit holds every value: each numeric field is compared with at
// least one reference for most elements.
TEST_F(ElementValues, EveryFieldIsCompared) {
  auto result = AuditElementValues(infos_, refs_);
  const std::pair<int, int> least[] = {{kMass, 2 * 118 - 20}, {kDensity, 2 * 90}, {kMelting, 2 * 90},
                                       {kBoiling, 2 * 85},    {kPauling, 2 * 80}, {kIonisation, 2 * 95}};
  for (auto [field, count] : least) EXPECT_GE(result.compared[field], count) << "field " << field;
}

// Each single wrong value in a copy of the shipped data is caught: the
// faults the audit must see, at the size the tolerances are made for.
TEST_F(ElementValues, CatchesASingleChangedValue) {
  struct Case {
    int element, field;
    const char* text;
    const char* what;
  } cases[] = {
      {26, kDensity, "8.110", "a density 3 % high"},
      {79, kDensity, "18.72", "a density 3 % low"},
      {26, kMelting, "1546", "a melting point 8 K high"},
      {29, kBoiling, "2554", "a boiling point 8 K low"},
      {8, kMelting, "-210.79", "a gas's melting point 8 K high"},
      {11, kIonisation, "5.2391", "an ionisation energy 0.1 eV high"},
      {43, kIonisation, "7.019", "an ionisation energy 0.1 eV low"},
      {43, kMass, "[98]", "a mass number 1 off"},
      {118, kMass, "[295]", "the last mass number 1 off"},
      {34, kMass, "78.96", "the atomic weight before 2013"},
      {82, kMass, "207.3", "a weight 0.1 u off"},
      {17, kPauling, "3.26", "an electronegativity 0.1 off"},
      {8, kShare, "4.61", "a share a power of ten off"},
      {8, kDensity, "0.001529", "a gas's density 7 % off"},
      {26, kDensity, "-", "a value left out"},
      {104, kMass, "267.00", "a mass number as a weight"},
      {22, kMelting, "1670 (u. Druck)", "a condition that does not belong"},
      {100, kMelting, "1527", "an estimate shown as a fact"},
      {56, kBoiling, "18O5", "a value that is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.element) + " field " + std::to_string(c.field) + ": " + c.what);
    auto infos = infos_;
    std::string& line = infos[c.element - 1];
    std::size_t start = 0;
    for (int i = 1; i < c.field; ++i) start = line.find('#', start) + 1;
    line.replace(start, line.find('#', start) - start, c.text);
    auto faults = AuditElementValues(infos, refs_).faults;
    ASSERT_FALSE(faults.empty());
    const std::string at = std::to_string(c.element) + " field " + std::to_string(c.field);
    bool named = c.field == kShare;  // the share shows in the sum
    for (const auto& f : faults) named = named || f.rfind(at, 0) == 0;
    EXPECT_TRUE(named) << List(faults);
  }
}

// A stand-in is kept only while its reference really differs from it.
TEST_F(ElementValues, EveryStandInIsNeeded) {
  for (const auto& ref : refs_) {
    for (const auto& [key, standIn] : StandInsFor(ref.name)) {
      auto [n, field] = key;
      auto theirs = ref.figures.find(key);
      if (theirs == ref.figures.end()) continue;
      std::string exact = std::to_string(standIn.value);
      EXPECT_GT(std::fabs(theirs->second - standIn.value), Tolerance(field, exact, standIn.value, ref.name))
          << ref.name << ": " << n << " field " << field << ": " << standIn.why;
    }
  }
}

}  // namespace
}  // namespace stk::datatest
