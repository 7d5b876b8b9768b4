#pragma once
// A program state for the substance screens: headless screen, scratch
// program and current directories, and 239 made-up records whose names,
// synonyms and lengths the tests choose.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "substances/substance_data.h"
#include "substances/substance_file.h"
#include "substances/substance_list.h"
#include "tests/support/screen_rig.h"
#include "textui/headless.h"

namespace stk::testing {

namespace fs = std::filesystem;

// The headless backend, with a look at the screen whenever the program sleeps.
struct SpyBackend : textui::HeadlessBackend {
  std::function<void(double)> onSleep;
  void Sleep(double seconds) override {
    if (onSleep) onSleep(seconds);
    HeadlessBackend::Sleep(seconds);
  }
};

inline std::string Padded(std::string s, std::size_t width) {
  s.resize(std::max(width, s.size()), ' ');
  return s;
}

// A record in the file's layout: fields 1-4 padded to 3, 31, 21 and 6.
inline std::string Record(int number, const std::string& name, const std::string& synonym,
                          const std::string& symbol = "Xi", const std::string& rest =
                              "R 36#S 2-26#Schutzbrille#-#-#-#") {
  char nr[8];
  std::snprintf(nr, sizeof nr, "%3d", number);
  return std::string(nr) + "#" + Padded(name, 31) + "#" + Padded(synonym, 21) + "#" +
         Padded(symbol, 6) + "#" + rest;
}

// "Stoff 001" ... "Stoff 239" with synonyms "Syn 001" ...; tests replace some.
inline std::vector<std::string> MadeUpRecords() {
  std::vector<std::string> lines;
  for (int i = 1; i <= 239; ++i) {
    char name[16], syn[16];
    std::snprintf(name, sizeof name, "Stoff %03d", i);
    std::snprintf(syn, sizeof syn, "Syn %03d", i);
    lines.push_back(Record(i, name, syn));
  }
  return lines;
}

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string DosLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

struct SubstanceScreen : test::ScreenRig<SubstanceScreen, SpyBackend> {
  fs::path dir;
  SubstanceData substances;  // what Load read, handed to the screens

  SubstanceScreen() {
    dir = fs::temp_directory_path() /
          ("stk_substances_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "prog");
    fs::create_directories(dir / "cwd");
    host.programDirectory = (dir / "prog").string() + "/";
    host.currentDirectory = (dir / "cwd").string() + "/";
    app.settings.cardColour = 0x70;
    app.settings.cardValueColour = 0x71;
    app.settings.backdropChar = 0xB0;
    app.settings.backdropColour = 0x19;
    ui.WriteStatusLine(25, " ", 0x13, 0x1E);  // the status colours "used last"
  }
  ~SubstanceScreen() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Writes the records as SECURITY.PSE and runs the start-up share of the
  // substance subsystem.
  void Load(const std::vector<std::string>& lines) {
    WriteFile(dir / "prog" / "SECURITY.PSE", DosLines(lines));
    LoadSubstanceTable(host, substances);
    BuildSubstanceLabels(substances);
    BuildSubstanceListLines(substances);
  }
  void Load() { Load(MadeUpRecords()); }

  // The list over the rig's records until it returns or the script runs out.
  bool RunList() {
    return RunScreen([&](App& a) { SubstanceList(a, substances); });
  }

  std::string Row(int row, int col = 1, int count = 80) const { return ui.ReadChars(row, col, count); }
  fs::path SaveFile() const { return dir / "cwd" / "Security.dat"; }
};

}  // namespace stk::testing
