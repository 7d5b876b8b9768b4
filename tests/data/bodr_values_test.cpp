// The card values against Debian's bodr data (the Blue Obelisk Data
// Repository): atomic weights, electronegativities, ionisation energies and
// melting and boiling points, each within the rounding the card shows.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "core/fields.h"
#include "tests/data/card_value.h"
#include "tests/data/shipped_files.h"

namespace stk::datatest {
namespace {

const char* const kBodrElements = "/usr/share/bodr/elements.xml";

// The scalars of each atom of elements.xml by their dictRef ("bo:mass").
using BodrAtom = std::map<std::string, std::string>;

std::map<int, BodrAtom> ReadBodr() {
  std::ifstream in(kBodrElements);
  std::string xml((std::istreambuf_iterator<char>(in)), {});
  std::map<int, BodrAtom> atoms;
  std::size_t pos = 0;
  while ((pos = xml.find("<atom", pos)) != std::string::npos) {
    std::size_t end = xml.find("</atom>", pos);
    std::string block = xml.substr(pos, end - pos);
    pos = end;
    BodrAtom atom;
    std::size_t s = 0;
    while ((s = block.find("<scalar", s)) != std::string::npos) {
      std::size_t ref = block.find("dictRef=\"", s);
      std::size_t close = block.find('>', s);
      std::size_t stop = block.find("</scalar>", close);
      if (ref == std::string::npos || ref > close || stop == std::string::npos) break;
      ref += 9;
      std::string key = block.substr(ref, block.find('"', ref) - ref);
      atom[key] = block.substr(close + 1, stop - close - 1);
      s = stop;
    }
    if (atom.count("bo:atomicNumber")) atoms[std::stoi(atom["bo:atomicNumber"])] = atom;
  }
  return atoms;
}

// The cases where the card deliberately differs from bodr, and why. The
// melting and boiling points that bodr gives with outdated figures come from
// libelemental, confirmed by the npm package periodic-table and the CRC
// Handbook (data/README.md names the source of each one).
const std::set<std::pair<int, std::string>> kNotFromBodr = {
    {4, "bo:boilingpoint"},   // 2469 °C, bodr 2970
    {5, "bo:meltingpoint"},   // 2075 °C, bodr 2092
    {6, "bo:meltingpoint"},   // graphite sublimes; the triple point under pressure
    {6, "bo:boilingpoint"},   // the sublimation point, bodr 4827
    {12, "bo:boilingpoint"},  // 1090 °C, bodr 1107
    {13, "bo:boilingpoint"},  // 2519 °C, bodr 2467
    {14, "bo:boilingpoint"},  // 3265 °C, bodr 2357
    {16, "bo:meltingpoint"},  // 115.21 °C, bodr 119.1
    {23, "bo:meltingpoint"},  // 1910 °C, bodr 1890
    {23, "bo:boilingpoint"},  // 3407 °C, bodr 3377
    {24, "bo:meltingpoint"},  // 1907 °C, bodr 1857
    {25, "bo:boilingpoint"},  // 2061 °C, bodr 1962
    {26, "bo:meltingpoint"},  // 1538 °C, bodr 1535
    {26, "bo:boilingpoint"},  // 2861 °C, bodr 2750
    {27, "bo:boilingpoint"},  // 2927 °C, bodr 2870
    {28, "bo:boilingpoint"},  // 2913 °C, bodr 2732
    {43, "bo:meltingpoint"},  // 2157 °C, bodr 2204
    {56, "bo:boilingpoint"},  // 1897 °C, bodr 1805
    {76, "bo:boilingpoint"},  // 5012 °C, bodr 5027
    {84, "bo:boilingpoint"},  // missing in bodr; 962 °C from the CRC Handbook
    {85, "bo:ionization"},    // bodr has 0 for unknown; measured 9.3175 eV (2013)
    {88, "bo:boilingpoint"},  // 1737 °C, bodr 1140
    {93, "bo:boilingpoint"},  // 4000 °C, bodr 3902
    {97, "bo:boilingpoint"},  // bodr's 983 K lies below the melting point
    {98, "bo:boilingpoint"},  // bodr's 1173 K equals the melting point
    // bodr (2013) names isotopes found since as the longest-lived ones less
    // often than NUBASE2020: 278Mt (bodr 276), 286Nh (285), 290Mc (289).
    {109, "bo:mass"},
    {113, "bo:mass"},
    {115, "bo:mass"},
};

// Values that carry a condition after the number.
const std::map<std::pair<int, int>, std::string> kAnnotated = {
    {{2, 6}, " (25 bar)"},    {{6, 6}, " (u. Druck)"}, {{6, 7}, " (sublim.)"},
    {{33, 6}, " (u. Druck)"}, {{33, 7}, " (sublim.)"}};

TEST(BodrValues, CardValuesAgreeWithBodrWithinTheirRounding) {
  if (!std::ifstream(kBodrElements)) GTEST_SKIP() << "bodr is not installed (scripts/setup.sh installs it)";
  auto bodr = ReadBodr();
  ASSERT_GE(bodr.size(), static_cast<std::size_t>(kElements));
  auto infos = ShippedLines("PSEINFOS.PSE");
  ASSERT_EQ(infos.size(), static_cast<std::size_t>(kElements));

  struct Column {
    int field;
    const char* key;
    double offset;  // kelvin to degrees Celsius
  };
  const Column columns[] = {{4, "bo:mass", 0},
                            {6, "bo:meltingpoint", -273.15},
                            {7, "bo:boilingpoint", -273.15},
                            {9, "bo:electronegativityPauling", 0},
                            {10, "bo:ionization", 0}};
  int compared = 0;
  for (int n = 1; n <= kElements; ++n) {
    const BodrAtom& atom = bodr[n];
    for (const Column& col : columns) {
      SCOPED_TRACE(std::to_string(n) + " field " + std::to_string(col.field));
      std::string line = infos[n - 1];
      auto shown = ParseCardValue(ExtractField(line, col.field));
      auto annotation = kAnnotated.find({n, col.field});
      if (shown) {
        EXPECT_EQ(shown->rest, annotation == kAnnotated.end() ? "" : annotation->second);
      }
      if (kNotFromBodr.count({n, col.key})) continue;
      auto it = atom.find(col.key);
      ASSERT_EQ(shown.has_value(), it != atom.end()) << "a value exactly where bodr has one";
      if (!shown) continue;
      double expected = std::stod(it->second) + col.offset;
      EXPECT_NEAR(shown->value, expected, shown->Rounding()) << "bodr: " << it->second;
      ++compared;
    }
  }
  EXPECT_GT(compared, 400);
}

TEST(BodrValues, MassesWithoutStandardWeightShowTheMassNumberInBrackets) {
  if (!std::ifstream(kBodrElements)) GTEST_SKIP() << "bodr is not installed";
  auto bodr = ReadBodr();
  auto infos = ShippedLines("PSEINFOS.PSE");
  ASSERT_EQ(infos.size(), static_cast<std::size_t>(kElements));
  for (int n = 1; n <= kElements; ++n) {
    std::string line = infos[n - 1];
    std::string mass = TrimRight(ExtractField(line, 4));
    bool massNumber = bodr[n]["bo:mass"].find('.') == std::string::npos;
    EXPECT_EQ(mass.front() == '[', massNumber) << n << ": " << mass;
  }
}

}  // namespace
}  // namespace stk::datatest
