// The shipped GHS lines: codes, storage classes and limits as the format
// knows them, records written and read back alike, damaged lines refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "safety/ghs_format.h"

namespace stk::safety {
namespace {

TEST(GhsFormat, StatementCodes) {
  for (const char* code : {"H200", "H225", "H350i", "H360FD", "H360Df", "H361fd", "EUH066", "EUH208",
                           "P210", "H300+H310+H330", "P305+P351+P338", "EUH401"})
    EXPECT_TRUE(IsStatementCode(code)) << code;
  for (const char* code : {"", "H22", "H2250", "H225 ", "P210i", "EUH066d", "H360FDx", "H360X", "H300+",
                           "+H300", "H300++H310", "R11", "h225", "-"})
    EXPECT_FALSE(IsStatementCode(code)) << code;
}

TEST(GhsFormat, StorageClassesAndUnbestimmt) {
  for (const char* lgk : {"1", "2A", "4.1B", "5.1C", "6.1D", "8A", "10", "13", "unbestimmt"})
    EXPECT_TRUE(IsStorageClass(lgk)) << lgk;
  for (const char* lgk : {"", "9", "2", "4.1", "8C", "LGK 3", "Unbestimmt"})
    EXPECT_FALSE(IsStorageClass(lgk)) << lgk;
}

TEST(GhsFormat, LimitsReadWithPointOrCommaAndWriteWithComma) {
  struct Case {
    const char* text;
    const char* hazardClass;
    const char* hazard;
    double lower;
    std::optional<double> upper;
    const char* written;
  } cases[] = {
      {"Skin Corr. 1B H314 >=25", "Skin Corr. 1B", "H314", 25, std::nullopt, "Skin Corr. 1B H314 >=25"},
      {"Skin Irrit. 2 H315 >=10 <25", "Skin Irrit. 2", "H315", 10, 25, "Skin Irrit. 2 H315 >=10 <25"},
      {"STOT SE 3 H335 >= 0,5", "STOT SE 3", "H335", 0.5, std::nullopt, "STOT SE 3 H335 >=0,5"},
      {"Eye Irrit. 2 H319 >=5.5<8", "Eye Irrit. 2", "H319", 5.5, 8, "Eye Irrit. 2 H319 >=5,5 <8"},
      // Small limits stay in plain digits, which the reader takes back.
      {"Carc. 1B H350 >=0,00001", "Carc. 1B", "H350", 0.00001, std::nullopt, "Carc. 1B H350 >=0,00001"},
      {"Carc. 1A H350 >=0.1 <100", "Carc. 1A", "H350", 0.1, 100, "Carc. 1A H350 >=0,1 <100"},
  };
  for (const auto& c : cases) {
    auto limit = ParseLimit(c.text);
    EXPECT_EQ(limit.hazardClass, c.hazardClass) << c.text;
    EXPECT_EQ(limit.hazard, c.hazard) << c.text;
    EXPECT_DOUBLE_EQ(limit.lower, c.lower) << c.text;
    EXPECT_EQ(limit.upper, c.upper) << c.text;
    EXPECT_EQ(FormatLimit(limit), c.written);
    EXPECT_EQ(FormatLimit(ParseLimit(c.written)), c.written);
  }
  for (const char* bad : {"Skin Corr. 1B H314 25", "H314 >=25", "Skin Corr. 1B >=25", "Skin Corr. 1B P280 >=25",
                          "Skin Corr. 1B H314 >=25 <25", "Skin Corr. 1B H314 >=101", "Skin Corr. 1B H314 >=-1",
                          "Skin Corr. 1B H314 >=x", "Skin Corr. 1B H314 >=0,0000001"})
    EXPECT_THROW(ParseLimit(bad), std::invalid_argument) << bad;
}

TEST(GhsFormat, RecordLineRoundTrip) {
  GhsRecord r;
  r.number = 7;
  r.cas = "7664-41-7";
  r.classes = {"Press. Gas", "Acute Tox. 3 (Einatmen)", "Skin Corr. 1B"};
  r.hazards = {"H221", "H331", "H314", "EUH071"};
  r.pictograms = {"GHS04", "GHS05", "GHS06"};
  r.signalWord = "Gefahr";
  r.precautions = {"P260", "P305+P351+P338"};
  r.limits = {{"STOT SE 3", "H335", 5, std::nullopt}, {"Skin Irrit. 2", "H315", 0.5, 25}};
  r.storageClass = "2A";
  r.source = "CLP Anhang VI (harmonisiert), 9. ATP";
  r.date = "2025-06";
  r.note = "Hinweis";
  const auto line = FormatGhsLine(r);
  EXPECT_EQ(line,
            "  7#7664-41-7#Press. Gas; Acute Tox. 3 (Einatmen); Skin Corr. 1B#H221 H331 H314 EUH071#"
            "GHS04 GHS05 GHS06#Gefahr#P260 P305+P351+P338#STOT SE 3 H335 >=5; Skin Irrit. 2 H315 >=0,5 <25#"
            "2A#CLP Anhang VI (harmonisiert), 9. ATP#2025-06#Hinweis#");
  auto back = ParseGhsLine(line + "   ");
  EXPECT_EQ(back.number, 7);
  EXPECT_EQ(back.classes, r.classes);
  EXPECT_EQ(back.hazards, r.hazards);
  EXPECT_EQ(back.pictograms, r.pictograms);
  EXPECT_EQ(back.precautions, r.precautions);
  ASSERT_EQ(back.limits.size(), 2u);
  EXPECT_EQ(back.limits[1].upper, 25);
  EXPECT_EQ(back.storageClass, "2A");
  EXPECT_EQ(back.note, "Hinweis");
  EXPECT_TRUE(back.HasData());

  GhsRecord empty;
  empty.number = 12;
  empty.cas = "50-00-0";
  auto none = ParseGhsLine(FormatGhsLine(empty));
  EXPECT_FALSE(none.HasData());
  EXPECT_TRUE(none.hazards.empty());
  EXPECT_EQ(none.cas, "50-00-0");
}

TEST(GhsFormat, DamagedLinesAreRefused) {
  for (const char* line : {"", "  1#50-00-0#", "  1#a#b#c#d#e#f#g#h#i#j#k#l#", "  1#a#b#c#d#e#f#g#h#i#j#k#rest",
                           " x1#a#b#c#d#e#f#g#h#i#j#k#", "   #a#b#c#d#e#f#g#h#i#j#k#",
                           "  1#a#b#c#d#e#f#kein Grenzwert#h#i#j#k#"})
    EXPECT_THROW(ParseGhsLine(line), std::invalid_argument) << line;
  EXPECT_THROW(ParseStatementLine("H225"), std::invalid_argument);
  EXPECT_THROW(ParseStatementLine("X225#Text#"), std::invalid_argument);
  EXPECT_THROW(ParseRisuLine("VERBOT#Text#"), std::invalid_argument);
  EXPECT_THROW(ParseRisuLine("NIE#Text#H300#"), std::invalid_argument);
  EXPECT_THROW(ParseRisuLine("VERBOT#Text#H30*#"), std::invalid_argument);
}

TEST(GhsFormat, StatementAndRuleLinesRoundTrip) {
  auto [code, text] = ParseStatementLine(FormatStatementLine("H300+H310", "Lebensgefahr ..."));
  EXPECT_EQ(code, "H300+H310");
  EXPECT_EQ(text, "Lebensgefahr ...");
  RisuRule rule{RisuKind::Pregnant, "nicht f\x81r Schwangere", {"H360*", "H362"}};
  EXPECT_EQ(FormatRisuLine(rule), "SCHWANGER#nicht f\x81r Schwangere#H360* H362#");
  auto back = ParseRisuLine(FormatRisuLine(rule));
  EXPECT_EQ(back.kind, RisuKind::Pregnant);
  EXPECT_EQ(back.codes, rule.codes);
}

}  // namespace
}  // namespace stk::safety
