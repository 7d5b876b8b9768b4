#pragma once
// A help file made from source text in a temporary folder, and a viewer run
// on the headless screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "help/help_schemes.h"
#include "help/help_viewer.h"
#include "tests/support/run_outcome.h"
#include "textui/headless.h"
#include "textui/ui.h"
#include "tools/helpc/help_compiler.h"

namespace stk::help::testing {

// The lines of PSEINFOS.PSE: one per element, each with its lexicon article.
inline constexpr int kElements = 118;

// The window of a W = 64 file in the standard area: rows 3-23, columns 7-75.
inline constexpr int kTitleRow = 4, kTextTop = 6, kTextCol = 9, kRows = 14, kBarCol = 74,
                     kButtonRow = 21, kBottomRow = 23;

class TempDir {
 public:
  TempDir() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("stk_help_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string dir() const { return path_.string() + "/"; }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
};

inline std::string Compile(const std::string& source) {
  return CompileHelp({{"test.txt", source}}).bytes;
}

struct ViewerRun {
  textui::HeadlessBackend backend;
  textui::Ui ui{backend};
  TempDir temp;
  bool returned = false;  // the viewer returned (otherwise it waited for more input)

  HelpLook look;

  explicit ViewerRun(int scheme = 1) : look(HelpLookFor(scheme)) {}
  void Open(const std::string& bytes, const std::string& topic, int flag = 1) {
    temp.Write("TEST.BCT", bytes);
    returned = !test::RunToOutcome([&] { ShowHelp(ui, look, temp.dir(), "TEST.BCT", topic, flag); }).scriptUsedUp;
  }
  std::string Chars(int row, int col, int n) const { return ui.ReadChars(row, col, n); }
  std::string Title() const {
    std::string t = Chars(kTitleRow, 8, 66);
    auto b = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
    return b == std::string::npos ? "" : t.substr(b, e - b + 1);
  }
  // Row r (0-based) of the text area, trailing blanks removed.
  std::string Line(int r) const {
    std::string t = Chars(kTextTop + r, kTextCol, 64);
    return t.substr(0, t.find_last_not_of(' ') + 1);
  }
  std::uint8_t Attr(int row, int col) const { return ui.CellAt(row, col).attr; }
};

}  // namespace stk::help::testing
