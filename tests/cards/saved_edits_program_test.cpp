// Card edits saved in one run are used again in the next: the whole program
// on the headless backend, with save files in its current directory.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "tests/support/program_harness.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

namespace fs = std::filesystem;
using namespace textui::key;

// Hydrogen's card, field 3 (the atomic number) overtyped with "X", answered J.
std::string SaveAnEditOfHydrogen() {
  ProgramRun first;
  first.input().Keys({wEnter, wF(3), wDown, wDown}).Type("X").Keys({wF(6), wChar('J')});
  first.Run();
  return first.workDir().Read("Kurzinfo.dat");
}

// Where the card on hydrogen marks field i and explains the mark.
constexpr int kMarkColumn = 40, kNoteRow = 16;
int FieldRow(int field) { return 5 + field; }

TEST(SavedEdits, AnEditAnsweredJIsOnTheCardAtTheNextStartAndMarked) {
  const std::string saved = SaveAnEditOfHydrogen();
  ASSERT_FALSE(saved.empty());
  ProgramRun next;
  next.workDir().Write("Kurzinfo.dat", saved);
  const std::string shipped = next.programDir().Read("PSEINFOS.PSE");
  next.input().Key(wEnter);
  next.Run();
  EXPECT_EQ(next.Text(FieldRow(3), 41, 1), "X");
  EXPECT_EQ(next.Text(FieldRow(3), kMarkColumn, 1), "*");
  for (int field : {1, 2, 4, 10}) EXPECT_EQ(next.Text(FieldRow(field), kMarkColumn, 1), " ") << field;
  EXPECT_NE(next.RowUtf8(kNoteRow).find("* = von Ihnen geändert"), std::string::npos) << next.RowUtf8(kNoteRow);
  // Memory holds the edit, the shipped data stay as they were.
  EXPECT_EQ(ExtractField(next.table().elements.shortInfoLines[1], 3).substr(0, 1), "X");
  EXPECT_NE(ExtractField(next.table().elements.shippedShortInfoLines[1], 3).substr(0, 1), "X");
  EXPECT_EQ(next.programDir().Read("PSEINFOS.PSE"), shipped);
  EXPECT_EQ(next.workDir().Read("Kurzinfo.dat"), saved);
}

TEST(SavedEdits, WithoutSaveFilesTheCardHasNoMark) {
  ProgramRun run;
  run.input().Key(wEnter);
  run.Run();
  for (int field = 1; field <= 10; ++field) EXPECT_EQ(run.Text(FieldRow(field), kMarkColumn, 1), " ") << field;
  EXPECT_EQ(run.RowUtf8(kNoteRow).find("geändert"), std::string::npos);
}

TEST(SavedEdits, ADamagedSaveFileIsReportedAndPassedOver) {
  const std::string saved = SaveAnEditOfHydrogen();
  const std::string firstLine = saved.substr(0, saved.find("\r\n") + 2);
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  } cases[] = {
      {"one line short", saved.substr(firstLine.size()), "hat 117 statt 118 Zeilen"},
      {"one line more", saved + firstLine, "hat 119 statt 118 Zeilen"},
      {"a line without its fields", "Wasserstoff#H#1\r\n" + saved.substr(firstLine.size()),
       "ist in Zeile 1 beschädigt."},
      {"empty", "", "hat 0 statt 118 Zeilen"},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.workDir().Write("Kurzinfo.dat", c.bytes);
    run.Run();
    EXPECT_NE(run.ScreenUtf8().find(std::string("Kurzinfo.dat ") + c.message), std::string::npos)
        << c.name << "\n" << run.ScreenUtf8();
    EXPECT_NE(run.ScreenUtf8().find("Es gelten die mitgelieferten Werte."), std::string::npos) << c.name;
    // A key, and the shipped values are on the card; the file stays as it was.
    ProgramRun on;
    on.workDir().Write("Kurzinfo.dat", c.bytes);
    on.input().Keys({wEnter, wEnter});
    on.Run();
    EXPECT_NE(on.RowUtf8(4).find("KURZINFORMATION"), std::string::npos) << c.name;
    EXPECT_EQ(on.table().elements.shortInfoLines[1], on.table().elements.shippedShortInfoLines[1]) << c.name;
    EXPECT_EQ(on.Text(FieldRow(3), kMarkColumn, 1), " ") << c.name;
    EXPECT_EQ(on.workDir().Read("Kurzinfo.dat"), c.bytes) << c.name;
  }
}

