// CMR marks from the hazard classes, and the pupils' restrictions from the
// H statements through a small rule table.
#include <gtest/gtest.h>

#include "safety/cmr.h"
#include "safety/risu.h"

namespace stk::safety {
namespace {

using Strings = std::vector<std::string>;

TEST(Cmr, MarksComeFromTheClassesEachOnItsOwn) {
  struct Case {
    Strings classes;
    const char *c, *m, *r;
    bool lactation, category1;
    const char* text;
  } cases[] = {
      {{"Acute Tox. 3 (oral)", "Skin Corr. 1B", "Muta. 2", "Carc. 1B"}, "1B", "2", "", false, true,
       "C 1B  M 2  R -"},
      {{"Repr. 1A", "Lact.", "STOT RE 1"}, "", "", "1A", true, true, "C -  M -  R 1A"},
      {{"Repr. 2", "Repr. 1B"}, "", "", "1B", false, true, "C -  M -  R 1B"},  // the worse one
      {{"Carc. 2"}, "2", "", "", false, false, "C 2  M -  R -"},
      {{"Carc. 1A (Einatmen)", "Muta. 1B"}, "1A", "1B", "", false, true, "C 1A  M 1B  R -"},
      {{"Flam. Liq. 2", "Eye Irrit. 2"}, "", "", "", false, false, "C -  M -  R -"},
      {{"Carcinogen"}, "", "", "", false, false, "C -  M -  R -"},
  };
  for (const auto& c : cases) {
    auto marks = CmrOf(c.classes);
    EXPECT_EQ(marks.carcinogenic, c.c);
    EXPECT_EQ(marks.mutagenic, c.m);
    EXPECT_EQ(marks.reproductive, c.r);
    EXPECT_EQ(marks.lactation, c.lactation);
    EXPECT_EQ(marks.Category1(), c.category1) << c.text;
    EXPECT_EQ(CmrText(marks), c.text);
  }
}

TEST(Risu, RuleCodesNameFormsAndCombinedStatements) {
  struct Case {
    const char *rule, *statement;
    bool names;
  } cases[] = {
      {"H360*", "H360", true},       {"H360*", "H360FD", true},  {"H360*", "H360Df", true},
      {"H360*", "H361", false},      {"H360*", "H3601", false},  {"H350", "H350i", false},
      {"H350i", "H350i", true},      {"H330", "H300+H330", true}, {"H330", "H331", false},
      {"H300", "H300+H310+H330", true}, {"H224", "H225", false},
  };
  for (const auto& c : cases) EXPECT_EQ(RuleNames(c.rule, c.statement), c.names) << c.rule << " " << c.statement;
}

const std::vector<RisuRule> kRules = {
    {RisuKind::PupilBan, "Sch\x81lerverbot", {"H300", "H330", "H350", "H350i", "H360*"}},
    {RisuKind::FromYear10, "Sch\x81ler erst ab Jg. 10", {"H224"}},
    {RisuKind::Pregnant, "nicht f\x81r Schwangere", {"H301", "H350", "H350i", "H360*", "H361*"}},
    {RisuKind::Breastfeeding, "nicht f\x81r Stillende", {"H362"}},
};

TEST(Risu, RestrictionLineOfTheRecordsStatements) {
  struct Case {
    Strings hazards;
    bool ban;
    const char* line;
  } cases[] = {
      {{"H301", "H311", "H331", "H314", "H317", "H341", "H350"}, true,
       "Sch\x81lerverbot (H350); nicht f\x81r Schwangere"},
      {{"H224", "H319"}, false, "Sch\x81ler erst ab Jg. 10 (H224)"},
      // A ban says more than "from year 10".
      {{"H224", "H350i"}, true, "Sch\x81lerverbot (H350i); nicht f\x81r Schwangere"},
      {{"H360FD", "H362"}, true, "Sch\x81lerverbot (H360FD); nicht f\x81r Schwangere; nicht f\x81r Stillende"},
      {{"H300+H310+H330"}, true, "Sch\x81lerverbot (H300+H310+H330)"},
      {{"H361d"}, false, "nicht f\x81r Schwangere"},
      {{"H225", "H319", "H336", "EUH066"}, false, ""},
      {{}, false, ""},
  };
  for (const auto& c : cases) {
    auto restriction = RestrictionOf(kRules, c.hazards);
    EXPECT_EQ(restriction.PupilBan(), c.ban) << c.line;
    EXPECT_EQ(restriction.None(), std::string(c.line).empty()) << c.line;
    EXPECT_EQ(RestrictionLine(restriction), c.line);
  }
}

}  // namespace
}  // namespace stk::safety
