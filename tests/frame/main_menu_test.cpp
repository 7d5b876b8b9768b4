#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "core/cp437.h"
#include "tests/support/program_fixture.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

using namespace textui;

// The menu's row of an item: the window starts at row 5, items from row 6.
int ItemRow(int item) { return 5 + item; }

TEST(MainMenu, EscRestoresTheTableScreenExactly) {
  ProgramRun before;
  before.Run();
  ProgramRun run;
  run.input().Key(key::wF(5)).Key(key::wEsc);
  run.Run();
  EXPECT_EQ(run.ScreenUtf8(), before.ScreenUtf8());
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(run.Attr(9, c), before.Attr(9, c));
}

TEST(MainMenu, ShowsItsItemsOverTheBackdrop) {
  ProgramRun run;
  run.input().Key(key::wF(5));
  run.Run();
  const auto& s = run.app().settings;
  EXPECT_EQ(run.Text(2, 1, 1)[0], static_cast<char>(s.backdropChar));
  EXPECT_NE(run.RowUtf8(5).find("/Hauptmenue/"), std::string::npos);
  EXPECT_NE(run.RowUtf8(ItemRow(1)).find("Periodensystem (PSE)"), std::string::npos);
  EXPECT_NE(run.RowUtf8(ItemRow(12)).find("Programm beenden"), std::string::npos);
  EXPECT_NE(run.RowUtf8(25).find("Wahl: Buchstaben, Cursortasten + <┘ oder Mausklick │"), std::string::npos);
}

TEST(MainMenu, PrintMenuEscShowsTheMainMenuAgain) {
  ProgramRun run;
  run.input().Key(key::wF(5)).Type("a").Key(key::wEsc);
  run.Run();
  EXPECT_NE(run.RowUtf8(5).find("/Hauptmenue/"), std::string::npos);
  EXPECT_EQ(run.RowUtf8(12).find("PSE drucken"), std::string::npos);
}

TEST(MainMenu, RemembersTheLastItem) {
  ProgramRun run;
  // item 4 (the calculator) returns at once until it is built; Esc, then F5 again
  run.input().Key(key::wF(5)).Type("C").Key(key::wEsc).Key(key::wEsc).Key(key::wF(5));
  run.Run();
  const std::uint8_t bar = run.ui().toolkit().menuPalette[13];
  int row = ItemRow(4);
  auto text = run.RowUtf8(row);
  ASSERT_NE(text.find("Chemisches Rechnen"), std::string::npos);
  EXPECT_EQ(run.Attr(row, 27 + 1), bar);
}

TEST(MainMenu, ProgrammBeendenEndsAtOnceWithEitherCase) {
  for (const char* k : {"b", "B"}) {
    ProgramRun run;
    run.input().Key(key::wF(5)).Type(k);
    auto out = run.Run();
    ASSERT_TRUE(out.ended) << k;
    EXPECT_EQ(run.Row(1), std::string(80, ' '));
  }
}

TEST(MainMenu, HandOverToAMissingProgramListsTheMissingFiles) {
  ProgramRun run;
  run.workDir().Remove("PSE_HELP.BCT");
  run.programDir().Remove("PSE_HELP.BCT");
  run.programDir().Remove("STKT_SET.OVL");
  EnsureLexicon(run);
  run.input().Key(key::wF(5)).Type("O");
  auto out = run.Run();
  ASSERT_TRUE(out.ended);
  auto lines = ReportLines(run, 3);
  EXPECT_EQ(lines[0], "Die Datei PSE_HELP.BCT konnte nicht gefunden werden.");
  EXPECT_EQ(lines[1], "Die Datei STKT_SET.OVL konnte nicht gefunden werden.");
}

TEST(MainMenu, HandOverToAPresentProgramEndsWithItsPath) {
  ProgramRun run;
  run.programDir().Write("STKT_INV.OVL", "#!/bin/sh\n");
  std::filesystem::permissions(run.programDir().path() + "STKT_INV.OVL", std::filesystem::perms::owner_all);
  run.workDir().Write("STKT_INV.OVL", "#!/bin/sh\n");  // the current directory's is never run
  std::filesystem::permissions(run.workDir().path() + "STKT_INV.OVL", std::filesystem::perms::owner_all);
  run.input().Key(key::wF(5)).Type("I");
  auto out = run.Run();
  ASSERT_TRUE(out.ended);
  EXPECT_EQ(out.exit.handOverPath, run.programDir().path() + "STKT_INV.OVL");
}

// A program another user may have planted is named on the screen, not run,
// and the menu goes on.
TEST(MainMenu, HandOverToAProgramOthersMayChangeIsRefusedOnTheScreen) {
  ProgramRun run;
  run.programDir().Write("STKT_SET.OVL", "#!/bin/sh\n");
  std::filesystem::permissions(run.programDir().path() + "STKT_SET.OVL", std::filesystem::perms::all);
  run.input().Key(key::wF(5)).Type("O").Wait(0.1).Key(key::wEnter).Wait(0.1);
  auto out = run.Run();
  EXPECT_FALSE(out.ended);
  EXPECT_TRUE(run.input().EverShowed("STKT_SET.OVL wird nicht gestartet:"));
  EXPECT_TRUE(run.input().EverShowed(Cp437("Andere Benutzer dürfen die Datei ändern.")));
  EXPECT_EQ(run.ScreenUtf8().find("wird nicht gestartet"), std::string::npos) << run.ScreenUtf8();
}

