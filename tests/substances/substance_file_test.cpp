// Loading SECURITY.PSE, the list lines and labels built from it, and the
// save file.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "core/fields.h"
#include "core/program_error.h"
#include "substances/substance_file.h"
#include "tests/substances/substance_fixture.h"

namespace stk {
namespace {

using testing::SubstanceScreen;

int ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ProgramError& e) {
    return e.number();
  }
  return 0;
}

TEST(SubstanceFile, ReadsExactlyTheFirst239LinesAndNeedsAll239) {
  SubstanceScreen s;
  auto lines = testing::MadeUpRecords();
  for (int i = 240; i <= 300; ++i) lines.push_back("garbage without any hash");
  s.Load(lines);
  ASSERT_EQ(s.substances.table.size(), 240u);
  EXPECT_EQ(s.substances.listLines.size(), 240u);
  EXPECT_EQ(s.substances.listLines[239].substr(0, 14), "239  Stoff 239");

  SubstanceScreen shortFile;
  auto cut = testing::MadeUpRecords();
  cut.pop_back();
  testing::WriteFile(shortFile.dir / "prog" / "SECURITY.PSE", testing::DosLines(cut));
  EXPECT_EQ(ErrorOf([&] { LoadSubstanceTable(shortFile.host, shortFile.substances); }), err::InputPastEnd);

  SubstanceScreen missing;
  EXPECT_EQ(ErrorOf([&] { LoadSubstanceTable(missing.host, missing.substances); }), err::FileNotFound);
}

TEST(SubstanceFile, FileIsFoundWhateverTheCaseOfItsName) {
  SubstanceScreen s;
  testing::WriteFile(s.dir / "prog" / "security.pse", testing::DosLines(testing::MadeUpRecords()));
  LoadSubstanceTable(s.host, s.substances);
  EXPECT_EQ(s.substances.table[1].substr(0, 14), "  1#Stoff 001 ");
}

TEST(SubstanceFile, ListLinesAre69CharactersWithTheColumnsAtTheirOffsets) {
  SubstanceScreen s;
  auto lines = testing::MadeUpRecords();
  lines[6] = testing::Record(7, "Quecksilber(II)-chlorid", "Sublimat", "T+,N") + "   ";
  lines[7] = testing::Record(8, "Kurz", "Syn 008").replace(4, 31, "Kurz");  // stored too short
  lines[8] = "A#B#C#D#######   ";  // fields 5-10 empty, blanks after the last "#"
  s.Load(lines);
  const auto& list = s.substances.listLines;
  EXPECT_EQ(list[7].size(), 69u);
  EXPECT_EQ(list[7].substr(0, 5), "  7  ");
  EXPECT_EQ(list[7].substr(5, 23), "Quecksilber(II)-chlorid");
  EXPECT_EQ(list[7].substr(38, 8), "Sublimat");
  EXPECT_EQ(list[7].substr(61, 6), "T+,N  ");
  EXPECT_EQ(list[7].substr(67), "  ");
  // Trailing blanks after the tenth "#" are gone from the record in memory.
  EXPECT_EQ(s.substances.table[7].back(), '#');
  // A short name pulls synonym and symbol 27 columns to the left.
  EXPECT_EQ(list[8].size(), 69u - 27);
  EXPECT_EQ(list[8].substr(5, 11), "Kurz  Syn 0");
  EXPECT_EQ(list[9], "A  B  C  D  ");
  std::string record9 = s.substances.table[9];
  EXPECT_EQ(ExtractField(record9, 5), "");
  EXPECT_EQ(ExtractField(record9, 10), "");
}

TEST(SubstanceFile, BlanksAfterTheLastHashGoOnFirstUse) {
  std::string line = "A#B#   ";
  EXPECT_EQ(ExtractField(line, 2), "B");
  EXPECT_EQ(line, "A#B#");
  EXPECT_EQ(ExtractField(line, 1), "A");
}

TEST(SubstanceFile, LabelsAreRightAlignedTo16) {
  SubstanceScreen s;
  BuildSubstanceLabels(s.substances);
  const auto& labels = s.substances.labels;
  ASSERT_EQ(labels.size(), 11u);
  const char* expected[] = {"     Eintrag Nr:", "    Bezeichnung:", "        Synonym:",
                            "  Gefahren-Bez.:", "        R-Sätze:", "        S-Sätze:",
                            "Schutzmaßnahmen:", "MAK-Werte (ppm):", "       (mg/cbm):",
                            " Cancerogenität:"};
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(labels[i], Cp437(expected[i - 1])) << i;
    EXPECT_EQ(labels[i].size(), 16u) << i;
  }
}

TEST(SubstanceFile, RecordWithFewerThanFourFieldsStopsTheStartUp) {
  SubstanceScreen s;
  auto lines = testing::MadeUpRecords();
  lines[100] = "101#Nur zwei Felder#";
  testing::WriteFile(s.dir / "prog" / "SECURITY.PSE", testing::DosLines(lines));
  LoadSubstanceTable(s.host, s.substances);
  EXPECT_EQ(ErrorOf([&] { BuildSubstanceListLines(s.substances); }), err::MissingField);
}

TEST(SubstanceFile, SaveFileHoldsThe239RecordsAsInMemoryWithCrLf) {
  SubstanceScreen s;
  auto lines = testing::MadeUpRecords();
  lines[0] += "extra text kept#  ";
  s.Load(lines);
  s.substances.table[5] = testing::Record(5, Cp437("Geändert"), "Syn 005");
  testing::WriteFile(s.SaveFile(), "old contents that must go\r\n");
  WriteSubstanceSaveFile(s.host, s.substances);
  std::string bytes = testing::ReadFile(s.SaveFile());
  std::vector<std::string> expected(s.substances.table.begin() + 1, s.substances.table.end());
  EXPECT_EQ(bytes, testing::DosLines(expected));
  EXPECT_NE(bytes.find("extra text kept#\r\n"), std::string::npos);
  EXPECT_NE(bytes.find(Cp437("Geändert")), std::string::npos);
  // SECURITY.PSE itself is never written.
  EXPECT_EQ(testing::ReadFile(s.dir / "prog" / "SECURITY.PSE"), testing::DosLines(lines));
}

}  // namespace
}  // namespace stk
