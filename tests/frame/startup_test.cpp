#include <gtest/gtest.h>

#include "core/cp437.h"
#include "app/settings_loader.h"
#include "tests/support/program_fixture.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

using namespace textui;

// The first n lines of a data file (CR LF), as the program ships it.
std::string FirstLines(const std::string& data, int n) {
  std::string out;
  std::size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    auto end = data.find("\r\n", pos);
    if (end == std::string::npos) break;
    out += data.substr(pos, end + 2 - pos);
    pos = end + 2;
  }
  return out;
}

TEST(Startup, MissingFilesAreListedInTheOrderOfTheFileList) {
  ProgramRun run;
  run.programDir().Remove("GLOB_VAR.PSE");
  run.programDir().Remove("PSE_HELP.BCT");
  for (const char* program : {"STKT_SET.OVL", "STKT_INV.OVL"}) run.programDir().Remove(program);
  EnsureLexicon(run);
  auto out = run.Run();
  ASSERT_TRUE(out.ended);
  auto lines = ReportLines(run, 5);
  // The program directory holds no separate programs, so they are listed too.
  EXPECT_EQ(lines[0], "Die Datei GLOB_VAR.PSE konnte nicht gefunden werden.");
  EXPECT_EQ(lines[1], "Die Datei PSE_HELP.BCT konnte nicht gefunden werden.");
  EXPECT_EQ(lines[2], "Die Datei STKT_SET.OVL konnte nicht gefunden werden.");
  EXPECT_EQ(lines[3], "Die Datei STKT_INV.OVL konnte nicht gefunden werden.");
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(run.RowUtf8(6).substr(0, 16), "- Programmende -");
  EXPECT_NE(out.exit.message.find("GLOB_VAR.PSE"), std::string::npos);
}

TEST(Startup, AMissingDataFileIsReportedBeforeAMissingColourTerminal) {
  ProgramRun run;
  run.input().SetColours(false);
  run.programDir().Remove("PSEINFOS.PSE");
  ASSERT_TRUE(run.Run().ended);
  EXPECT_EQ(ReportLines(run, 1)[0], "Die Datei PSEINFOS.PSE konnte nicht gefunden werden.");
}

TEST(Startup, EachMissingGhsFileIsNamed) {
  for (const char* file : {"GHSDATEN.PSE", "GHSSAETZ.PSE", "GHSRISU.PSE"}) {
    ProgramRun run;
    run.programDir().Remove(file);
    ASSERT_TRUE(run.Run().ended) << file;
    EXPECT_EQ(ReportLines(run, 1)[0], std::string("Die Datei ") + file + " konnte nicht gefunden werden.");
  }
}

TEST(Startup, NoColoursEndsWithTheVgaMessage) {
  ProgramRun run;
  run.input().SetColours(false);
  ASSERT_TRUE(run.Run().ended);
  EXPECT_EQ(ReportLines(run, 2), (std::vector<std::string>{"Es wurde keine VGA-Karte gefunden! - Programmende -", ""}));
}

TEST(Startup, ShortDataFilesAreReportedAsAltered) {
  const std::vector<std::string> altered = {
      "Dateilesefehler!", "", "Eine (oder mehrere) der Datendateien (*.PSE)",
      "            wurden verändert!", "", "- Programmende -"};
  // 108 lines: the short informations of the table before 109-118 came.
  struct Case { const char* file; int lines; } cases[] = {{"PSEINFOS.PSE", 107}, {"PSEINFOS.PSE", 108},
                                                          {"SECURITY.PSE", 200}, {"PSEDATEN.PSE", 0},
                                                          {"GLOB_VAR.PSE", 0},   {"GHSDATEN.PSE", 200}};
  for (const auto& c : cases) {
    ProgramRun run;
    std::string data = run.programDir().Read(c.file);
    run.programDir().Write(c.file, FirstLines(data, c.lines));
    ASSERT_TRUE(run.Run().ended) << c.file;
    EXPECT_EQ(ReportLines(run, 6), altered) << c.file;
    // the blanks after the words are part of the line
    EXPECT_EQ(run.Row(4).substr(0, 44), Cp437("            wurden verändert!               "));
  }
}

TEST(Startup, ExtraLinesAreIgnored) {
  ProgramRun run;
  std::string data = run.programDir().Read("PSEINFOS.PSE");
  run.programDir().Write("PSEINFOS.PSE", data + "noch eine Zeile#\r\n");
  auto out = run.Run();
  EXPECT_TRUE(out.scriptUsedUp);
  EXPECT_EQ(run.Text(1, 2, 8), "STOFFKIT");
}

