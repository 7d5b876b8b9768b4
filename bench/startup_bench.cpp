// Start-up of STOFFKIT: the work before the first pause of the main loop (on
// the headless backend, in this process), and the peak memory of the real
// executable on a pseudo-terminal until its first complete main screen.
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/app.h"
#include "app/settings_loader.h"
#include "dos/host.h"
#include "frame/startup.h"
#include "table/table_screen.h"
#include "textui/headless.h"

namespace {

double StartUpMilliseconds() {
  using Clock = std::chrono::steady_clock;
  stk::textui::HeadlessBackend backend;
  stk::textui::Ui ui(backend);
  stk::dos::Host host;
  host.programDirectory = STK_PROGRAM_DIR;
  host.currentDirectory = STK_PROGRAM_DIR;
  stk::App app(ui, host);
  stk::Workbench workbench(app);
  auto start = Clock::now();
  stk::LoadSettings(app);
  stk::LoadDataAndTexts(workbench);
  stk::CheckVga(app);
  stk::ShowMainScreen(workbench);
  workbench.table.seriesRowsShown = 1;
  stk::ResetTableColours(app, workbench.table);
  ui.WriteStatusLine(25, app.texts.statusText[6], app.settings.statusColour, app.settings.statusHighlightColour);
  ui.Flush();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long PeakKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Runs the executable on a pty until it has drawn the hydrogen info line.
long RealProgramPeakKilobytes(double& millisecondsToScreen) {
  int master = -1;
  struct winsize size {25, 80, 0, 0};
  pid_t pid = forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) return -1;
  if (pid == 0) {
    if (chdir(STK_PROGRAM_DIR) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    execl("./STOFFKIT", "STOFFKIT", static_cast<char*>(nullptr));
    _exit(127);
  }
  auto start = std::chrono::steady_clock::now();
  std::string seen;
  char buf[4096];
  long peak = -1;
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<std::size_t>(n));
    if (seen.find("Wasserstoff") != std::string::npos) {
      millisecondsToScreen = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      peak = PeakKilobytes(pid);
      break;
    }
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  close(master);
  return peak;
}

}  // namespace

int main() {
  double best = 1e9;
  for (int i = 0; i < 20; ++i) best = std::min(best, StartUpMilliseconds());
  std::printf("start-up work before the first pause (headless, best of 20): %.2f ms (target < 20 ms)\n", best);
  double toScreen = 0;
  long peak = RealProgramPeakKilobytes(toScreen);
  if (peak < 0) {
    std::printf("real executable: could not be measured\n");
    return 1;
  }
  std::printf("real executable on a pty: first main screen after %.0f ms (includes the 0.3 s pause)\n", toScreen);
  std::printf("peak resident memory: %.2f MB (target < 8 MB)\n", peak / 1024.0);
  return 0;
}
