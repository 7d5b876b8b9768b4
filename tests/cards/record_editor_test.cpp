// The card window, its values and the record editor, on an App built by hand
// with a few short-information lines and a scratch current directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cards/card_frame.h"
#include "cards/record_editor.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "core/program_error.h"
#include "tests/support/screen_rig.h"
#include "tests/support/screen_rows.h"
#include "textui/headless.h"

namespace stk {
namespace {

namespace fs = std::filesystem;
using namespace textui::key;
using textui::KeyWord;

// Three records: fields 1-10 padded to their widths, field 11, and text after
// the 11th "#" that no one reads.
std::vector<std::string> Fixture() {
  return {
      "",
      "Wasserstoff    #H  #1   #1.0079   #0.0899 g/l#-259.2 C#-252.8 C#0.88 %#2.2 #13.6 #info H#rest 1  ",
      "Helium         #He #2   #4.0026   #0.1785 g/l#-272.2 C#-268.9 C#0 %   #--  #24.6 #info He#",
      "Lithium        #Li #3   #6.941    #0.534 g/cm3#180.5 C#1347 C #0.006 %#1.0 #5.4  #info Li#x#y",
  };
}

struct Card : test::ScreenRig<Card> {
  std::vector<std::string> lines = Fixture();
  std::vector<std::string> labels = {""};
  fs::path dir;

