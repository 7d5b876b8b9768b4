// The generator of SECURITY.PSE and the record description it shares with
// the program: what good sources give, which faults it refuses, and that a
// record written is the record read.
#include <gtest/gtest.h>

#include "app/substance_format.h"
#include "tools/substance_file/security_pse.h"

namespace stk {
namespace {

// Three substances, deliberately out of order; the umlaut sorts as its base letter.
const std::string kHeader = "# Name | Synonym | Sym | R | S | Schutz | ppm | mg | K | CAS\n\n";
const std::string kWater = "Wasser | H2O | - | - | - | - | - | - | - | 7732-18-5\n";
const std::string kAcetone = "Aceton | Propanon | F,Xi | 11-36-66-67 | 2-9-16-26 | Schutzbrille | 500 | 1200 | - | 67-64-1\n";
const std::string kPotash = "Ätzkali | KOH | C | 22-35 | 1/2-26 | Schutzbrille | - | - | - | 1310-58-3\n";
const std::string kSource = kHeader + kWater + kAcetone + kPotash;

std::string Build(const std::string& text) { return BuildSecurityPse(text, "src.txt", 3); }

TEST(SecurityPse, SortsNumbersAndLaysOutTheRecords) {
  EXPECT_EQ(Build(kSource),
            "  1#Aceton                         #Propanon             #F,Xi  #R 11-36-66-67#S 2-9-16-26#"
            "Schutzbrille#500#1200#-#67-64-1#\r\n"
            "  2#\x8etzkali                        #KOH                  #C     #R 22-35#S 1/2-26#"
            "Schutzbrille#-#-#-#1310-58-3#\r\n"
            "  3#Wasser                         #H2O                  #-     #-#-#-#-#-#-#7732-18-5#\r\n");
}

TEST(SecurityPse, RefusesWhatWouldNotFitTheListOrTheCard) {
  const std::string good = "Zinn(IV)-chlorid | SnCl4 | C | 34 | 26 | - | - | - | - | 7646-78-8";
  struct Case {
    const char* fault;
    std::string line;  // replaces the water, on line 3 of the source
    std::string message;
  } cases[] = {
      {"name of 32", "Zinn(IV)-chlorid, sehr rein, kristal | SnCl4 | C | 34 | 26 | - | - | - | - | 7646-78-8",
       "src.txt:3: name longer than 31"},
      {"synonym of 22", "Zinn(IV)-chlorid | Zinntetrachlorid wasser | C | 34 | 26 | - | - | - | - | 7646-78-8",
       "src.txt:3: synonym longer than 21"},
      {"symbols of 7", "Zinn(IV)-chlorid | SnCl4 | F+,T+,N | 34 | 26 | - | - | - | - | 7646-78-8",
       "src.txt:3: hazard symbols longer than 6"},
      {"value of 33", "Zinn(IV)-chlorid | SnCl4 | C | 34 | 26 | Schutzbrille, Handschuhe, Abzug!! | - | - | - | 7646-78-8",
       "src.txt:3: \"Schutzbrille, Handschuhe, Abzug!!\" longer than 32"},
      {"phrases of 33 with their letter", "Zinn(IV)-chlorid | SnCl4 | C | 12345678901234567890123456789012 | 26 | - | - | - | - | 7646-78-8",
       "longer than 32"},
      {"a hash", "Zinn(IV)-chlorid | SnCl4 | C | 34#52 | 26 | - | - | - | - | 7646-78-8", "src.txt:3: \"#\" in a column"},
      {"nine columns", "Zinn(IV)-chlorid | SnCl4 | C | 34 | 26 | - | - | - | -", "src.txt:3: expected 10 columns"},
      {"an empty column", "Zinn(IV)-chlorid | SnCl4 | C | 34 | 26 |  | - | - | - | 7646-78-8",
       "src.txt:3: empty column"},
      {"no CP437 code", "Zinn(IV)-chlorid | SnCl4 | C | 34 | 26 | - | - | mg/m³ | - | 7646-78-8",
       "src.txt:3: character without a CP437 code"},
      {"a line end inside", "Zinn(IV)-chlorid | SnCl4 | C | 34 | 26 | Abzug\rBrille | - | - | - | 7646-78-8",
       "src.txt:3: character without a CP437 code"},
      {"a bad check digit", "Zinn(IV)-chlorid | SnCl4 | C | 34 | 26 | - | - | - | - | 7646-78-9",
       "src.txt:3: \"7646-78-9\" is no CAS number"},
      {"no CAS number", "Zinn(IV)-chlorid | SnCl4 | C | 34 | 26 | - | - | - | - | -", "\"-\" is no CAS number"},
      {"a name twice", "Aceton | Dimethylketon | F,Xi | 11 | 2 | - | - | - | - | 67-64-1", "src.txt:4: name given twice"},
      {"two substances", "", "src.txt:5: expected 3 substances, found 2"},
      {"four substances", good + "\n" + good, "expected 3 substances, found 4"},
  };
  // The replacement itself builds.
  EXPECT_NO_THROW(Build(kHeader + good + "\n" + kAcetone + kPotash));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    try {
      Build(kHeader + c.line + "\n" + kAcetone + kPotash);
      ADD_FAILURE() << "accepted";
    } catch (const SubstanceSourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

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
