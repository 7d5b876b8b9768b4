// The generator of SECURITY.PSE: what good sources give and which faults it
// refuses, naming the line.
#include <gtest/gtest.h>

#include "tools/substance_file/security_pse.h"

namespace stk {
namespace {

// Three substances, deliberately out of order; the umlaut sorts as its base letter.
const std::string kHeader = "# Name | Synonym | Sym | R | S | Schutz | ppm | mg | K | CAS\n\n";
// A lone "-" stands for a column without an entry and is carried into the record as it is; an
// empty column is refused.
const std::string kWater = "Wasser | H2O | - | - | - | - | - | - | - | 7732-18-5\n";
const std::string kAcetone = "Aceton | Propanon | F,Xi | 11-36-66-67 | 2-9-16-26 | Schutzbrille | 500 | 1200 | - | 67-64-1\n";
// Ä must come between Aceton and Wasser, which comparing the bytes wouldn't give: its UTF-8 and
// CP437 codes both lie above the plain letters.
const std::string kPotash = "Ätzkali | KOH | C | 22-35 | 1/2-26 | Schutzbrille | - | - | - | 1310-58-3\n";
// Namespace constants in one file are initialised in the order they are written, so this line has
// to stay below its four parts.
const std::string kSource = kHeader + kWater + kAcetone + kPotash;

// "src.txt" is only the name used in messages, no file is opened; 3 is the number of substances
// the source must hold.
std::string Build(const std::string& text) { return BuildSecurityPse(text, "src.txt", 3); }

TEST(SecurityPse, SortsNumbersAndLaysOutTheRecords) {
  // The first columns are padded, F,Xi with two blanks to six characters, and the later ones are
  // not. Phrases get "R " or "S " in front, but a "-" stays bare. The escape \x8e ends before the
  // t, which is no hex digit.
  EXPECT_EQ(Build(kSource),
            "  1#Aceton                         #Propanon             #F,Xi  #R 11-36-66-67#S 2-9-16-26#"
            "Schutzbrille#500#1200#-#67-64-1#\r\n"
            "  2#\x8etzkali                        #KOH                  #C     #R 22-35#S 1/2-26#"
            "Schutzbrille#-#-#-#1310-58-3#\r\n"
            "  3#Wasser                         #H2O                  #-     #-#-#-#-#-#-#7732-18-5#\r\n");
}

TEST(SecurityPse, RefusesWhatWouldNotFitTheListOrTheCard) {
  // A valid record from which the faulty lines differ in one point. Its CAS number checks as 8*1 +
  // 7*2 + 6*3 + 4*4 + 6*5 + 7*6 = 128, whose last digit is the final 8; with 9 it is refused.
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

}  // namespace
}  // namespace stk
