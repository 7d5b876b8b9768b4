// The recoverable reports: lines on a cleared screen, a key, and the program
// goes on after the step that failed.
#include <gtest/gtest.h>

#include <filesystem>

#include <new>

#include "app/error_report.h"
#include "core/program_error.h"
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
    auto out = run.RunStep([&](App& app) {
      RunRecoverable(app, c.fail);
      after = true;
    });
    EXPECT_FALSE(out.ended) << c.name;
    EXPECT_TRUE(after) << c.name;
    EXPECT_EQ(ReportLines(run, static_cast<int>(c.lines.size())), c.lines) << c.name;
    EXPECT_EQ(run.Attr(1, 1), 0x07) << c.name;
    EXPECT_EQ(run.Row(25), std::string(80, ' ')) << c.name;  // the screen stays cleared
  }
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
