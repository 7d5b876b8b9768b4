#include "setup/setup_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/cp437.h"
#include "setup/outfits.h"
#include "setup/preview.h"
#include "setup/setting_list.h"
#include "dos/files.h"
#include "tests/support/run_outcome.h"
#include "tests/support/temp_dir.h"
#include "textui/headless.h"
#include "textui/keys.h"

namespace stk::setup {
namespace {

using namespace textui;

using test::Outcome;

// The setup program on the headless backend: a program directory with the
// shipped GLOB_VAR.PSE, a current directory with the companion help.
class SetupRun {
 public:
  SetupRun() : ui_(input_) {
    for (const char* name : {"GLOB_VAR.PSE", "SIM_HELP.BCT"}) {
      auto bytes = dos::ReadBinaryFile(std::string(STK_TEST_PROGRAM_DIR) + name);
      (std::string(name) == "GLOB_VAR.PSE" ? programDir_ : workDir_).Write(name, bytes.value_or(""));
    }
    host_.programDirectory = programDir_.path();
    host_.currentDirectory = workDir_.path();
  }
  HeadlessBackend& input() { return input_; }
  dos::Host& host() { return host_; }
  const test::TempDir& programDir() const { return programDir_; }
  const test::TempDir& workDir() const { return workDir_; }

  Outcome Start() {
    return test::RunToOutcome([&] { RunSetup(ui_, host_); });
  }
  std::string Text(int row, int col, int n) const { return ui_.ReadChars(row, col, n); }
  std::string RowUtf8(int row) const { return Utf8FromCp437(Text(row, 1, 80)); }
  std::string ScreenUtf8() const {
    std::string s;
    for (int r = 1; r <= 25; ++r) s += RowUtf8(r) + "\n";
    return s;
  }
  std::uint8_t Attr(int row, int col) const { return ui_.CellAt(row, col).attr; }

 private:
  test::TempDir programDir_, workDir_;
  HeadlessBackend input_;
  Ui ui_;
  dos::Host host_;
};

class SetupProgram : public ::testing::Test {
 protected:
  SetupRun run;

