// The description of SECURITY.PSE that its generator and the program share:
// a record written is the record read, and what cannot be stored is refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/substance_format.h"

namespace stk {
namespace {

TEST(SubstanceFormat, ARecordWrittenIsTheRecordRead) {
  SubstanceRecord r;
  r.number = 7;
  r.name = "Ameisens\x84ure";
  r.synonym = "Methans\x84ure";
  r.symbols = "C";
  r.cardValues = {"R 35", "S 1/2-23", "Abzug", "5", "9,5", "-"};
  r.cas = "64-18-6";
  const std::string line = FormatSubstanceLine(r);
  EXPECT_EQ(line, "  7#Ameisens\x84ure                   #Methans\x84ure          #C     #R 35#S 1/2-23#Abzug#5#9,5#-#"
                  "64-18-6#");
  const SubstanceRecord back = ParseSubstanceLine(line + "   ");
  EXPECT_EQ(back.number, 7);
  EXPECT_EQ(back.name, r.name);
  EXPECT_EQ(back.synonym, r.synonym);
  EXPECT_EQ(back.symbols, r.symbols);
  EXPECT_EQ(back.cardValues, r.cardValues);
  EXPECT_EQ(back.cas, r.cas);
  // A record that fills every place exactly still fits.
  r.number = 999;
  r.name.assign(kSubstanceNameWidth, 'n');
  r.synonym.assign(kSynonymWidth, 's');
  r.symbols.assign(kHazardSymbolWidth, 'X');
  r.cardValues[0].assign(kCardValueWidth, 'r');
  EXPECT_EQ(ParseSubstanceLine(FormatSubstanceLine(r)).name, r.name);
}

TEST(SubstanceFormat, RefusesRecordsThatCannotBeStoredOrRead) {
  const SubstanceRecord good{1, "Wasser", "H2O", "-", {"-", "-", "-", "-", "-", "-"}, "7732-18-5"};
  EXPECT_EQ(SubstanceRecordFault(good), "");
  struct Case {
    const char* what;
    void (*spoil)(SubstanceRecord&);
  } cases[] = {
      {"number 0", [](SubstanceRecord& r) { r.number = 0; }},
      {"number 1000", [](SubstanceRecord& r) { r.number = 1000; }},
      {"name of 32", [](SubstanceRecord& r) { r.name.assign(kSubstanceNameWidth + 1, 'n'); }},
      {"a hash in the synonym", [](SubstanceRecord& r) { r.synonym = "H#O"; }},
      {"a CR in a card value", [](SubstanceRecord& r) { r.cardValues[2] = "Abzug\r"; }},
      {"Ctrl-Z in the CAS number", [](SubstanceRecord& r) { r.cas = "\x1A"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SubstanceRecord r = good;
    c.spoil(r);
    EXPECT_NE(SubstanceRecordFault(r), "");
    EXPECT_THROW(FormatSubstanceLine(r), std::invalid_argument);
  }
  EXPECT_THROW(ParseSubstanceLine("  1#Wasser#H2O#-#-#-#-#-#-#-#"), std::invalid_argument);  // no CAS field
}

}  // namespace
}  // namespace stk
