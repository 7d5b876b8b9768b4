// The recoverable reports: lines on a cleared screen, a key, and the program
// goes on after the step that failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>

#include "app/error_report.h"
#include "core/program_error.h"
#include "tests/support/as_nobody.h"
#include "tests/support/program_fixture.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

using namespace textui;

TEST(ErrorReport, RecoverableErrorsShowTheirLinesWaitForAKeyAndGoOn) {
  const std::vector<std::string> memory = {"Es ist nicht genügend Speicher vorhanden!", "Weiter mit einer Taste..", ""};
  const std::vector<std::string> overflow = {"Überlauf!", "Eingegebener Wert zu groß/klein!",
                                             "Weiter mit einer Taste...", ""};
  struct Case { const char* name; std::function<void()> fail; std::vector<std::string> lines; } cases[] = {
      {"7", [] { throw ProgramError(err::OutOfMemory); }, memory},
      {"bad_alloc", [] { throw std::bad_alloc(); }, memory},
      {"6", [] { throw ProgramError(err::Overflow); }, overflow},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.ui().FillRect(1, 1, 25, 80, 'x', 0x1F);
    run.input().Type("q");
    bool after = false;
    int windowsBefore = -1, windowsAfter = -1;
    auto out = run.RunStep([&](App& app) {
      windowsBefore = app.ui.WindowCount();
      // A screen's windows stand open when its step fails.
      RunRecoverable(app, [&] {
        app.ui.OpenWindow(5, 5, 5, 20, 0x1F, 1, 0);
        app.ui.OpenWindow(6, 6, 3, 10, 0x4F, 1, 0);
        c.fail();
      });
      windowsAfter = app.ui.WindowCount();
      after = true;
    });
    EXPECT_FALSE(out.ended) << c.name;
    EXPECT_TRUE(after) << c.name;
    EXPECT_EQ(windowsAfter, windowsBefore) << c.name;  // not one of the fifty lost
    EXPECT_EQ(ReportLines(run, static_cast<int>(c.lines.size())), c.lines) << c.name;
    EXPECT_EQ(run.Attr(1, 1), 0x07) << c.name;
    EXPECT_EQ(run.Row(25), std::string(80, ' ')) << c.name;  // the screen stays cleared
  }
}

// A damaged data file is named on the line under the error number.
TEST(ErrorReport, DataErrorsNameTheFileAndWhatIsWrong) {
  struct Case { const char* file; std::string bytes; const char* line1; const char* line2; } cases[] = {
      {"PSE_MASK.BLD", "kein Bild", "Es ist Fehler Nr.  54 aufgetreten!",
       "PSE_MASK.BLD ist kein Bildschirmbild (das Kennbyte FDh fehlt)."},
      {"PSE_MASK.BLD", std::string("\xFD\0\0\0\0\xA0\x3F", 7) + std::string(100, 'x'),
       "Es ist Fehler Nr.  54 aufgetreten!", "PSE_MASK.BLD ist zu kurz: 107 Bytes, das Bild braucht 16295."},
      {"PSEDATEN.PSE", "ABC\r\n", "Es ist Fehler Nr.  104 aufgetreten!",
       "PSEDATEN.PSE: der Zellsatz von Element 1 fehlt (Zeile 1 zu kurz)."},
  };
  for (const auto& c : cases) {
    ProgramRun run;
    run.programDir().Write(c.file, c.bytes);
    auto out = run.Run();
    ASSERT_TRUE(out.ended) << c.file;
    auto lines = ReportLines(run, 3);
    EXPECT_EQ(lines[0], c.line1) << c.file;
    EXPECT_EQ(lines[1], c.line2) << c.file;
    EXPECT_EQ(lines[2], "- Programmende -") << c.file;
  }
}

// A start-up file without read right is named as such (root reads every
// file: as root the program runs in a child that drops to nobody).
TEST(ErrorReport, AnUnreadableStartUpFileIsNamed) {
  ProgramRun run;
  namespace fs = std::filesystem;
  fs::permissions(run.programDir().path(), fs::perms::all);
  fs::permissions(run.workDir().path(), fs::perms::all);
  for (const auto& e : fs::directory_iterator(run.programDir().path()))
    fs::permissions(e.path(), fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
  fs::permissions(run.programDir().path() + "PSEINFOS.PSE", fs::perms::owner_write);
  auto named = [&] {
    auto out = run.Run();
    return out.ended && ReportLines(run, 1)[0] == "Die Datei PSEINFOS.PSE kann nicht gelesen werden (Zugriffsrecht fehlt).";
  };
  test::ExpectAsNobody(named, [&] { return run.ScreenUtf8(); });
}

// The hand-over runs only the program beside STOFFKIT: one in the current
// directory is never taken for it.
TEST(ErrorReport, AProgramOnlyInTheCurrentDirectoryIsMissing) {
  ProgramRun run;
  EnsureLexicon(run);
  run.programDir().Remove("STKT_SET.OVL");
  run.workDir().Write("STKT_SET.OVL", "#!/bin/sh\n");
  std::filesystem::permissions(run.workDir().path() + "STKT_SET.OVL", std::filesystem::perms::owner_all);
  run.input().Key(key::wF(5)).Type("O");
  auto out = run.Run();
  ASSERT_TRUE(out.ended);
  EXPECT_TRUE(out.exit.handOverPath.empty());
  EXPECT_EQ(ReportLines(run, 3)[0], "Die Datei STKT_SET.OVL konnte nicht gefunden werden.");
}

}  // namespace
}  // namespace stk::test
