// Fuzz target: the whole program, headless, on damaged data files. The input
// is a list of patches to the shipped PSEDATEN.PSE, PSEINFOS.PSE,
// PSE_MASK.BLD, GLOB_VAR.PSE and SECURITY.PSE (bytes overwritten, inserted,
// or the file cut short); then a scripted tour clicks every cell, opens
// every card, switches the views, scrolls the substance list and opens its
// cards. Whatever the data, the program may only end through its own error
// report or wait for more input: every other exception is a finding, and so
// is anything the sanitizers see.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/app.h"
#include "app/element_format.h"
#include "app/screen_image_format.h"
#include "app/settings_format.h"
#include "app/substance_format.h"
#include "core/program_exit.h"
#include "dos/host.h"
#include "frame/startup.h"
#include "textui/headless.h"
#include "textui/keys.h"
#include "textui/ui.h"

namespace {

namespace fs = std::filesystem;
using namespace stk;
using namespace stk::textui;

constexpr const char* kFiles[] = {kCellRecordFileName, kShortInfoFileName, kScreenImageFileName, kSettingsFileName,
                                  kSubstanceFileName};
constexpr int kFileCount = 5;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The shipped program directory: given by fuzz/run.sh, else the build's own.
fs::path ShippedDirectory() {
  if (const char* dir = std::getenv("STK_FUZZ_PROGRAM_DIR")) return dir;
  return STK_FUZZ_PROGRAM_DIR;
}

struct Setup {
  std::string originals[kFileCount];
  std::string programDir, workDir;
  // Screen positions of the cells as shipped: the tour clicks them
  // whatever the damaged files say.
  std::vector<std::pair<int, int>> cells;

  Setup() {
    fs::path shipped = ShippedDirectory();
    fs::path root = fs::temp_directory_path() / ("stk-fuzz-data-" + std::to_string(::getpid()));
    fs::create_directories(root / "prog");
    fs::create_directories(root / "work");
    for (const auto& e : fs::directory_iterator(shipped))
      if (e.is_regular_file()) {
        fs::copy_file(e.path(), root / "prog" / e.path().filename(), fs::copy_options::overwrite_existing);
        fs::copy_file(e.path(), root / "work" / e.path().filename(), fs::copy_options::overwrite_existing);
      }
    for (int i = 0; i < kFileCount; ++i) originals[i] = ReadAll(shipped / kFiles[i]);
    // Not the shipped files.
    if (originals[0].size() < kCellCount * kCellRecordWidth ||
        originals[2].size() < kImageHeaderBytes + kShortestImageLength)
      std::abort();
    programDir = (root / "prog").string() + "/";
    workDir = (root / "work").string() + "/";
    for (int n = 1; n <= kCellCount; ++n) {
      const CellRecord r = ParseCellRecord(std::string_view(originals[0]).substr((n - 1) * kCellRecordWidth));
      cells.emplace_back(r.row, r.column + 1);
    }
  }
};

// [op][offset lo][offset hi][count][count bytes]...; op % 5 is the file,
// op / 5 % 3 overwrite, insert or cut.
void ApplyPatches(const std::uint8_t* data, std::size_t size, std::string (&files)[kFileCount]) {
  std::size_t i = 0;
  while (i + 4 <= size) {
    int op = data[i];
    std::size_t offset = data[i + 1] | (data[i + 2] << 8);
    std::size_t count = data[i + 3];
    i += 4;
    std::string bytes(reinterpret_cast<const char*>(data + i), std::min(count, size - i));
    i += bytes.size();
    std::string& f = files[op % kFileCount];
    offset = std::min(offset, f.size());
    switch (op / kFileCount % 3) {
      case 0: f.replace(offset, std::min(bytes.size(), f.size() - offset), bytes); break;
      case 1: f.insert(offset, bytes); break;
      default: f.resize(offset); break;
    }
  }
}

void ScriptTour(HeadlessBackend& in, const Setup& setup) {
  in.Wait(1);
  for (const auto& [row, col] : setup.cells) in.Click(row, col).Wait(0.1).Key(key::wEsc).Wait(0.1);
  in.Key(key::wEnter).Key(key::wF(3)).Key(key::wF(6)).Key(key::wEsc).Key(key::wEsc);
  for (KeyWord k : {key::wRight, key::wDown, key::wEnd, key::wLeft, key::wUp, key::wHome}) in.Key(k);
  in.Key(key::wF(2)).Type("M").Key(key::wF(2)).Type("N").Key(key::wF(2)).Type("H").Key(key::wF(2)).Type("E");
  in.Key(key::wF(3)).Type("G").Key(key::wF(3)).Type("S").Key(key::wF(3)).Type("E");
  in.Key(key::wF(4)).Key(key::wRight).Key(key::wF(4));
  in.Key(key::wF(5)).Type("R");
  for (int i = 0; i < 30; ++i) in.Key(key::wPgDn);
  in.Key(key::wEnter).Wait(0.1).Key(key::wEsc).Key(key::wHome).Key(key::wDown).Key(key::wEnter).Key(key::wEsc);
  in.Key(key::wEsc).Key(key::wF(5)).Type("E").Wait(0.1).Key(key::wEsc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Setup setup;
  std::string files[kFileCount];
  for (int i = 0; i < kFileCount; ++i) files[i] = setup.originals[i];
  ApplyPatches(data, size, files);
  for (int i = 0; i < kFileCount; ++i) WriteAll(setup.programDir + kFiles[i], files[i]);

  HeadlessBackend backend;
  Ui ui(backend);
  dos::Host host;
  host.programDirectory = setup.programDir;
  host.currentDirectory = setup.workDir;
  host.today = {2000, 1, 1, 6};
  host.runShell = [] { return std::string(); };
  host.execProgram = [](const std::string&) {};
  App app(ui, host);
  Workbench workbench(app);
  ScriptTour(backend, setup);
  try {
    RunStoffkit(workbench);
  } catch (const ProgramExit&) {
  } catch (const ScriptExhausted&) {
  }
  return 0;
}
