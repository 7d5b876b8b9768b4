// The recoverable reports: lines on a cleared screen, a key, and the program
// goes on after the step that failed.
#include <gtest/gtest.h>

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

TEST(ErrorReport, AMissingProgramPresentInTheProgramDirectoryListsNoFile) {
  ProgramRun run;
  EnsureLexicon(run);
  run.programDir().Write("STKT_SET.OVL", "x");
  run.programDir().Write("STKT_INV.OVL", "x");
  run.input().Key(key::wF(5)).Type("O");  // looked for in the current directory only
  auto out = run.Run();
  ASSERT_TRUE(out.ended);
  EXPECT_EQ(ReportLines(run, 3), (std::vector<std::string>{"", "- Programmende -", ""}));
}

}  // namespace
}  // namespace stk::test