  Outcome Start() { return run.Start(); }
  HeadlessBackend& input() { return run.input(); }
  void WriteFile(const std::string& bytes) { run.programDir().Write("GLOB_VAR.PSE", bytes); }
  std::string SavedFile() const { return run.programDir().Read("GLOB_VAR.PSE"); }
  std::string Screen() const { return run.ScreenUtf8(); }
  std::uint8_t Attr(int row, int col) const { return run.Attr(row, col); }
  unsigned char Ch(int row, int col) const { return static_cast<unsigned char>(run.Text(row, col, 1)[0]); }
  void PutStoffkit() const {
    run.programDir().Write("STOFFKIT", "#!/bin/sh\n");
    std::filesystem::permissions(run.programDir().path() + "STOFFKIT", std::filesystem::perms::owner_all);
  }
};

// A record in which every colour is its own: 40h + position.
std::string DistinctRecord() {
  std::string r;
  for (int p = 1; p <= 23; ++p) r += static_cast<char>(0x40 + p);
  r[5] = 4;                      // frame style 4
  r[6] = 1;                      // shadow on the left
  r[7] = 3;                      // help scheme 3
  r[12] = static_cast<char>(0xB0);  // backdrop character
  return r;
}

TEST_F(SetupProgram, OpensOnTheMenuWindowColourWithTheListAndItsKeys) {
  auto out = Start();
  ASSERT_TRUE(out.scriptUsedUp);
  EXPECT_NE(run.RowUtf8(1).find("STKT_SET.OVL │ Outfit ändern"), std::string::npos);
  EXPECT_NE(run.RowUtf8(25).find("F2-Sichern"), std::string::npos);
  EXPECT_NE(run.RowUtf8(3).find("Menüs"), std::string::npos);
  EXPECT_NE(run.RowUtf8(4).find("Menüfenster"), std::string::npos);
  EXPECT_EQ(Attr(4, 3), list::kBar);
  EXPECT_EQ(Attr(5, 3), list::kColour);
  EXPECT_NE(run.RowUtf8(4).find("70h"), std::string::npos);
  for (const char* heading : {"Hilfe", "Karten und Statuszeilen", "Hintergrund", "Periodensystem"})
    EXPECT_NE(Screen().find(heading), std::string::npos) << heading;
}

TEST_F(SetupProgram, PreviewCellsCarryTheChosenValues) {
  using namespace preview;
  WriteFile(DistinctRecord() + "\r\n");
  ASSERT_TRUE(Start().scriptUsedUp);
  struct Cell {
    const char* what;
    int row, col;
    std::uint8_t attr;
  } cells[] = {
      {"backdrop", kTop, kRight, 0x4E},
      {"symbol", kTableRow, kTableCol, 0x4F},
      {"cursor", kTableRow, kTableCol + (kCursorCell - 1) * kCellWidth, 0x50},
      {"marked element", kTableRow, kTableCol + (kMarkedCell - 1) * kCellWidth, 0x51},
      {"metals", kViewRow, kViewCol, 0x52},
      {"non-metals", kViewRow, kViewCol + 5, 0x53},
      {"semi-metals", kViewRow, kViewCol + 10, 0x54},
      {"gaseous", kViewRow, kViewCol + 15, 0x55},
      {"solid", kViewRow, kViewCol + 20, 0x56},
      {"liquid", kViewRow, kViewCol + 25, 0x57},
      {"menu window", kMenuTop + kMenuHeight - 1, kMenuLeft, 0x41},
      {"menu item", kMenuTop + 1, kMenuLeft + 1, 0x43},
      {"hot key", kMenuTop + 1, kMenuLeft + 2, 0x44},
      {"selection bar", kMenuTop + 2, kMenuLeft + 1, 0x45},
      {"menu shadow, left", kMenuTop + 1, kMenuLeft - 2, 0x07},
      {"card window", kCardTop, kCardLeft, 0x49},
      {"card value", kCardTop + 2, kCardLeft + 11, 0x4A},
      {"status line", kStatusRow, kLeft, 0x4B},
      {"status highlight", kStatusRow, kLeft + 1, 0x4C},
      {"help window, scheme 3", kHelpTop, kHelpLeft, 0x17},
      {"help title field", kHelpTop + 1, kHelpLeft + 1, 0x1F},
      {"help highlight", kHelpTop + 3, kHelpLeft + 6, 0x1E},
  };
  for (const auto& c : cells) EXPECT_EQ(Attr(c.row, c.col), c.attr) << c.what;
  EXPECT_EQ(Ch(kTop, kRight), 0xB0) << "the backdrop character";
  EXPECT_EQ(Ch(kMenuTop + 1, kMenuLeft - 2), 0xB0) << "the shadow keeps what is under it";
  EXPECT_EQ(Ch(kMenuTop + kMenuHeight - 1, kMenuLeft), 0xD4) << "frame style 4";
  EXPECT_EQ(Ch(kMenuTop + 1, kMenuLeft + 2), 'M');
  const std::string menuTop = run.Text(kMenuTop, kMenuLeft, kMenuWidth);
  const int title = kMenuLeft + static_cast<int>(menuTop.find("Charakter"));
  EXPECT_EQ(Attr(kMenuTop, title), 0x42) << "menu title";
  EXPECT_EQ(Ch(kStatusRow, kLeft + 1), 'F');
}

TEST_F(SetupProgram, EveryChangeShowsAtOnceAlsoWhileAPickerIsOpen) {
  using namespace preview;
  const int frameRow = kMenuTop + kMenuHeight - 1;
  // Right steps the menu window colour from 70h to 71h.
  input().Key(key::wRight);
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(Attr(frameRow, kMenuLeft), 0x71);
  EXPECT_NE(run.RowUtf8(4).find("71h"), std::string::npos);
  // In the colour grid the preview follows the cursor; Esc puts the old value back.
  input().Keys({key::wEnter, key::wDown});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(Attr(frameRow, kMenuLeft), 0x80);
  input().Keys({key::wEnter, key::wDown, key::wEsc});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(Attr(frameRow, kMenuLeft), 0x70);
  input().Keys({key::wEnter, key::wUp, key::wRight, key::wEnter});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(Attr(frameRow, kMenuLeft), 0x61);
}

TEST_F(SetupProgram, PickersPassOver13And26) {
  // Setting 1 on 0Ch: Right in the grid lands on 0Eh, Down from 0Ah on 2Ah.
  std::string r = StandardRecord();
  r[0] = 0x0C;
  WriteFile(r + "\r\n");
  input().Keys({key::wEnter, key::wRight, key::wEnter, key::wF(2)});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(SavedFile()[0], 0x0E);
  r[0] = 0x0A;
  WriteFile(r + "\r\n");
  input().Keys({key::wEnter, key::wDown, key::wEnter, key::wF(2)});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(SavedFile()[0], 0x2A);
  // And stepping, both ways.
  r[0] = 0x0C;
  r[1] = 0x1B;
  WriteFile(r + "\r\n");
  input().Keys({key::wRight, key::wDown, key::wLeft, key::wF(2)});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(SavedFile()[0], 0x0E);
  EXPECT_EQ(SavedFile()[1], 0x19);
}

TEST_F(SetupProgram, SavingKeepsTheTailOfTheFile) {
  const std::string tail = "extra on line one\r\nzweite Zeile\r\n\x1a";
  WriteFile(StandardRecord() + tail);
  input().Keys({key::wDown, key::wRight, key::wF(2)});
  ASSERT_TRUE(Start().scriptUsedUp);
  std::string expected = StandardRecord();
  expected[1] = 0x72;
  EXPECT_EQ(SavedFile(), expected + tail);  // to the last byte
  EXPECT_NE(run.RowUtf8(kMessageRow).find("gesichert"), std::string::npos);
}

TEST_F(SetupProgram, TheSaveQuestionsAnswers) {
  struct Case {
    KeyWord answer;
    bool saved;
  } cases[] = {{key::wEnter, true}, {key::wChar('J'), true}, {key::wChar('j'), true},
               {key::wChar('N'), false}, {key::wChar('n'), false}, {key::wEsc, false}};
  PutStoffkit();
  for (const auto& c : cases) {
    WriteFile(StandardRecord() + "\r\n");
    input().Keys({key::wRight, key::wEsc, c.answer});
    auto out = Start();
    ASSERT_TRUE(out.ended) << c.answer;
    EXPECT_EQ(out.exit.handOverPath, run.programDir().path() + "STOFFKIT");
    EXPECT_EQ(SavedFile()[0], c.saved ? 0x71 : 0x70) << c.answer;
  }
  input().Keys({key::wRight, key::wEsc});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_NE(Screen().find("Änderungen sichern (J/N)?"), std::string::npos);
}

TEST_F(SetupProgram, WithoutChangesEscHandsBackAtOnce) {
  PutStoffkit();
  // A change taken back is no change.
  input().Keys({key::wRight, key::wLeft, key::wEsc});
  auto out = Start();
  ASSERT_TRUE(out.ended);
  EXPECT_EQ(out.exit.handOverPath, run.programDir().path() + "STOFFKIT");
  EXPECT_FALSE(input().EverShowed(Cp437("Änderungen sichern (J/N)?")));
}

TEST_F(SetupProgram, WithoutStoffkitTheEndSaysSo) {
  input().Key(key::wEsc);
  auto out = Start();
  ASSERT_TRUE(out.ended);
  EXPECT_TRUE(out.exit.handOverPath.empty());
  EXPECT_EQ(out.exit.status, 1);
  EXPECT_NE(out.exit.message.find("STOFFKIT wurde im Programmverzeichnis"), std::string::npos);
}

TEST_F(SetupProgram, AMissingFileStartsOnTheStandardOutfitAndF2WritesItWhole) {
  run.programDir().Remove("GLOB_VAR.PSE");
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_NE(run.RowUtf8(kMessageRow).find("GLOB_VAR.PSE fehlt"), std::string::npos);
  EXPECT_EQ(Attr(preview::kMenuTop, preview::kMenuLeft), 0x70);
  input().Keys({key::wF(2), key::wRight, key::wF(2)});
  ASSERT_TRUE(Start().scriptUsedUp);
  std::string changed = StandardRecord();
  changed[0] = static_cast<char>(changed[0] + 1);
  EXPECT_EQ(SavedFile(), changed + "\r\n");  // the second save keeps the line end the first made
}

TEST_F(SetupProgram, AnUnreadableFileIsSaidSoAndF2LeavesIt) {
  run.programDir().Remove("GLOB_VAR.PSE");
  std::filesystem::create_directory(run.programDir().path() + "GLOB_VAR.PSE");
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_NE(run.RowUtf8(kMessageRow).find("GLOB_VAR.PSE ist nicht lesbar (Zugriffsrecht?)"), std::string::npos)
      << Screen();
  input().Keys({key::wRight, key::wF(2)});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_NE(run.RowUtf8(kMessageRow).find("wird nicht ersetzt"), std::string::npos) << Screen();
  EXPECT_TRUE(std::filesystem::is_directory(run.programDir().path() + "GLOB_VAR.PSE"));
}

TEST_F(SetupProgram, AShortLineKeepsWhatItHas) {
  WriteFile("\x1F\x1E\r\n");
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_NE(run.RowUtf8(kMessageRow).find("zu kurz"), std::string::npos);
  input().Key(key::wF(2));
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(SavedFile(), "\x1F\x1E" + StandardRecord().substr(2) + "\r\n");
}

TEST_F(SetupProgram, AFileThatCannotBeWrittenIsSaidAndTheProgramStays) {
  run.host().programDirectory = run.workDir().path() + "gone/";
  PutStoffkit();
  input().Keys({key::wRight, key::wF(2)});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_NE(run.RowUtf8(kMessageRow).find("konnte nicht geschrieben werden"), std::string::npos);
  EXPECT_GE(input().beeps(), 1);
  // Saving on the way out fails too: the changes are not thrown away.
  input().Keys({key::wRight, key::wEsc, key::wChar('J')});
  EXPECT_TRUE(Start().scriptUsedUp);
}

TEST_F(SetupProgram, F3AndF4SetWholeOutfits) {
  const auto& outfits = NamedOutfits();
  input().Keys({key::wF(4), key::wChar('K')});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_NE(run.RowUtf8(kMessageRow).find(outfits[1].name), std::string::npos);
  input().Keys({key::wF(4), key::wChar('K'), key::wF(2)});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(SavedFile().substr(0, 23), outfits[1].record);
  input().Keys({key::wF(3), key::wF(2)});
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(SavedFile().substr(0, 23), StandardRecord());
}

TEST_F(SetupProgram, ClicksChooseASettingAndUseTheKeyRow) {
  // Row 5 is "Menütitel"; the key row's second field saves.
  input().Click(5, 10).Wait(1).Key(key::wRight).Click(25, 14);
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_EQ(Attr(5, 3), list::kBar);
  EXPECT_EQ(SavedFile()[1], 0x72);
}

TEST_F(SetupProgram, TheListScrollsToTheLastSetting) {
  input().Key(key::wEnd);
  ASSERT_TRUE(Start().scriptUsedUp);
  const std::string screen = Screen();
  EXPECT_NE(screen.find("Flüssige Elemente"), std::string::npos);
  EXPECT_NE(screen.find("Ansichten"), std::string::npos);
  EXPECT_EQ(screen.find("Menüfenster"), std::string::npos);
}

TEST_F(SetupProgram, F1ShowsTheSetupTopicOfTheCompanionHelp) {
  input().Key(key::wF(1));
  ASSERT_TRUE(Start().scriptUsedUp);
  const std::string screen = Screen();
  EXPECT_NE(screen.find("Einrichtung (Setup)"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Vorschau"), std::string::npos);
}

TEST_F(SetupProgram, OriginalDataPutsTheSavedCardEditsAsideAfterAYes) {
  using namespace key;
  struct Case {
    const char* name;
    std::vector<std::string> files;  // in the current directory beforehand
    std::vector<KeyWord> answer;
    std::vector<std::string> after;  // the current directory's names afterwards
    const char* message;
  } cases[] = {
      {"both, J", {"Kurzinfo.dat", "Security.dat"}, {wChar('J')}, {"Kurzinfo.dat.alt", "Security.dat.alt"},
       "Originaldaten wiederhergestellt, beiseite: Kurzinfo.dat.alt, Security.dat.alt"},
      {"one, Return", {"Security.dat"}, {wEnter}, {"Security.dat.alt"}, "Security.dat.alt"},
      {"an earlier one aside already", {"Kurzinfo.dat", "Kurzinfo.dat.alt"}, {wChar('j')},
       {"Kurzinfo.dat.alt", "Kurzinfo.dat.alt2"}, "Kurzinfo.dat.alt2"},
      {"N keeps them", {"Kurzinfo.dat"}, {wChar('N')}, {"Kurzinfo.dat"}, nullptr},
      {"Esc keeps them", {"Kurzinfo.dat"}, {wEsc}, {"Kurzinfo.dat"}, nullptr},
      {"none there", {}, {}, {}, "Es gibt keine geänderten Kartenwerte"},
  };
  for (const auto& c : cases) {
    SetupRun one;
    for (const auto& f : c.files) one.workDir().Write(f, "saved " + f);
    one.input().Key(wF(5)).Keys(c.answer);
    ASSERT_TRUE(one.Start().scriptUsedUp) << c.name;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(one.workDir().path()))
      if (e.path().filename() != "SIM_HELP.BCT") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, c.after) << c.name;
    // Nothing is lost: what was put aside holds what was saved.
    if (c.files.size() == 1 && c.after.size() == 1 && c.after[0] != c.files[0]) {
      EXPECT_EQ(one.workDir().Read(c.after[0]), "saved " + c.files[0]) << c.name;
    }
    if (c.message) {
      EXPECT_NE(one.RowUtf8(kMessageRow).find(c.message), std::string::npos) << c.name << one.ScreenUtf8();
    }
  }
}

TEST_F(SetupProgram, OriginalDataAsksFirst) {
  using namespace key;
  run.workDir().Write("Kurzinfo.dat", "saved");
  input().Key(wF(5));
  ASSERT_TRUE(Start().scriptUsedUp);
  EXPECT_NE(Screen().find("Originaldaten wiederherstellen (J/N)?"), std::string::npos) << Screen();
  EXPECT_NE(run.RowUtf8(25).find("F5-Original"), std::string::npos) << run.RowUtf8(25);
}

}  // namespace
}  // namespace stk::setup
