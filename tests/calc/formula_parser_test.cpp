#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "calc/formula_parser.h"
#include "core/fields.h"
#include "core/number_text.h"

namespace stk {
namespace {

const FormulaTables& Tables() {
  static const FormulaTables t = BuildFormulaTables();
  return t;
}

std::string Mass(std::string formula) { return FormatNumber(ComputeMolarMass(Tables(), formula), 6); }

TEST(FormulaElementTable, HoldsTheBuiltInList) {
  const auto& e = Tables().elements;
  ASSERT_EQ(e.size(), 119u);  // index 0 unused
  EXPECT_EQ(e[1].symbol, "H");
  EXPECT_FLOAT_EQ(e[1].mass, 1.01f);
  EXPECT_EQ(e[28].symbol, "Ni");
  EXPECT_EQ(e[28].mass, 58.69f);  // 58.6934 on the card
  EXPECT_EQ(e[44].symbol, "Ru");
  EXPECT_EQ(e[44].mass, 101.07f);
  EXPECT_EQ(e[78].symbol, "Pt");
  EXPECT_EQ(e[78].mass, 195.08f);
  // today's symbols, and the mass numbers the element cards show
  EXPECT_EQ(e[104].symbol, "Rf");
  EXPECT_EQ(e[104].mass, 267.0f);
  EXPECT_EQ(e[105].symbol, "Db");
  EXPECT_EQ(e[105].mass, 268.0f);
  EXPECT_EQ(e[112].symbol, "Cn");
  EXPECT_EQ(e[118].symbol, "Og");
  EXPECT_EQ(e[118].mass, 294.0f);
  const auto& former = Tables().formerSymbols;
  ASSERT_EQ(former.size(), 2u);
  EXPECT_EQ(former[0].symbol, "Ku");
  EXPECT_EQ(former[0].position, 104);
  EXPECT_EQ(former[1].symbol, "Ha");
  EXPECT_EQ(former[1].position, 105);
  for (std::size_t i = 1; i < e.size(); ++i) {
    EXPECT_GT(e[i].mass, 0) << i;
    EXPECT_TRUE(e[i].symbol.size() == 1 || e[i].symbol.size() == 2) << i;
  }
}

TEST(FormulaCharacterSet, HasTheSeventyOneCharactersAndTheHydrateSigns) {
  const std::string& s = Tables().characterSet;
  EXPECT_EQ(s.size(), 75u);
  for (char c : std::string("\xF0* \xFA\xF9")) EXPECT_NE(s.find(c), std::string::npos) << int(c);
  for (char c : std::string(".,\x94+")) EXPECT_EQ(s.find(c), std::string::npos) << int(c);
}

// The calculator's masses are the card's, rounded to two decimals: the two
// can never disagree.
TEST(FormulaElementTable, MassesAreTheCardsRoundedToTwoDecimals) {
  std::ifstream in(std::string(STK_TEST_PROGRAM_DIR) + "PSEINFOS.PSE", std::ios::binary);
  ASSERT_TRUE(in) << "PSEINFOS.PSE is not built";
  std::string line;
  int n = 0;
  while (std::getline(in, line) && n < 118) {
    ++n;
    std::string symbol = TrimRight(ExtractField(line, 2));
    std::string mass = TrimRight(ExtractField(line, 4));
    if (mass.front() == '[') mass = mass.substr(1, mass.size() - 2);
    SCOPED_TRACE(std::to_string(n) + " " + symbol + " " + mass);
    ASSERT_LT(static_cast<std::size_t>(n), Tables().elements.size());
    EXPECT_EQ(Tables().elements[n].symbol, symbol);
    EXPECT_EQ(Tables().elements[n].mass, static_cast<float>(std::round(std::stod(mass) * 100) / 100));
  }
  EXPECT_EQ(n, 118);
}

TEST(ComputeMolarMass, FormulasAsTheCalculatorShowsThem) {
  const std::string triple = "HC" + std::string(1, static_cast<char>(240)) + "CH";
  struct Case {
    std::string formula;
    const char* shown;
  } cases[] = {
      {"H2O", " 18.02"},          {"Ca(OH)2", " 74.1"},      {"[Cu(NH3)4]SO4", " 227.77"},
      {"{[Fe(CN)6]}K4", " 368.37"}, {"Fe2(SO4)3", " 399.88"}, {"C6H12O6", " 180.18"},
      {"CH3-CH2-OH", " 46.08"},   {triple, " 26.04"},        {"CuSO4-5H2O", " 249.71"},
      {"2H2O", " 18.02"},         {"CO", " 28.01"},          {"Co", " 58.93"},
      {"co", " 0"},               {"O", " 16"},              {"He", " 4"},
      {"H999", " 1008.99"},       {"H0", " 0"},              {"H1000", " 0"},
      {"Hx", " 0"},               {"Xx", " 0"},              {"", " 0"},
      {"H2 O", " 0"},             {"NaCl.", " 0"},           {"(H2O", " 0"},
      {"H)2O", " 0"},             {"H05", " 5.05"},          {"(H]2", " 2.02"},
      {"(H)0", " 0"},             {"C=O", " 28.01"},         {"J", " 0"},
      {"H)1O", " 0"},             {"NaCl", " 58.44"},
      {"Pt", " 195.08"},          {"K2PtCl6", " 485.98"},
  };
  for (const auto& c : cases) EXPECT_EQ(Mass(c.formula), c.shown) << "formula \"" << c.formula << '"';
}

// Every symbol the table shows, and the former names of 104 and 105.
TEST(ComputeMolarMass, TheHeaviestElementsAndTheFormerSymbols) {
  struct Case {
    std::string formula;
    const char* shown;
  } cases[] = {
      {"Og", " 294"},    {"Ts", " 294"},      {"Rf", " 267"},       {"Db", " 268"},
      {"Ku", " 267"},    {"Ha", " 268"},      {"KuCl4", " 408.8"},  {"HaCl5", " 445.25"},
      {"CnCl2", " 355.9"}, {"Cn2Hg", " 770.59"}, {"Mt", " 278"},     {"Nh", " 286"},
      {"Fl", " 289"},    {"Mc", " 290"},      {"Lv", " 293"},       {"Hs", " 271"},
      {"og", " 0"},      {"OG", " 0"},        {"Uuo", " 0"},        {"Uut", " 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Mass(c.formula), c.shown) << "formula \"" << c.formula << '"';
}

TEST(ComputeMolarMass, WorkedExampleAndTheCallersText) {
  std::string f = "[Cu(NH3)4]SO4";
  float m = ComputeMolarMass(Tables(), f);
  EXPECT_EQ(f, "(Cu(NH3)4)SO4");
  // Single precision, sums and products formed in double.
  float total = 0;
  auto add = [&](double x) { total = static_cast<float>(total + x); };
  add(1.0 * 63.55f * 1);
  add(1.0 * 14.01f * 4);
  add(3.0 * 1.01f * 4);
  add(1.0 * 32.06f * 1);
  add(4.0 * 16.00f * 1);
  EXPECT_EQ(m, total);
  EXPECT_EQ(FormatNumber(m, 6), " 227.77");

  std::string curly = "{[Fe(CN)6]}K4";
  ComputeMolarMass(Tables(), curly);
  EXPECT_EQ(curly, "((Fe(CN)6))K4");
  // A rejected character leaves the text alone; a rejected symbol does not.
  std::string point = "[H2.O]";
  EXPECT_EQ(ComputeMolarMass(Tables(), point), 0);
  EXPECT_EQ(point, "[H2.O]");
  std::string unknown = "[Xx]";
  EXPECT_EQ(ComputeMolarMass(Tables(), unknown), 0);
  EXPECT_EQ(unknown, "(Xx)");
}

TEST(ComputeMolarMass, BracketCountsPastSixteenBitsAreRefused) {
  std::string ok = "((((H)2)2)2)2";  // multiplier 16
  EXPECT_EQ(Mass(ok), " 16.16");
  std::string nested = "(((H)99)99)99";  // 970299 would wrap a 16-bit integer
  EXPECT_EQ(ComputeMolarMass(Tables(), nested), 0);
  std::string edge = "((H)181)181";  // 32761 still fits
  EXPECT_GT(ComputeMolarMass(Tables(), edge), 0);
  std::string over = "((H)182)181";  // 32942 does not
  EXPECT_EQ(ComputeMolarMass(Tables(), over), 0);
}

// Brackets that do not pair are refused, not read as some other formula.
TEST(ComputeMolarMass, UnbalancedBracketsAreRefused) {
  for (const char* f : {"H)2O", "H)1O", "(H2O", "H2O)", "(H)3)2O", "((O)3", "(", ")", "()", ")(", "[H2O}}"})
    EXPECT_EQ(Mass(f), " 0") << f;
  EXPECT_EQ(Mass("((O)3)2H"), " 97.01");  // balanced: H counts once
  EXPECT_EQ(Mass("[(H2O)]"), " 18.02");
}

// Hydrates as books write them: the part after the sign counts as often as
// the number after the sign says, 1 without a number for * and the dots.
TEST(ComputeMolarMass, HydrateNotations) {
  const std::string dot(1, '\xFA'), bullet(1, '\xF9');
  struct Case {
    std::string formula;
    const char* shown;
  } cases[] = {
      {"CuSO4*5H2O", " 249.71"},          {"CuSO4" + dot + "5H2O", " 249.71"},
      {"CuSO4" + bullet + "5H2O", " 249.71"}, {"CuSO4 5H2O", " 249.71"},
      {"CuSO4-5H2O", " 249.71"},          {"CuSO4*H2O", " 177.63"},
      {"CaSO4" + dot + "2H2O", " 172.18"}, {"Na2CO3*10H2O", " 286.19"},
      {"Fe2(SO4)3*9H2O", " 562.06"},      {"[Cu(NH3)4]SO4*H2O", " 245.79"},
      {"KAl(SO4)2*12H2O", " 474.44"},     {"CuCl2*2NH3*2H2O", " 204.57"},
      // The dash before a letter stays a bond; a blank needs its number.
      {"CH3-CH2-OH", " 46.08"},           {"CuSO4 H2O", " 0"},
      // Signs with nothing on one side, inside a bracket, or a 0 or four digits.
      {"*5H2O", " 0"},                    {"CuSO4*", " 0"},
      {"CuSO4*5", " 0"},                  {"(CuSO4*5H2O)", " 0"},
      {"CuSO4*0H2O", " 0"},               {"CuSO4*1000H2O", " 0"},
      {"CuSO4**5H2O", " 0"},              {"CuSO4  5H2O", " 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Mass(c.formula), c.shown) << "formula \"" << c.formula << '"';
}

TEST(LookUpElementSymbol, ExactCaseSensitiveFirstMatch) {
  EXPECT_EQ(LookUpElementSymbol(Tables(), "H"), 1);
  EXPECT_EQ(LookUpElementSymbol(Tables(), "Co"), 27);
  EXPECT_EQ(LookUpElementSymbol(Tables(), "CO"), 0);
  EXPECT_EQ(LookUpElementSymbol(Tables(), "co"), 0);
  EXPECT_EQ(LookUpElementSymbol(Tables(), "Ha"), 105);  // the former symbol of Db
  EXPECT_EQ(LookUpElementSymbol(Tables(), "Ku"), 104);
  EXPECT_EQ(LookUpElementSymbol(Tables(), "Db"), 105);
  EXPECT_EQ(LookUpElementSymbol(Tables(), "Og"), 118);
  EXPECT_EQ(LookUpElementSymbol(Tables(), ""), 0);
  EXPECT_EQ(LookUpElementSymbol(Tables(), "Hee"), 0);
  EXPECT_EQ(LookUpElementSymbol(Tables(), "##"), 0);
  // The index agrees with a plain search through the table for every token.
  FormulaTables plain = Tables();
  plain.indexed = false;
  for (int a = 32; a < 128; ++a)
    for (int b = -1; b < 128; b += 1) {
      std::string token(1, static_cast<char>(a));
      if (b >= 32) token += static_cast<char>(b);
      ASSERT_EQ(LookUpElementSymbol(Tables(), token), LookUpElementSymbol(plain, token)) << token;
    }
}

TEST(ReadAtomCount, DigitsAtTheStartPosition) {
  struct Case { const char* text; int start; int count; } cases[] = {
      {"H2O", 2, 2}, {"H2O", 4, 1}, {"H2O", 9, 1}, {"H05", 2, 5}, {"H999", 2, 999},
      {"H0", 2, 0},  {"H1000", 2, 0}, {"H000", 2, 0}, {"H0001", 2, 0}, {"O", 2, 1}, {"C12", 2, 12},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadAtomCount(c.text, c.start), c.count) << c.text << " at " << c.start;
}

TEST(FindMatchingBracket, NestingAndNeverClosed) {
  EXPECT_EQ(FindMatchingBracket("(Cu(NH3)4)SO4", 1), 10);
  EXPECT_EQ(FindMatchingBracket("(Cu(NH3)4)SO4", 4), 8);
  EXPECT_EQ(FindMatchingBracket("(H2O", 1), 5);
  EXPECT_EQ(FindMatchingBracket("()", 1), 2);
  EXPECT_EQ(FindMatchingBracket("((", 1), 3);
}

}  // namespace
}  // namespace stk
