// A data file replaced by something that is not a plain file must not hang
// the start on a blank screen: it is reported as an altered data file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/support/program_fixture.h"

namespace stk::test {
namespace {

namespace fs = std::filesystem;

TEST(DataFileKinds, AFifoDeviceOrDirectoryInPlaceOfADataFileIsReportedAtOnce) {
  const std::vector<std::string> altered = {
      "Dateilesefehler!", "", "Eine (oder mehrere) der Datendateien (*.PSE)",
      "            wurden verändert!", "", "- Programmende -"};
  struct Case {
    const char* file;
    const char* kind;
  } cases[] = {{"PSEDATEN.PSE", "fifo"}, {"PSEINFOS.PSE", "fifo"}, {"SECURITY.PSE", "device"},
               {"GLOB_VAR.PSE", "dir"},  {"PSE_MASK.BLD", "fifo"}, {"PSEINFOS.PSE", "device"}};
  for (const auto& c : cases) {
    ProgramRun run;
    std::string path = run.programDir().path() + c.file;
    run.programDir().Remove(c.file);
    std::string kind = c.kind;
    if (kind == "fifo") {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
    if (kind == "device") fs::create_symlink("/dev/zero", path);
    if (kind == "dir") fs::create_directory(path);
    ASSERT_TRUE(run.Run().ended) << c.file << " " << kind;
    EXPECT_EQ(ReportLines(run, 6), altered) << c.file << " " << kind;
  }
}

}  // namespace
}  // namespace stk::test