TEST(Startup, BrokenScreenImageAndRecordsEndWithTheGenericReport) {
  ProgramRun wrongSignature;
  std::string mask = wrongSignature.programDir().Read("PSE_MASK.BLD");
  mask[0] = 'X';
  wrongSignature.programDir().Write("PSE_MASK.BLD", mask);
  ASSERT_TRUE(wrongSignature.Run().ended);
  EXPECT_EQ(ReportLines(wrongSignature, 1)[0], "Es ist Fehler Nr.  54 aufgetreten!");

  ProgramRun shortImage;
  shortImage.programDir().Write("PSE_MASK.BLD", mask.substr(0, 5000).replace(0, 1, "\xFD"));
  ASSERT_TRUE(shortImage.Run().ended);
  EXPECT_EQ(ReportLines(shortImage, 1)[0], "Es ist Fehler Nr.  54 aufgetreten!");

  ProgramRun noHash;
  std::string infos = noHash.programDir().Read("PSEINFOS.PSE");
  noHash.programDir().Write("PSEINFOS.PSE", "Wasserstoff\r\n" + infos.substr(infos.find("\r\n") + 2));
  ASSERT_TRUE(noHash.Run().ended);
  EXPECT_EQ(ReportLines(noHash, 1)[0].substr(0, 19), "Es ist Fehler Nr.  ");

  ProgramRun shortRecords;
  shortRecords.programDir().Write("PSEDATEN.PSE", "MS   H\x05\x07\r\n");
  ASSERT_TRUE(shortRecords.Run().ended);
  EXPECT_EQ(ReportLines(shortRecords, 1)[0].substr(0, 19), "Es ist Fehler Nr.  ");

  // The cell records of the table before 109-118 came: 108 of them.
  ProgramRun oldRecords;
  std::string records = oldRecords.programDir().Read("PSEDATEN.PSE");
  oldRecords.programDir().Write("PSEDATEN.PSE", records.substr(0, 108 * 8) + "\r\n");
  ASSERT_TRUE(oldRecords.Run().ended);
  EXPECT_EQ(ReportLines(oldRecords, 1)[0], "Es ist Fehler Nr.  104 aufgetreten!");
}

TEST(Startup, DateLineInGermanAndEnglish) {
  for (auto [country, weekday] : {std::pair<int, const char*>{49, "Samstag"}, {1, "Saturday"}}) {
    ProgramRun run;
    run.host().countryCode = country;
    run.Run();
    std::string expected = Cp437(std::string("│  Heute ist ") + weekday + ", der 01.01.2000");
    EXPECT_EQ(run.Text(1, 41, static_cast<int>(expected.size())), expected) << country;
    EXPECT_EQ(run.Attr(1, 41), run.app().settings.statusColour);
  }
}

TEST(Startup, TitleAndFunctionKeyLines) {
  ProgramRun run;
  run.Run();
  const auto& s = run.app().settings;
  EXPECT_EQ(run.Text(1, 1, 39), Cp437(" STOFFKIT - Ein ABC der Chemie    │  ") + "\x05 ");
  EXPECT_EQ(run.Attr(1, 2), s.statusHighlightColour);
  EXPECT_EQ(run.Attr(1, 38), s.statusHighlightColour);
  EXPECT_EQ(run.Attr(1, 39), s.statusColour);
  EXPECT_EQ(run.RowUtf8(25), " F1-Hilfe │ F2-Typ │ F3-Phase │ F4-Reihen │ F5-Menue │ F10-Ende │" + std::string(15, ' '));
  // the pristine screen is the mask as loaded
  EXPECT_EQ(run.table().pristineScreen.cells.size(), 2000u);
}

TEST(Settings, RecordIsBlankFilledAndCut) {
  Settings shortLine = SettingsFromLine("ABCDEFGHIJKLMN");
  EXPECT_EQ(shortLine.symbolColour, 0x20);
  EXPECT_EQ(shortLine.liquidColour, 0x20);
  EXPECT_EQ(shortLine.backdropColour, 'N');
  Settings longLine = SettingsFromLine(std::string(23, 'x') + std::string(17, 'y'));
  EXPECT_EQ(longLine.record, std::string(23, 'x'));
}

TEST(Settings, MenuShadowAndHelpLookReachTheToolkit) {
  ProgramRun run;
  std::string line = run.programDir().Read("GLOB_VAR.PSE");
  line[6] = 2;
  line[7] = '\x03';
  run.programDir().Write("GLOB_VAR.PSE", line + "zweite Zeile\r\n");
  run.Run();
  EXPECT_EQ(run.ui().toolkit().menuPalette[9], 2);
  EXPECT_EQ(run.app().helpLook.outfit.windowColour, 0x17);
  EXPECT_EQ(run.app().helpLook.outfit.shadow, 0);
}

TEST(Settings, AHelpSchemeOutsideOneToFiveTakesTheNearest) {
  for (auto [number, windowColour] : {std::pair<int, int>{0, 0x31}, {9, 0x07}, {255, 0x07}}) {
    ProgramRun run;
    std::string line = run.programDir().Read("GLOB_VAR.PSE");
    line[7] = static_cast<char>(number);
    run.programDir().Write("GLOB_VAR.PSE", line);
    run.Run();
    EXPECT_EQ(run.app().helpLook.outfit.windowColour, windowColour) << number;
    EXPECT_EQ(run.app().helpLook.area.top, 3);
  }
}

}  // namespace
}  // namespace stk::test
