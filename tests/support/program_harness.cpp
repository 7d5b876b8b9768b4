#include "tests/support/program_harness.h"

#include <filesystem>
#include <fstream>

#include "app/app.h"
#include "core/cp437.h"
#include "frame/startup.h"

namespace stk::test {

namespace fs = std::filesystem;

ProgramRun::ProgramRun() : ui_(backend_) {
  std::error_code ec;
  // The shipped files only: whatever else lies in the build's program
  // directory (a user's register, save files) is not the tests' business.
  std::ifstream list(std::string(STK_BINARY_DIR) + "shipped_files.txt");
  std::string kind, name;
  while (list >> kind >> name)
    fs::copy_file(std::string(STK_TEST_PROGRAM_DIR) + name, programDir_.path() + name,
                  fs::copy_options::overwrite_existing, ec);
  host_.programDirectory = programDir_.path();
  host_.currentDirectory = workDir_.path();
  // Help files are opened in the current directory: the user starts the
  // program in its own directory.
  for (const char* help : {"PSE_HELP.BCT", "PSE_LEXI.BCT", "SIM_HELP.BCT"})
    fs::copy_file(std::string(STK_TEST_PROGRAM_DIR) + help, workDir_.path() + help,
                  fs::copy_options::overwrite_existing, ec);
  host_.today = {2000, 1, 1, 6};
  host_.countryCode = 49;
  host_.runShell = [] { return std::string(); };
  host_.execProgram = [](const std::string&) {};
  app_ = std::make_unique<App>(ui_, host_);
  workbench_ = std::make_unique<Workbench>(*app_);
}

ProgramRun::~ProgramRun() = default;

Outcome ProgramRun::Run() {
  return RunToOutcome([&] { RunStoffkit(*workbench_); });
}

Outcome ProgramRun::RunStep(const std::function<void(App&)>& step) {
  return RunToOutcome([&] { step(*app_); });
}

std::string ProgramRun::Row(int row) const { return Text(row, 1, 80); }

std::string ProgramRun::Text(int row, int col, int n) const {
  std::string out;
  for (int c = col; c < col + n && c <= 80; ++c) out += static_cast<char>(ui_.CellAt(ui_.visiblePage(), row, c).ch);
  return out;
}

std::string ProgramRun::RowUtf8(int row) const { return Utf8FromCp437(Row(row)); }

std::uint8_t ProgramRun::Attr(int row, int col) const { return ui_.CellAt(ui_.visiblePage(), row, col).attr; }

std::string ProgramRun::ScreenUtf8() const {
  std::string s;
  for (int r = 1; r <= 25; ++r) s += RowUtf8(r) + "\n";
  return s;
}

}  // namespace stk::test
