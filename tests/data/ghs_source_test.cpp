// The readable GHS sources are parsed column by column, and a malformed
// line is refused with its line number.
#include <gtest/gtest.h>

#include "tools/ghs_source/ghs_source.h"

namespace stk {
namespace {

using Strings = std::vector<std::string>;

const char* const kTwoRecords =
    "# Nr | CAS | Name | ...\n"
    "\n"
    "  1 | 75-07-0 | Acetaldehyd | Flam. Liq. 1; Eye Irrit. 2; Carc. 2 | H224 H319 H351 | "
    "GHS02 GHS07 GHS08 | Gefahr | P210 P305+P351+P338 | - | 3 | "
    "CLP Anhang VI (harmonisiert), 1. ATP | 2025-06 | - \r\n"
    "2|7664-41-7|Ammoniak|Press. Gas; Acute Tox. 3 (Einatmen)|H221 H331|GHS04|Gefahr|-|"
    "Skin Corr. 1B H314 >=25 ; Skin Irrit. 2 H315 >=10 <25;STOT SE 3 H335 >=0,5|2A|"
    "Einstufung der Hersteller (typisch, SDB prüfen)|2024-01|seit 2016 Carc. 1B\n";

TEST(GhsSource, ColumnsBecomeFields) {
  auto records = ParseGhsSource(kTwoRecords);
  ASSERT_EQ(records.size(), 2u);
  const auto& a = records[0];
  EXPECT_EQ(a.number, 1);
  EXPECT_EQ(a.line, 3);
  EXPECT_EQ(a.cas, "75-07-0");
  EXPECT_EQ(a.name, "Acetaldehyd");
  EXPECT_EQ(a.classes, (Strings{"Flam. Liq. 1", "Eye Irrit. 2", "Carc. 2"}));
  EXPECT_EQ(a.hazards, (Strings{"H224", "H319", "H351"}));
  EXPECT_EQ(a.pictograms, (Strings{"GHS02", "GHS07", "GHS08"}));
  EXPECT_EQ(a.signal_word, "Gefahr");
  EXPECT_EQ(a.precautions, (Strings{"P210", "P305+P351+P338"}));
  EXPECT_TRUE(a.limits.empty());
  EXPECT_EQ(a.storage_class, "3");
  EXPECT_EQ(a.source, "CLP Anhang VI (harmonisiert), 1. ATP");
  EXPECT_EQ(a.date, "2025-06");
  EXPECT_EQ(a.note, "");

  const auto& b = records[1];
  EXPECT_EQ(b.line, 4);
  EXPECT_TRUE(b.precautions.empty());
  EXPECT_EQ(b.classes, (Strings{"Press. Gas", "Acute Tox. 3 (Einatmen)"}));
  EXPECT_EQ(b.source, "Einstufung der Hersteller (typisch, SDB prüfen)");
  EXPECT_EQ(b.note, "seit 2016 Carc. 1B");
  ASSERT_EQ(b.limits.size(), 3u);
  EXPECT_EQ(b.limits[0].hazard_class, "Skin Corr. 1B");
  EXPECT_EQ(b.limits[0].hazard, "H314");
  EXPECT_EQ(b.limits[0].lower, 25);
  EXPECT_FALSE(b.limits[0].upper);
  EXPECT_EQ(b.limits[1].hazard_class, "Skin Irrit. 2");
  EXPECT_EQ(b.limits[1].lower, 10);
  EXPECT_EQ(b.limits[1].upper, 25);
  EXPECT_EQ(b.limits[2].hazard_class, "STOT SE 3");
  EXPECT_DOUBLE_EQ(b.limits[2].lower, 0.5);
}

struct BadLine {
  const char* line;
  const char* message;
};

// Each line is one fault; the good line before it shows the line count.
TEST(GhsSource, MalformedLinesAreRefusedWithTheirNumber) {
  const std::string good = "1|75-07-0|A|-|-|-|-|-|-|3|Q|2025-01|-\n";
  const BadLine cases[] = {
      {"2|50-00-0|B|-|-|-|-|-|-|3|Q|2025-01", "13 columns expected, found 12"},
      {"2|50-00-0|B|-|-|-|-|-|-|3|Q|2025-01|-|x", "13 columns expected, found 14"},
      {"zwei|50-00-0|B|-|-|-|-|-|-|3|Q|2025-01|-", "\"zwei\" is no record number"},
      {"0|50-00-0|B|-|-|-|-|-|-|3|Q|2025-01|-", "\"0\" is no record number"},
      {"2.5|50-00-0|B|-|-|-|-|-|-|3|Q|2025-01|-", "is no record number"},
      {"-|50-00-0|B|-|-|-|-|-|-|3|Q|2025-01|-", "is no record number"},
      {"2|50-00-0|B|-|-|-|-|-|-|9|Q|2025-01|-", "unknown storage class \"9\""},
      {"2|50-00-0|B|-|-|-|-|-|Skin Corr. 1B H314 25|8B|Q|2025-01|-", "without \">=\""},
      {"2|50-00-0|B|-|-|-|-|-|Skin Corr. 1B H314 >=25 <10|8B|Q|2025-01|-", "upper bound not above lower"},
      {"2|50-00-0|B|-|-|-|-|-|Skin Corr. 1B H314 >=10 <10|8B|Q|2025-01|-", "upper bound not above lower"},
      {"2|50-00-0|B|-|-|-|-|-|Skin Corr. 1B H314 >=zehn|8B|Q|2025-01|-", "\"zehn\" is no percentage"},
      {"2|50-00-0|B|-|-|-|-|-|Skin Corr. 1B H314 >=120|8B|Q|2025-01|-", "is no percentage"},
      {"2|50-00-0|B|-|-|-|-|-|Skin Corr. 1B H314 >=|8B|Q|2025-01|-", "is no percentage"},
      {"2|50-00-0|B|-|-|-|-|-|Skin Corr. 1B >=10|8B|Q|2025-01|-", "needs a class and an H code"},
      {"2|50-00-0|B|-|-|-|-|-|H314 >=10|8B|Q|2025-01|-", "needs a class and an H code"},
  };
  for (const auto& c : cases) {
    try {
      ParseGhsSource(good + "# comment\n" + c.line + "\n");
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const std::runtime_error& e) {
      std::string what = e.what();
      EXPECT_EQ(what.rfind("line 3: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.line << " -> " << what;
    }
  }
}

TEST(GhsStatements, CodesMapToWording) {
  auto statements = ParseGhsStatements(
      "# code | text\n"
      "H225 | Flüssigkeit und Dampf leicht entzündbar.\n"
      "H350i|Kann bei Einatmen Krebs erzeugen.\r\n"
      "H360FD | Kann die Fruchtbarkeit beeinträchtigen. Kann das Kind im Mutterleib schädigen.\n"
      "EUH208 | Enthält .... Kann allergische Reaktionen hervorrufen.\n"
      "H300+H310+H330 | Lebensgefahr bei Verschlucken, Hautkontakt oder Einatmen.\n"
      "P305+P351+P338 | BEI KONTAKT MIT DEN AUGEN: ...\n");
  EXPECT_EQ(statements.size(), 6u);
  EXPECT_EQ(statements.at("H225"), "Flüssigkeit und Dampf leicht entzündbar.");
  EXPECT_EQ(statements.at("H350i"), "Kann bei Einatmen Krebs erzeugen.");
  EXPECT_EQ(statements.count("H360FD"), 1u);
  EXPECT_EQ(statements.count("EUH208"), 1u);
  EXPECT_EQ(statements.count("H300+H310+H330"), 1u);
  EXPECT_EQ(statements.at("P305+P351+P338"), "BEI KONTAKT MIT DEN AUGEN: ...");
}

TEST(GhsStatements, MalformedLinesAreRefusedWithTheirNumber) {
  const BadLine cases[] = {
      {"H225", "2 columns expected, found 1"},
      {"H225 | a | b", "2 columns expected, found 3"},
      {"H22 | Text", "\"H22\" is no H, EUH or P code"},
      {"R 11 | Leichtentzündlich", "is no H, EUH or P code"},
      {"P210i | Text", "is no H, EUH or P code"},
      {"EUH066d | Text", "is no H, EUH or P code"},
      {"H300+ | Text", "is no H, EUH or P code"},
      {"H300++H310 | Text", "is no H, EUH or P code"},
      {"- | Text", "is no H, EUH or P code"},
      {"H200 | Instabil, explosiv.", "H200 given twice"},
  };
  for (const auto& c : cases) {
    try {
      ParseGhsStatements(std::string("H200 | Instabil, explosiv.\n") + c.line + "\n");
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const std::runtime_error& e) {
      std::string what = e.what();
      EXPECT_EQ(what.rfind("line 2: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << c.line << " -> " << what;
    }
  }
}

}  // namespace
}  // namespace stk