  Card() {
    dir = fs::temp_directory_path() / ("stk_record_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    host.currentDirectory = dir.string() + "/";
    app.settings.cardColour = 0x70;
    app.settings.cardValueColour = 0x71;
    for (int i = 1; i <= 10; ++i) labels.push_back("        Label " + std::to_string(i % 10) + ":");
    ui.FillRect(2, 1, 23, 80, 0xB0, 0x19);
    ui.WriteStatusLine(25, " ^F1^-Hilfe", 0x13, 0x1E);
  }
  ~Card() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void Show(int element) {
    CardFrame(app, 3, 22, 35, labels);
    CardValues(app, lines[element], 3, 22);
  }
  void Edit(int element) { RecordEditor(app, lines, element, 22, "Kurzinfo.dat", 3); }
  // The editor over the script; false while it still waits for keys.
  bool EditReturns(int element) {
    return RunScreen([&](App&) { Edit(element); });
  }
  fs::path SaveFile() const { return dir / "Kurzinfo.dat"; }
};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<KeyWord> Typed(const std::string& cp437) {
  std::vector<KeyWord> out;
  for (char c : cp437) out.push_back(wChar(static_cast<unsigned char>(c)));
  return out;
}

TEST(CardFrame, DrawsWindowTitleSeparatorLabelsAndValues) {
  Card c;
  c.Show(2);
  auto& ui = c.ui;
  // Frame style 8; labels from column 24, values from column 41 with their
  // filling blanks.
  EXPECT_EQ(test::ScreenRows(ui, 3, 16, 22, 35), (std::vector<std::string>{
      "╓─[≡]─────────────────────────────┐",
      "║         KURZINFORMATION         │",
      "╟─────────────────────────────────┤",
      "║         Label 1: Helium         │",
      "║         Label 2: He             │",
      "║         Label 3: 2              │",
      "║         Label 4: 4.0026         │",
      "║         Label 5: 0.1785 g/l     │",
      "║         Label 6: -272.2 C       │",
      "║         Label 7: -268.9 C       │",
      "║         Label 8: 0 %            │",
      "║         Label 9: --             │",
      "║         Label 0: 24.6           │",
      "╚═════════════════════════════════╛",
  }));
  EXPECT_EQ(ui.CellAt(3, 24).attr, 0x70);
  EXPECT_EQ(ui.CellAt(15, 24).attr, 0x70);
  for (int col = 41; col < 56; ++col) EXPECT_EQ(ui.CellAt(6, col).attr, 0x71) << "the value colour";
  // Shadow on the right and below.
  EXPECT_EQ(ui.CellAt(4, 57).attr, 0x07);
  EXPECT_EQ(ui.CellAt(17, 25).attr, 0x07);
  EXPECT_EQ(ui.CellAt(17, 23).attr, 0x19);
  // The line was trimmed in place by ExtractField.
  EXPECT_EQ(c.lines[1].back(), ' ');
  c.Show(1);
  EXPECT_EQ(c.lines[1], TrimRight(Fixture()[1]));
}

TEST(RecordEditor, EditingFieldThreeAndConfirmingChangesMemoryAndWritesTheWholeTable) {
  Card c;
  c.Show(3);
  c.lines[1] += "   ";  // a line never taken apart keeps its blanks
  c.backend.Keys({wDown, wDown}).Type("42").Keys({wF(6), wEnter});
  c.Edit(3);
  const std::string edited = "Lithium        #Li #42  #6.941    #0.534 g/cm3#180.5 C#1347 C #0.006 %#1.0 #5.4  #info Li#x#y";
  EXPECT_EQ(c.lines[3], edited);
  EXPECT_EQ(c.lines[2], Fixture()[2]);
  std::string expected = Fixture()[1] + "   \r\n" + Fixture()[2] + "\r\n" + edited + "\r\n";
  EXPECT_EQ(ReadFile(c.SaveFile()), expected);
  // The card keeps showing the new value, in the value colour; title and
  // status line are back.
  EXPECT_EQ(c.ui.ReadChars(8, 41, 4), "42  ");
  EXPECT_EQ(c.ui.CellAt(8, 41).attr, 0x71);
  EXPECT_EQ(c.ui.ReadChars(4, 23, 30), std::string(9, ' ') + "KURZINFORMATION" + std::string(6, ' '));
  EXPECT_EQ(c.ui.ReadChars(25, 1, 10), " F1-Hilfe ");
  EXPECT_EQ(c.ui.CellAt(25, 2).attr, 0x1E);
  EXPECT_EQ(c.ui.MouseZoneCount(), 0);
  EXPECT_EQ(c.ui.WindowCount(), 1);
}

// J saves as Return does, in STOFFKIT as in the inventory: an answer "Ja"
// that dropped the edit lost the user's data. Other keys wait for an answer.
TEST(RecordEditor, ReturnJOrAClickOnJaSavesNEscOrNeinDiscards) {
  struct Case {
    const char* name;
    std::vector<KeyWord> answer;
    std::pair<int, int> click;  // 0,0: none
    bool saved;
  } cases[] = {
      {"Enter", {wEnter}, {0, 0}, true},
      {"click on Ja", {}, {11, 49}, true},
      {"J", Typed("J"), {0, 0}, true},
      {"j", Typed("j"), {0, 0}, true},
      {"x, then J", Typed("xJ"), {0, 0}, true},
      {"N", Typed("N"), {0, 0}, false},
      {"n", Typed("n"), {0, 0}, false},
      {"F6, then N", {wF(6), wChar('N')}, {0, 0}, false},
      {"Esc", {wEsc}, {0, 0}, false},
      {"click on Nein", {}, {11, 39}, false},
  };
  for (const auto& k : cases) {
    Card c;
    c.Show(1);
    c.backend.Type("Deuterium").Key(wEsc).Keys(k.answer);
    if (k.click.first) c.backend.Click(k.click.first, k.click.second);
    c.Edit(1);
    EXPECT_EQ(fs::exists(c.SaveFile()), k.saved) << k.name;
    EXPECT_EQ(c.lines[1].substr(0, 15), k.saved ? "Deuteriumff    " : "Wasserstoff    ") << k.name;
    // The card shows what is in memory.
    EXPECT_EQ(c.ui.ReadChars(6, 41, 15), c.lines[1].substr(0, 15)) << k.name;
    EXPECT_EQ(c.ui.CellAt(6, 41).attr, 0x71) << k.name;
    EXPECT_EQ(c.ui.ReadChars(4, 32, 15), "KURZINFORMATION") << k.name;
    EXPECT_EQ(c.ui.MouseZoneCount(), 0) << k.name;
  }
}

TEST(RecordEditor, FormAndDialogAsTheUserSeesThem) {
  Card c;
  c.Show(2);
  c.backend.Key(wDown).Type("X");
  ASSERT_FALSE(c.EditReturns(2));
  auto& ui = c.ui;
  EXPECT_EQ(test::ScreenRows(ui, 4, 7, 22, 35), (std::vector<std::string>{
      "║         Kurzinfos ändern        │",
      "╟─────────────────────────────────┤",
      "║         Label 1: Helium         │",
      "║         Label 2: Xe             │",
  }));
  EXPECT_EQ(test::ScreenRows(ui, 25, 25, 1, 27), std::vector<std::string>{" Ändern: Cursortasten <┘ │ "});
  EXPECT_EQ(ui.CellAt(25, 2).attr, 0x1E);
  EXPECT_EQ(ui.CellAt(25, 10).attr, 0x13);
  for (int r = 6; r <= 15; ++r) EXPECT_EQ(ui.CellAt(r, 41).attr, 0x1F) << r;
  EXPECT_EQ(ui.CursorRow(), 7);
  EXPECT_EQ(ui.CursorCol(), 42);

  Card d;
  d.Show(2);
  d.backend.Key(wF(6));
  ASSERT_FALSE(d.EditReturns(2));
  // The question over the card, its two buttons Esc and Return.
  EXPECT_EQ(test::ScreenRows(d.ui, 7, 13, 25, 31), (std::vector<std::string>{
      "╓─────────────────────────────┐",
      "║  Änderungen sichern (J/N)?  │",
      "║                             │",
      "║           ┌Esc─╖    ┌Ret─╖  │",
      "║           │Nein║    │ Ja ║  │",
      "║           ╘════╝    ╘════╝  │",
      "╚═════════════════════════════╛",
  }));
  EXPECT_EQ(d.ui.CellAt(8, 30).attr, 0x57);
  EXPECT_EQ(d.ui.MouseZoneCount(), 2);
}

TEST(RecordEditor, EnterInTheLastFieldGoesToTheFirstAndOnlyEscOrF6Leave) {
  Card c;
  c.Show(2);
  std::vector<KeyWord> keys = {wPgDn, wEnter};
  auto q = Typed("Q");
  keys.insert(keys.end(), q.begin(), q.end());
  for (int i = 0; i < 10; ++i) keys.push_back(wEnter);  // a full round and back to field 1
  keys.push_back(wEnd);
  auto z = Typed("Z");
  keys.insert(keys.end(), z.begin(), z.end());
  keys.push_back(wEsc);
  keys.push_back(wEnter);
  c.backend.Keys(keys);
  c.Edit(2);
  EXPECT_EQ(c.lines[2].substr(0, 16), "QeliumZ        #");
}

TEST(RecordEditor, AHashIsRefusedSoTheFieldsStayApart) {
  Card c;
  c.Show(2);
  c.backend.Type("a#b").Keys({wF(6), wEnter});
  c.Edit(2);
  EXPECT_EQ(c.lines[2].substr(0, 16), "ablium         #");
  EXPECT_EQ(c.ui.BeepCount(), 1);
  std::string line = c.lines[2];
  EXPECT_EQ(std::count(line.begin(), line.end(), '#'), 11);
}

TEST(RecordEditor, AnEmptyFieldTakesNothingAndStaysEmpty) {
  Card c;
  c.lines[2] = "Helium         #He #2   #4.0026   #0.1785 g/l#-272.2 C#-268.9 C##--  #24.6 #info He#";
  c.Show(2);
  // Field 8 is empty: a letter there beeps, Enter goes on to field 9.
  c.backend.Keys({wPgDn, wUp, wUp}).Type("7").Key(wEnter).Type("x").Keys({wF(6), wEnter});
  c.Edit(2);
  EXPECT_EQ(c.lines[2], "Helium         #He #2   #4.0026   #0.1785 g/l#-272.2 C#-268.9 C##x-  #24.6 #info He#");
  EXPECT_EQ(c.ui.BeepCount(), 1);
}

TEST(RecordEditor, OnTheSubstanceCardTheFormStandsAtColumn34) {
  Card c;
  CardFrame(c.app, 3, 15, 52, c.labels);
  CardValues(c.app, c.lines[1], 3, 15);
  c.backend.Key(wDown).Type("D");
  ASSERT_FALSE(c.RunScreen([&](App& a) { RecordEditor(a, c.lines, 1, 15, "Security.dat", 3); }));
  EXPECT_EQ(c.ui.ReadChars(7, 34, 4), "D   ");
  EXPECT_EQ(c.ui.CellAt(7, 34).attr, 0x1F);
  EXPECT_EQ(c.ui.ReadChars(4, 31, 20), Cp437("  Kurzinfos ändern  "));

  Card d;
  CardFrame(d.app, 3, 15, 52, d.labels);
  CardValues(d.app, d.lines[1], 3, 15);
  d.backend.Key(wDown).Type("D").Keys({wEsc, wEnter});
  RecordEditor(d.app, d.lines, 1, 15, "Security.dat", 3);
  EXPECT_EQ(d.lines[1].substr(16, 4), "D  #");
  EXPECT_TRUE(fs::exists(d.dir / "Security.dat"));
  EXPECT_EQ(d.ui.ReadChars(4, 34, 15), "KURZINFORMATION");
  EXPECT_EQ(d.ui.ReadChars(7, 34, 4), "D   ");
  EXPECT_EQ(d.ui.CellAt(7, 34).attr, 0x71);
}

// Makes dir unwritable; false when this system cannot (root ignores modes).
bool MakeUnwritable(const fs::path& dir) {
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  if (::geteuid() == 0) {
    std::string cmd = "chattr +i '" + dir.string() + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return false;
  }
  std::ofstream probe(dir / "probe");
  return !probe;
}

void MakeWritable(const fs::path& dir) {
  if (::geteuid() == 0) std::system(("chattr -i '" + dir.string() + "' 2>/dev/null").c_str());
  fs::permissions(dir, fs::perms::owner_all);
}

TEST(RecordEditor, AFailedSaveIsAProgramErrorAndLeavesTheOldFileWhole) {
  Card c;
  {
    std::ofstream old(c.SaveFile(), std::ios::binary);
    old << "old contents\r\n";
  }
  if (!MakeUnwritable(c.dir)) {
    MakeWritable(c.dir);
    GTEST_SKIP() << "cannot make a directory unwritable here";
  }
  c.Show(2);
  c.backend.Type("Neon").Keys({wF(6), wEnter});
  try {
    c.Edit(2);
    ADD_FAILURE() << "no error";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), err::WriteFailed);
  }
  MakeWritable(c.dir);
  EXPECT_EQ(ReadFile(c.SaveFile()), "old contents\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(c.dir), fs::directory_iterator()), 1);
}

TEST(RecordEditor, ASaveIntoAMissingDirectoryIsAProgramError) {
  Card c;
  c.host.currentDirectory = (c.dir / "missing").string() + "/";
  c.Show(2);
  c.backend.Keys({wF(6), wEnter});
  EXPECT_THROW(c.Edit(2), ProgramError);
}

}  // namespace
}  // namespace stk
