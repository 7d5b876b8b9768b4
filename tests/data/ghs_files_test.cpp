// The generator of the shipped GHS files: what it writes from good sources,
// and which faults it refuses, naming the source and the line.
#include <gtest/gtest.h>

#include "tools/ghs_files/ghs_files.h"

namespace stk {
namespace {

constexpr int kCount = 3;

// Three records as SECURITY.PSE holds them (CP437), the CAS number after the
// tenth "#".
const char* const kSecurity =
    "  1#Ameisens\x84ure                     #Methans\x84ure          #C     #R 35#S 1/2-23#Abzug#5#9,5#-#64-18-6#\r\n"
    "  2#Formaldehydl\x94sung (37 %)         #Formalin             #T     #R 23/24/25-34-40-43#S 1/2#Abzug#0,3#0,37#K3#50-00-0#\r\n"
    "  3#Wasser                         #H2O                  #      #-#-#-#-#-#-#7732-18-5#\r\n";

const char* const kStatements =
    "H226 | Flüssigkeit und Dampf entzündbar.\n"
    "H314 | Verursacht schwere Verätzungen der Haut und schwere Augenschäden.\n"
    "H350 | Kann Krebs erzeugen.\n"
    "P280 | Schutzhandschuhe/Schutzkleidung/Augenschutz/Gesichtsschutz tragen.\n"
    "P305+P351+P338 | BEI KONTAKT MIT DEN AUGEN: Einige Minuten lang behutsam mit Wasser spülen.\n";

const char* const kRisu = "VERBOT | Schülerverbot | H300 H350 H360*\nAB_JG10 | Schüler erst ab Jg. 10 | H224\n";

const std::string kFormaldehyde =
    "2 | 50-00-0 | Formaldehydlösung (37 %) | Carc. 1B; Skin Corr. 1B | H350 H314 | GHS05 GHS08 | Gefahr | "
    "P280 P305+P351+P338 | Skin Corr. 1B H314 >=25 | 6.1B | CLP Anhang VI (harmonisiert), 6. ATP | 2025-06 | "
    "seit 2016 Carc. 1B (6. ATP); früher K3";

GhsSources Sources(const std::string& ghs) { return {ghs, kStatements, kRisu, kSecurity}; }

TEST(GhsFiles, GoodSourcesGiveOneLinePerRecordAndTheWording) {
  auto files = BuildGhsFiles(
      Sources("# header\n" + kFormaldehyde + "\n"
              "1|64-18-6|Ameisensäure|Flam. Liq. 3; Skin Corr. 1A|H226 H314|GHS02 GHS05|Gefahr|P280|-|8A|"
              "Einstufung der Hersteller (typisch, SDB prüfen)|2024-11|-\n"),
      kCount);
  EXPECT_EQ(files.data,
            "  1#64-18-6#Flam. Liq. 3; Skin Corr. 1A#H226 H314#GHS02 GHS05#Gefahr#P280##8A#"
            "Einstufung der Hersteller (typisch, SDB pr\x81""fen)#2024-11##\r\n"
            "  2#50-00-0#Carc. 1B; Skin Corr. 1B#H350 H314#GHS05 GHS08#Gefahr#P280 P305+P351+P338#"
            "Skin Corr. 1B H314 >=25#6.1B#CLP Anhang VI (harmonisiert), 6. ATP#2025-06#"
            "seit 2016 Carc. 1B (6. ATP); fr\x81her K3#\r\n"
            // Not covered yet: number and CAS only.
            "  3#7732-18-5###########\r\n");
  EXPECT_EQ(files.statements.substr(0, files.statements.find("\r\n", 0) + 2),
            "H226#Fl\x81ssigkeit und Dampf entz\x81ndbar.#\r\n");
  EXPECT_NE(files.statements.find("P305+P351+P338#BEI KONTAKT MIT DEN AUGEN: Einige Minuten lang behutsam "
                                  "mit Wasser sp\x81len.#\r\n"),
            std::string::npos);
  EXPECT_EQ(files.risu, "VERBOT#Sch\x81lerverbot#H300 H350 H360*#\r\nAB_JG10#Sch\x81ler erst ab Jg. 10#H224#\r\n");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(GhsFiles, FaultsAreRefusedWithSourceAndLine) {
  struct Case {
    std::string ghs;
    const char* message;
  } cases[] = {
      {Replaced(kFormaldehyde, "50-00-0", "50-00-1"),
       "ghs.txt line 2: CAS 50-00-1 is not that of record 2 (Formaldehydlösung (37 %), 50-00-0)"},
      {Replaced(kFormaldehyde, "2 | 50-00-0", "1 | 50-00-0"), "ghs.txt line 2: CAS 50-00-0 is not that of record 1"},
      {Replaced(kFormaldehyde, "Formaldehydlösung (37 %)", "Formaldehyd"),
       "ghs.txt line 2: name \"Formaldehyd\" is not that of record 2"},
      {Replaced(kFormaldehyde, "H350 H314", "H350 H351"), "ghs.txt line 2: H351 has no wording"},
      {Replaced(kFormaldehyde, "P280 P305", "P281 P305"), "ghs.txt line 2: P281 has no wording"},
      {Replaced(kFormaldehyde, "P305+P351+P338", "P305+P351"), "P305+P351 has no wording"},
      {Replaced(kFormaldehyde, "H314 >=25", "H315 >=25"), "H315 has no wording"},
      {Replaced(kFormaldehyde, "GHS05 GHS08", "GHS05 GHS10"), "ghs.txt line 2: unknown pictogram \"GHS10\""},
      {Replaced(kFormaldehyde, "GHS05 GHS08", "GHS05 GHS8"), "unknown pictogram \"GHS8\""},
      {Replaced(kFormaldehyde, "| Gefahr |", "| Warnung |"), "signal word \"Warnung\""},
      {Replaced(kFormaldehyde, ", 6. ATP |", ", sechste ATP |"), "unknown source"},
      {Replaced(kFormaldehyde, "CLP Anhang VI (harmonisiert), 6. ATP", "-"), "unknown source \"\""},
      {Replaced(kFormaldehyde, "2025-06", "06/2025"), "date \"06/2025\" is not YYYY-MM"},
      {Replaced(kFormaldehyde, "2025-06", "2025-13"), "date \"2025-13\""},
      {Replaced(kFormaldehyde, "| 6.1B |", "| - |"), "no storage class"},
      {Replaced(kFormaldehyde, "früher K3", "früher #K3"), "ghs.txt line 2: \"#\" in"},
      {Replaced(kFormaldehyde, "früher K3", "früher K3 ≠ K1"), "has a character without a CP437 code"},
      {Replaced(kFormaldehyde, "| 6.1B |", "| 6.3 |"), "ghs.txt line 2: unknown storage class \"6.3\""},
      {Replaced(kFormaldehyde, "2 | 50", "4 | 50"), "ghs.txt line 2: there is no record 4"},
      {kFormaldehyde + "\n" + kFormaldehyde, "ghs.txt line 3: record 2 given twice"},
  };
  for (const auto& c : cases) {
    try {
      BuildGhsFiles(Sources("# header\n" + c.ghs + "\n"), kCount);
      ADD_FAILURE() << "accepted: " << c.ghs;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.message << "\n -> " << e.what();
    }
  }
}

TEST(GhsFiles, FaultsOfTheOtherSourcesAreNamedToo) {
  struct Case {
    GhsSources sources;
    const char* message;
  } cases[] = {
      {{kFormaldehyde, std::string(kStatements) + "H350 | zweimal\n", kRisu, kSecurity},
       "ghs_statements.txt line 6: H350 given twice"},
      {{kFormaldehyde, std::string(kStatements) + "H400 | -\n", kRisu, kSecurity}, "H400 has no wording"},
      {{kFormaldehyde, kStatements, "SPAETER | x | H300\n", kSecurity}, "risu.txt line 1: \"SPAETER\" is no kind"},
      {{kFormaldehyde, kStatements, "VERBOT | x | P280\n", kSecurity}, "risu.txt line 1: \"P280\" is no H statement"},
      {{kFormaldehyde, kStatements, "VERBOT | x | -\n", kSecurity}, "risu.txt line 1: rule without H statements"},
      {{kFormaldehyde, kStatements, kRisu, std::string(kSecurity).substr(0, 200)}, "SECURITY.PSE"},
  };
  for (const auto& c : cases) {
    try {
      BuildGhsFiles(c.sources, kCount);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.message << "\n -> " << e.what();
    }
  }
}

}  // namespace
}  // namespace stk
