#pragma once
// What the register's benchmarks run in: a directory of their own for
// INVENTAR.DB, gone when the bench ends, and a program's screen, host and
// App on the headless backend, the data read from the built program
// directory.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/app.h"
#include "dos/host.h"
#include "textui/headless.h"
#include "textui/ui.h"

namespace stk::bench {

class BenchDirectory {
 public:
  explicit BenchDirectory(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  BenchDirectory(const BenchDirectory&) = delete;
  BenchDirectory& operator=(const BenchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // As the program names its current directory: with the slash.
  std::string Current() const { return path_.string() + "/"; }

 private:
  std::filesystem::path path_;
};

struct BenchProgram {
  textui::HeadlessBackend backend;
  textui::Ui ui{backend};
  dos::Host host;
  App app{ui, host};

  explicit BenchProgram(const std::string& currentDirectory) {
    host.programDirectory = STK_PROGRAM_DIR;
    host.currentDirectory = currentDirectory;
    host.today = {2024, 6, 15, 6};
  }
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;
};

}  // namespace stk::bench
