// The card values against Debian's bodr data (the Blue Obelisk Data
// Repository): atomic weights, electronegativities, ionisation energies and
// melting and boiling points, each within the rounding the card shows.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "core/fields.h"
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

// The number at the start of a card value and the number of its decimals;
// nothing for "-". A mass number in brackets ("[97]") counts as the number.
struct Shown {
  double value = 0;
  int decimals = 0;
  std::string rest;  // what follows the number ("(sublim.)")
};

std::optional<Shown> Parse(std::string text) {
  text = TrimRight(text);
  if (text == "-") return std::nullopt;
  if (!text.empty() && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
  std::size_t used = 0;
  Shown s;
  s.value = std::stod(text, &used);
  std::string number = text.substr(0, used);
  auto point = number.find('.');
  s.decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
  s.rest = text.substr(used);
  return s;
}

// The cases where the card deliberately differs from bodr, and why.
const std::set<std::pair<int, std::string>> kNotFromBodr = {
    {84, "bo:boilingpoint"},  // missing in bodr; 962 °C from the CRC Handbook
    {85, "bo:ionization"},    // bodr has 0 for unknown; measured 9.3175 eV (2013)
    {97, "bo:boilingpoint"},  // bodr's 983 K lies below the melting point
    {98, "bo:boilingpoint"},  // bodr's 1173 K equals the melting point
};

// Values that carry a condition after the number.
const std::map<std::pair<int, int>, std::string> kAnnotated = {
    {{2, 6}, " (25 bar)"}, {{33, 6}, " (u. Druck)"}, {{33, 7}, " (sublim.)"}};

TEST(BodrValues, CardValuesAgreeWithBodrWithinTheirRounding) {
  if (!std::ifstream(kBodrElements)) GTEST_SKIP() << "bodr is not installed (scripts/setup.sh installs it)";
  auto bodr = ReadBodr();
  ASSERT_GE(bodr.size(), 109u);
  auto infos = ShippedLines("PSEINFOS.PSE");
  ASSERT_EQ(infos.size(), 108u);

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
  for (int n = 1; n <= 108; ++n) {
    const BodrAtom& atom = bodr[n];
    for (const Column& col : columns) {
      SCOPED_TRACE(std::to_string(n) + " field " + std::to_string(col.field));
      std::string line = infos[n - 1];
      auto shown = Parse(ExtractField(line, col.field));
      auto annotation = kAnnotated.find({n, col.field});
      if (shown) {
        EXPECT_EQ(shown->rest, annotation == kAnnotated.end() ? "" : annotation->second);
      }
      if (kNotFromBodr.count({n, col.key})) continue;
      auto it = atom.find(col.key);
      ASSERT_EQ(shown.has_value(), it != atom.end()) << "a value exactly where bodr has one";
      if (!shown) continue;
      double expected = std::stod(it->second) + col.offset;
      double tolerance = 0.5 * std::pow(10.0, -shown->decimals) + 1e-9;
      EXPECT_NEAR(shown->value, expected, tolerance) << "bodr: " << it->second;
      ++compared;
    }
  }
  EXPECT_GT(compared, 400);
}

TEST(BodrValues, MassesWithoutStandardWeightShowTheMassNumberInBrackets) {
  if (!std::ifstream(kBodrElements)) GTEST_SKIP() << "bodr is not installed";
  auto bodr = ReadBodr();
  auto infos = ShippedLines("PSEINFOS.PSE");
  ASSERT_EQ(infos.size(), 108u);
  for (int n = 1; n <= 108; ++n) {
    std::string line = infos[n - 1];
    std::string mass = TrimRight(ExtractField(line, 4));
    bool massNumber = bodr[n]["bo:mass"].find('.') == std::string::npos;
    EXPECT_EQ(mass.front() == '[', massNumber) << n << ": " << mass;
  }
}

}  // namespace
}  // namespace stk::datatest
