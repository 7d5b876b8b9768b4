// Numbers taken from damaged data files: a cell map or position byte that
// points beyond the table is the data error 104, never a crash.
#include <gtest/gtest.h>

#include "tests/support/program_fixture.h"

namespace stk::test {
namespace {

// Byte of the cell map (page 1 of PSE_MASK.BLD) under row 6, column 8.
constexpr std::size_t kMapRow6Col8 = 7 + 4096 + (6 - 1) * 160 + (8 - 1) * 2;
const std::string kError104 = "Es ist Fehler Nr.  104 aufgetreten!";

void SetByte(ProgramRun& run, const std::string& file, std::size_t at, unsigned char value) {
  std::string bytes = run.programDir().Read(file);
  ASSERT_LT(at, bytes.size());
  bytes[at] = static_cast<char>(value);
  run.programDir().Write(file, bytes);
}

// The crash measured: a map byte one past the table on a cell, a
// cell-record line long enough for that element's record, and a click on
// the cell.
TEST(DamagedData, AClickOnACellWhoseMapNamesAnElementPastTheTableIsError104) {
  ProgramRun run;
  SetByte(run, "PSE_MASK.BLD", kMapRow6Col8, 119 + 110);
  std::string cells = run.programDir().Read("PSEDATEN.PSE");
  run.programDir().Write("PSEDATEN.PSE", cells.insert(cells.find('\r'), std::string(320, 'x')));
  run.input().Click(6, 8);
  ASSERT_TRUE(run.Run().ended);
  EXPECT_EQ(ReportLines(run, 1)[0], kError104);
}

TEST(DamagedData, CellMapValuesBeyondTheTableEndTheProgramOnlyWhenClicked) {
  struct Case {
    unsigned char value;
    bool error;  // else the program goes on
  } cases[] = {{229, true}, {240, true}, {255, true}, {228, false}, {110, false}, {177, false}, {0, false}};
  for (const auto& c : cases) {
    ProgramRun run;
    SetByte(run, "PSE_MASK.BLD", kMapRow6Col8, c.value);
    run.input().Click(6, 8);
    auto out = run.Run();
    EXPECT_EQ(out.ended, c.error) << int(c.value);
    EXPECT_EQ(ReportLines(run, 1)[0] == kError104, c.error) << int(c.value);
  }
}

// Row and column bytes of hydrogen's record (characters 7 and 8), already
// used to paint the table at the start.
TEST(DamagedData, PositionBytesOffTheScreenAreError104) {
  struct Case {
    std::size_t at;
    unsigned char value;
    bool error;
  } cases[] = {{6, 0, true},    {6, 26 + 110, true}, {6, 110, true}, {6, 111, false}, {6, 25 + 110, false},
               {7, 0, true},    {7, 81, true},       {7, 191, true}, {7, 190, false}, {7, 79, false}};
  for (const auto& c : cases) {
    ProgramRun run;
    SetByte(run, "PSEDATEN.PSE", c.at, c.value);
    auto out = run.Run();
    EXPECT_EQ(out.ended, c.error) << c.at << " " << int(c.value);
    EXPECT_EQ(ReportLines(run, 1)[0] == kError104, c.error) << c.at << " " << int(c.value);
  }
}

}  // namespace
}  // namespace stk::test