TEST(MainMenu, ShellComesBackToTheMenu) {
  ProgramRun run;
  int shells = 0;
  run.host().runShell = [&] {
    ++shells;
    return std::string();
  };
  run.input().Key(key::wF(5)).Type("S");
  run.Run();
  EXPECT_EQ(shells, 1);
  EXPECT_EQ(run.input().suspends(), 1);
  EXPECT_NE(run.RowUtf8(5).find("/Hauptmenue/"), std::string::npos);
}

TEST(MainMenu, AShellThatCannotStartIsSaidAndTheMenuGoesOn) {
  ProgramRun run;
  run.host().runShell = [] { return std::string("Der Befehlsinterpreter /kein/sh kann nicht gestartet werden."); };
  run.input().Key(key::wF(5)).Type("S").Wait(0.1).Type("q").Wait(0.1);
  auto out = run.Run();
  EXPECT_FALSE(out.ended);
  EXPECT_TRUE(run.input().EverShowed("Der Befehlsinterpreter /kein/sh kann nicht gestartet werden."));
  EXPECT_EQ(run.ScreenUtf8().find("kann nicht gestartet"), std::string::npos);
  EXPECT_NE(run.RowUtf8(5).find("/Hauptmenue/"), std::string::npos);
}

TEST(MainMenu, ThinkPauseEndsOnAnyKeyWithoutOtherEffect) {
  ProgramRun run;
  run.input().Key(key::wF(5)).Type("D").Wait(3).Key(key::wF(10));
  run.Run();
  // back in the main menu over the restored table; F10 did nothing else
  EXPECT_NE(run.RowUtf8(5).find("/Hauptmenue/"), std::string::npos);
  EXPECT_EQ(run.RowUtf8(7).find("Programm beenden?"), std::string::npos);
}

TEST(PropertyView, PaintsSeveralClassesUntilCleared) {
  ProgramRun run;
  run.input().Key(key::wF(2)).Type("M").Type("N");
  run.Run();
  const auto& s = run.app().settings;
  auto attrOf = [&](int e) {
    return run.Attr(CellRowOf(run.table().elements, e), CellColumnOf(run.table().elements, e) + 1);
  };
  EXPECT_EQ(attrOf(26), s.metalColour);     // Fe
  EXPECT_EQ(attrOf(8), s.nonMetalColour);   // O
  EXPECT_EQ(attrOf(14), s.symbolColour);    // Si is a semi-metal
  EXPECT_EQ(attrOf(108), s.metalColour);    // Hs
  EXPECT_EQ(attrOf(109), s.markedElementColour);  // Mt: its class is not known
  EXPECT_EQ(attrOf(118), s.markedElementColour);
  EXPECT_EQ(run.Text(19, 40, 3), "\xB1\xB1\xB1");
  ProgramRun cleared;
  cleared.input().Key(key::wF(2)).Type("M").Type("L");
  cleared.Run();
  EXPECT_EQ(cleared.Attr(CellRowOf(cleared.table().elements, 26), CellColumnOf(cleared.table().elements, 26) + 1),
            s.symbolColour);
}

// Only single atoms of 104 and after were ever made: their state is not
// known, and "Feste Elemente" does not paint them as solid.
TEST(PropertyView, SolidsAreTheKnownOnesOnly) {
  ProgramRun run;
  run.input().Key(key::wF(3)).Type("F");
  run.Run();
  const auto& s = run.app().settings;
  auto attrOf = [&](int e) {
    return run.Attr(CellRowOf(run.table().elements, e), CellColumnOf(run.table().elements, e) + 1);
  };
  EXPECT_EQ(attrOf(26), s.solidColour);   // Fe
  EXPECT_EQ(attrOf(103), s.solidColour);  // Lr
  for (int e = 104; e <= 118; ++e) EXPECT_EQ(attrOf(e), s.markedElementColour) << e;
}

TEST(PropertyView, EscAndMenueendeRestoreColoursAndTheInfoLine) {
  for (KeyWord leave : {key::wEsc, key::wChar('E')}) {
    ProgramRun run;
    run.input().Key(key::wF(3)).Type("G").Key(leave);
    run.Run();
    EXPECT_EQ(CursorCells(run), std::vector<int>{1});
    EXPECT_EQ(run.Text(19, 40, 13), "1 Wasserstoff");
    const auto& s = run.app().settings;
    EXPECT_EQ(run.Attr(CellRowOf(run.table().elements, 8), CellColumnOf(run.table().elements, 8) + 1), s.symbolColour);
  }
}

TEST(PropertyView, HiddenSeriesRowsAreNotPainted) {
  ProgramRun run;
  run.input().Key(key::wF(4)).Key(key::wF(2)).Type("M");
  run.Run();
  EXPECT_EQ(run.Row(21), std::string(80, '\xB1'));
  EXPECT_EQ(run.Row(23), std::string(80, '\xB1'));
}

}  // namespace
}  // namespace stk::test