TEST(SavedEdits, ASavedSubstanceEditComesBackInTheListAndOnTheCard) {
  ProgramRun first;
  first.Run();
  auto table = first.substances().table;
  std::string& record = table[5];
  record.replace(0, 4, "Neu ");
  std::string bytes;
  for (int i = 1; i <= 239; ++i) bytes += table[i] + "\r\n";
  ProgramRun next;
  next.workDir().Write("Security.dat", bytes);
  next.Run();
  EXPECT_EQ(next.substances().table[5].substr(0, 4), "Neu ");
  EXPECT_EQ(next.substances().listLines[5].substr(0, 4), "Neu ");
  EXPECT_NE(next.substances().shippedTable[5].substr(0, 4), "Neu ");
  // Fields after the card's ten come from the shipped record.
  EXPECT_EQ(next.substances().table[6], next.substances().shippedTable[6]);
}

TEST(SavedEdits, ASaveFileThatIsALinkIsRefusedOnTheScreenAndTheEditStays) {
  ProgramRun run;
  const fs::path elsewhere = fs::path(run.programDir().path()) / "elsewhere.txt";
  run.programDir().Write("elsewhere.txt", "not yours\r\n");
  fs::create_symlink(elsewhere, fs::path(run.workDir().path()) / "Kurzinfo.dat");
  // The start passes the link over and says so; a key, and on to the card.
  ProgramRun start;
  fs::create_symlink(elsewhere, fs::path(start.workDir().path()) / "Kurzinfo.dat");
  start.Run();
  EXPECT_NE(start.ScreenUtf8().find("Kurzinfo.dat ist ein Verweis und wird nicht gelesen."), std::string::npos)
      << start.ScreenUtf8();
  run.input().Keys({wEnter, wEnter, wF(3), wDown, wDown}).Type("X").Keys({wF(6), wChar('J')});
  const Outcome out = run.Run();
  EXPECT_FALSE(out.ended);
  EXPECT_NE(run.ScreenUtf8().find("Kurzinfo.dat ist ein Verweis (Link) und wird nicht überschrieben."),
            std::string::npos)
      << run.ScreenUtf8();
  EXPECT_EQ(run.programDir().Read("elsewhere.txt"), "not yours\r\n");
  EXPECT_TRUE(fs::is_symlink(fs::path(run.workDir().path()) / "Kurzinfo.dat"));
  EXPECT_EQ(ExtractField(run.table().elements.shortInfoLines[1], 3).substr(0, 1), "X");

  // A key, and the card shows the edit kept in memory.
  ProgramRun on;
  on.programDir().Write("elsewhere.txt", "not yours\r\n");
  fs::create_symlink(fs::path(on.programDir().path()) / "elsewhere.txt", fs::path(on.workDir().path()) / "Kurzinfo.dat");
  on.input().Keys({wEnter, wEnter, wF(3), wDown, wDown}).Type("X").Keys({wF(6), wChar('J'), wEnter});
  EXPECT_FALSE(on.Run().ended);
  EXPECT_EQ(on.Text(FieldRow(3), 41, 1), "X");
  EXPECT_EQ(on.Text(FieldRow(3), kMarkColumn, 1), "*");
  EXPECT_EQ(on.programDir().Read("elsewhere.txt"), "not yours\r\n");
}

}  // namespace
}  // namespace stk::test
