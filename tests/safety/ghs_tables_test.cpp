// The GHS files read from a program directory: records by number, wording,
// searches by H statement, and a clear error for a missing or damaged file.
#include <gtest/gtest.h>

#include "core/program_error.h"
#include "safety/ghs_tables.h"
#include "tests/support/temp_dir.h"

namespace stk::safety {
namespace {

constexpr int kCount = 3;

void WriteFixture(const test::TempDir& dir) {
  dir.Write(kGhsDataFileName,
            "  1#50-00-0#Acute Tox. 3 (oral); Muta. 2; Carc. 1B#H301 H341 H350#GHS06 GHS08#Gefahr#P201#"
            "Skin Corr. 1B H314 >=25#6.1B#CLP Anhang VI (harmonisiert), 6. ATP#2025-06#seit 2016 Carc. 1B#\r\n"
            "  2#7440-02-0###########\r\n"
            "  3#1303-96-4#Repr. 1B#H360FD#GHS08#Gefahr#P201##13#CLP Anhang VI (harmonisiert)#2025-06##\r\n");
  dir.Write(kGhsStatementFileName,
            "H301#Giftig bei Verschlucken.#\r\nH341#Kann vermutlich genetische Defekte verursachen.#\r\n"
            "H350#Kann Krebs erzeugen.#\r\nH360FD#Kann die Fruchtbarkeit beeintr\x84"
            "chtigen. Kann das Kind im Mutterleib sch\x84"
            "digen.#\r\nH300#Lebensgefahr bei Verschlucken.#\r\nH310#Lebensgefahr bei Hautkontakt.#\r\n");
  dir.Write(kRisuFileName, "VERBOT#Sch\x81lerverbot#H300 H350 H360*#\r\nSTILLEND#nicht f\x81r Stillende#H362#\r\n");
}

int ErrorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const ProgramError& e) {
    return e.number();
  }
  return 0;
}

TEST(GhsTables, RecordsByNumberWithTheirDerivedMarks) {
  test::TempDir dir;
  WriteFixture(dir);
  auto tables = LoadGhsTables(dir.path(), kCount);
  const auto* formaldehyde = tables.Record(1);
  ASSERT_NE(formaldehyde, nullptr);
  EXPECT_EQ(formaldehyde->cas, "50-00-0");
  EXPECT_EQ(formaldehyde->storageClass, "6.1B");
  ASSERT_EQ(formaldehyde->limits.size(), 1u);
  EXPECT_EQ(formaldehyde->limits[0].hazard, "H314");
  EXPECT_EQ(formaldehyde->note, "seit 2016 Carc. 1B");
  EXPECT_EQ(CmrText(tables.Cmr(1)), "C 1B  M 2  R -");
  EXPECT_EQ(RestrictionLine(tables.Restriction(1)), "Sch\x81lerverbot (H350)");
  // Record 2 is not covered yet; 0 and 4 do not exist.
  for (int none : {0, 2, 4}) {
    EXPECT_EQ(tables.Record(none), nullptr) << none;
    EXPECT_FALSE(tables.Cmr(none).Any()) << none;
    EXPECT_TRUE(tables.Restriction(none).None()) << none;
  }
  EXPECT_TRUE(tables.Restriction(3).PupilBan());
  EXPECT_EQ(tables.WithHazard("H350"), (std::vector<int>{1}));
  EXPECT_EQ(tables.WithHazard("H360"), (std::vector<int>{3}));
  EXPECT_TRUE(tables.WithHazard("H35").empty());
  EXPECT_EQ(tables.Statement("H350"), "Kann Krebs erzeugen.");
  // A combination without wording of its own is told by its parts.
  EXPECT_EQ(tables.Statement("H300+H310"), "Lebensgefahr bei Verschlucken. Lebensgefahr bei Hautkontakt.");
  EXPECT_EQ(tables.Statement("H300+H330"), "");
  EXPECT_EQ(tables.Statement("H999"), "");
}

TEST(GhsTables, MissingOrDamagedFilesAreProgramErrorsNamingTheFile) {
  struct Case {
    const char* file;
    const char* bytes;  // nullptr: the file is missing
    int error;
    const char* message;
  } cases[] = {
      {kGhsDataFileName, nullptr, err::FileNotFound, ""},
      {kGhsStatementFileName, nullptr, err::FileNotFound, ""},
      {kRisuFileName, nullptr, err::FileNotFound, ""},
      {kGhsDataFileName, "  1#50-00-0###########\r\n", err::InputPastEnd, ""},
      {kGhsDataFileName, "  1#a###########\r\n  2#b###\r\n  3#c###########\r\n", err::InputPastEnd,
       "GHSDATEN.PSE Zeile 2"},
      {kGhsDataFileName, "  1#a###########\r\n  3#b###########\r\n  3#c###########\r\n", err::InputPastEnd,
       "GHSDATEN.PSE Zeile 2: not record 2"},
      {kGhsStatementFileName, "H350#Kann Krebs erzeugen.#\r\nH350 Kann Krebs erzeugen.\r\n", err::InputPastEnd,
       "GHSSAETZ.PSE Zeile 2"},
      {kRisuFileName, "VERBOT#x#H300#\r\nSPAETER#x#H300#\r\n", err::InputPastEnd, "GHSRISU.PSE Zeile 2"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    WriteFixture(dir);
    if (c.bytes)
      dir.Write(c.file, c.bytes);
    else
      dir.Remove(c.file);
    try {
      LoadGhsTables(dir.path(), kCount);
      ADD_FAILURE() << c.file << " accepted";
    } catch (const ProgramError& e) {
      EXPECT_EQ(e.number(), c.error) << c.file;
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // More lines than records are not read, as in the substance file.
  test::TempDir dir;
  WriteFixture(dir);
  dir.Write(kGhsDataFileName, dir.Read(kGhsDataFileName) + "  4#x#\r\n");
  EXPECT_EQ(ErrorOf([&] { LoadGhsTables(dir.path(), kCount); }), 0);
}

}  // namespace
}  // namespace stk::safety
