// The register with 10,000 containers: opening the list to its first page,
// a search, a sort switch and a save, each timed over several runs on the
// headless screen; and the peak memory, of this whole process and of a child
// that does only what the program does up to the list on the screen.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "bench/inventory_figures.h"
#include "bench/inventory_rig.h"
#include "inventory/inventory_file.h"
#include "inventory/register.h"
#include "inventory/register_list.h"
#include "substances/substance_file.h"
#include "textui/headless.h"
#include "textui/screen_scope.h"

namespace {

using namespace stk;
using namespace stk::inventory;
namespace fs = std::filesystem;

constexpr int kContainers = 10000;
constexpr int kRuns = 15;

void Fill(const std::string& path) {
  Database db = OpenInventoryFile(path);
  Transaction t(db);
  Statement s = db.Prepare(
      "INSERT INTO gebinde (stoff, stoff_nr, gefahr, menge, einheit, anzahl, raum, schrank, pruefen, "
      "bemerkung, geaendert) VALUES (?1, ?2, ?3, ?4, 'g', 1, ?5, ?6, ?7, 'Bank', '2024-01-01T00:00:00')");
  static const char* kSymbols[] = {"F,Xi", "C", "T,N", "Xn", "F+", "O"};
  for (int i = 0; i < kContainers; ++i) {
    char name[40], room[16], date[16];
    std::snprintf(name, sizeof name, "Stoff %05d", (i * 7919) % kContainers);
    std::snprintf(room, sizeof room, "R %d", i % 37);
    std::snprintf(date, sizeof date, "20%02d-%02d-15", 20 + i % 10, 1 + i % 12);
    s.Bind(1, std::string(name)).Bind(2, static_cast<long long>(1 + i % 239)).Bind(3, std::string(kSymbols[i % 6]))
        .Bind(4, 100.0 + i).Bind(5, std::string(room)).Bind(6, std::string("S") + std::to_string(i % 5))
        .Bind(7, std::string(date));
    s.Run();
  }
  t.Commit();
}

double PeakMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

SubstanceData LoadSubstances(const dos::Host& host) {
  SubstanceData substances;
  LoadSubstanceTable(host, substances);
  BuildSubstanceLabels(substances);
  BuildSubstanceListLines(substances);
  return substances;
}

// The child: the substance records read as the program reads them, then
// the file opened and the list drawn.
int OpenAndShow(const std::string& dir) {
  bench::BenchProgram program(dir);
  auto& ui = program.ui;
  SubstanceData substances = LoadSubstances(program.host);
  const double before = PeakMb();
  Register reg(program.app, substances, OpenInventoryFile(dir + kInventoryFileName));
  reg.Reload(0);
  try {
    RunRegisterList(reg);
  } catch (const textui::ScriptExhausted&) {
  }
  ui.Flush();
  const double peak = PeakMb();
  std::printf("peak memory of a process that opens and shows the list %.1f MB (target 16 MB)\n", peak);
  std::printf("  before the file is opened %.1f MB: the list adds %.1f MB\n", before, peak - before);
  return 0;
}

void RunChild(const char* self, const std::string& dir) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    execl(self, self, "--open-and-show", dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    std::puts("the child that opens the list failed");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--open-and-show") return OpenAndShow(argv[2]);
  const bench::BenchDirectory dir("stk-inventory-bench");
  const std::string path = (dir.path() / kInventoryFileName).string();
  Fill(path);

  bench::BenchProgram program(dir.Current());
  auto& ui = program.ui;
  App& app = program.app;
  SubstanceData substances = LoadSubstances(program.host);

  using bench::Figures;
  Figures open(20), search(20), sort(20), save(20), firstSave(20), fileOpen(20), load(20), pageCheck(20);
  bench::PrintLoad("before");
  std::printf("peak after filling %.1f MB\n", PeakMb());
  for (int run = 0; run < 5; ++run) {
    fileOpen.Add([&] { Database db = OpenInventoryFile(path); });
    Database db = OpenInventoryFile(path);
    ContainerRepository repo(db);
    load.Add([&] { auto all = repo.ListAll(); });
  }
  fileOpen.Print("  open the file");
  load.Print("  read all containers");
  std::printf("peak after loading %.1f MB\n", PeakMb());
  for (int run = 0; run < kRuns; ++run) {
    textui::ScreenScope screen(ui);
    open.Add([&] {
      Register reg(app, substances, OpenInventoryFile(path));
      reg.Reload(0);
      // The list draws its frame and first page, then waits for a key.
      try {
        RunRegisterList(reg);
      } catch (const textui::ScriptExhausted&) {
      }
      ui.Flush();
    });
    // The list stood waiting when its keys ran out: its window and zones go here.
    screen.AdoptWindows();
  }
  // As the form saves: the stored row read, changed, written, put in the list.
  auto saveOne = [&](Register& reg) {
    Container c = *reg.repo.Find(reg.CurrentId());
    c.menge = *c.menge + 1;
    if (reg.repo.Update(c) != SaveResult::Saved) std::puts("save refused");
    reg.Put(c);
    DrawRegisterPage(reg);
    ui.Flush();
  };
  // The first change after opening checks all pages of the file first.
  for (int run = 0; run < 5; ++run) {
    Register reg(app, substances, OpenInventoryFile(path));
    reg.Reload(0);
    firstSave.Add([&] { saveOne(reg); });
  }
  // What the page check alone takes of it.
  for (int run = 0; run < 5; ++run) {
    Register reg(app, substances, OpenInventoryFile(path));
    reg.Reload(0);
    pageCheck.Add([&] { reg.db.RunWriteCheck(); });
  }
  Register reg(app, substances, OpenInventoryFile(path));
  reg.Reload(0);
  for (int run = 0; run < kRuns; ++run) {
    search.Add([&] {
      // The worst case: a name that no container has.
      const int found = FindContainer(reg.containers, run % 2 ? "Stoff 09999" : "Gold");
      if (found >= 0) reg.PlaceBar(found);
      DrawRegisterPage(reg);
      ui.Flush();
    });
    sort.Add([&] {
      reg.order = NextOrder(reg.order);
      reg.Resort();
      DrawRegisterPage(reg);
      ui.Flush();
    });
    save.Add([&] { saveOne(reg); });
  }
  std::printf("INVENTAR.DB with %d containers\n", kContainers);
  open.Print("open the list (first page drawn)");
  search.Print("search (F2)");
  sort.Print("sort switch (F5)");
  save.Print("save a container");
  firstSave.Print("first save (all pages checked)");
  pageCheck.Print("  the page check alone");
  std::printf("peak memory of this whole benchmark %.1f MB\n", PeakMb());
  bench::PrintLoad("after");
  RunChild(argv[0], dir.Current());
  return 0;
}
