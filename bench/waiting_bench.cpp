// What waiting costs: the real programs on a pseudo-terminal (80x25,
// xterm-256color), brought to each screen that waits for the user. For each:
// the wake-ups per second and the CPU used in 10 s without input (voluntary
// context switches from /proc/<pid>/status, time on the CPU from
// /proc/<pid>/schedstat), and the key-to-screen latency: from a key written
// to the terminal until the last byte of the changed cells has arrived.
// Targets: at most 1 wake-up a second (aim 0), no measurable CPU, 5 ms.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kIdleSeconds = 10.0;
constexpr int kRounds = 20;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class Program {
 public:
  Program(const std::string& dir, const std::string& exe) {
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    pid_ = forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
      setenv("TERM", "xterm-256color", 1);
      setenv("LANG", "C.UTF-8", 1);
      if (chdir(dir.c_str()) != 0) _exit(127);
      execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Program() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      Read(100);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool ok() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }

  void Type(const std::string& bytes) {
    [[maybe_unused]] ssize_t n = write(master_, bytes.data(), bytes.size());
  }
  // What the program writes, until nothing comes for quietMs.
  std::string Read(int quietMs) {
    std::string out;
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, quietMs) <= 0) return out;
      char buf[8192];
      ssize_t n = read(master_, buf, sizeof buf);
      if (n <= 0) return out;
      out.append(buf, static_cast<std::size_t>(n));
    }
  }
  // Until the text has been written (it may be cut by escapes between
  // cells that were already right, so only words are waited for).
  bool WaitFor(const std::string& text, double seconds = 10) {
    std::string seen;
    auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < end) {
      seen += Read(50);
      if (seen.find(text) != std::string::npos) {
        Read(200);
        return true;
      }
    }
    std::fprintf(stderr, "  (not reached: %s)\n", text.c_str());
    return false;
  }
  // The field of a screen already shown: nothing to wait for but the
  // drawing to end.
  bool Settled() {
    Read(300);
    return true;
  }
  // Milliseconds from writing the key until the last byte of the answer.
  double Latency(const std::string& key) {
    Read(20);
    auto start = Clock::now();
    Type(key);
    auto last = start;
    bool any = false;
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, any ? 30 : 1000) <= 0) break;
      char buf[8192];
      if (read(master_, buf, sizeof buf) <= 0) break;
      last = Clock::now();
      any = true;
    }
    return any ? Ms(last - start) : -1;
  }

 private:
  pid_t pid_ = -1;
  int master_ = -1;
};

long StatusField(pid_t pid, const std::string& name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(name + ":", 0) == 0) return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
  return -1;
}

// Nanoseconds the process has spent on a CPU.
long long CpuNanoseconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/schedstat");
  long long ns = -1;
  in >> ns;
  return ns;
}

struct Screen {
  const char* name;
  bool installer;
  std::function<bool(Program&)> reach;
  std::string keyA, keyB;  // typed by turns for the latency
  // Esc is told from the start of a key's sequence only after a short
  // delay: its latency is that delay and is shown on a line of its own.
  bool keyBIsEsc = false;
};

const std::string kEsc = "\x1b", kEnter = "\r", kF1 = "\x1bOP", kF2 = "\x1bOQ", kF5 = "\x1b[15~";
const std::string kDown = "\x1b[B", kUp = "\x1b[A", kRight = "\x1b[C", kLeft = "\x1b[D", kBackspace = "\x7f";

bool ToTable(Program& p) { return p.WaitFor("Wasserstoff"); }
bool ToMenu(Program& p) {
  if (!ToTable(p)) return false;
  p.Type(kF5);
  return p.WaitFor("Hauptmenue");
}

std::pair<double, double> MedianAndWorst(std::vector<double> l) {
  if (l.empty()) return {-1, -1};
  std::sort(l.begin(), l.end());
  return {l[l.size() / 2], l.back()};
}

void Report(const char* name, double wakeups, double cpuMs, const std::vector<double>& latencies) {
  auto [median, worst] = MedianAndWorst(latencies);
  std::printf("%-18s %8.2f %10.2f %9.3f %10.2f %9.2f\n", name, wakeups, cpuMs, 100.0 * cpuMs / 1000.0 / kIdleSeconds,
              median, worst);
  std::fflush(stdout);
}

}  // namespace

int main() {
  const std::string programDir = STK_PROGRAM_DIR;
  const std::string buildDir = programDir + "../";
  const std::vector<Screen> screens = {
      {"table", false, ToTable, kRight, kLeft},
      {"card", false, [](Program& p) { return ToTable(p) && (p.Type(kEnter), p.WaitFor("KURZINFORMATION")); },
       kF1, kEsc, true},
      {"main menu", false, ToMenu, kDown, kUp},
      {"substance list", false, [](Program& p) { return ToMenu(p) && (p.Type("r"), p.WaitFor("Stoffbezeichnung")); },
       kDown, kUp},
      {"help viewer", false, [](Program& p) { return ToTable(p) && (p.Type(kF1), p.WaitFor("Das Periodensystem")); },
       "+", "-"},  // a line down and up again
      {"calculator field", false,
       [](Program& p) {
         return ToMenu(p) && (p.Type("C"), p.WaitFor("Neue Berechnung?")) && (p.Type(kF2), p.Settled());
       },
       "H", kBackspace},
      {"converter", false, [](Program& p) { return ToMenu(p) && (p.Type("E"), p.WaitFor("1 J")); }, kRight, kLeft},
      {"installer prompt", true,
       [](Program& p) {
         return p.WaitFor("Installation starten") && (p.Type("x"), p.WaitFor("VGA-Karte festgestellt")) &&
                (p.Type(kEnter), p.WaitFor("Von welchem Laufwerk"));
       },
       "b", kBackspace},
  };
  std::printf("%.0f s without input on each screen, then %d keys; latency in ms\n", kIdleSeconds, kRounds);
  std::printf("%-18s %8s %10s %9s %10s %9s\n", "screen", "wakeup/s", "CPU ms", "CPU %", "latency", "worst");
  int status = 0;
  for (const auto& s : screens) {
    Program p(s.installer ? buildDir : programDir, s.installer ? buildDir + "INSTALL" : programDir + "STOFFKIT");
    if (!p.ok() || !s.reach(p)) {
      std::printf("%-18s not reached\n", s.name);
      status = 1;
      continue;
    }
    long switches = StatusField(p.pid(), "voluntary_ctxt_switches");
    long long cpu = CpuNanoseconds(p.pid());
    std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
    double wakeups = static_cast<double>(StatusField(p.pid(), "voluntary_ctxt_switches") - switches) / kIdleSeconds;
    double cpuMs = static_cast<double>(CpuNanoseconds(p.pid()) - cpu) / 1e6;
    std::vector<double> latencies, escLatencies;
    for (int i = 0; i < kRounds; ++i) {
      bool b = i % 2 == 1;
      double ms = p.Latency(b ? s.keyB : s.keyA);
      if (ms >= 0) (b && s.keyBIsEsc ? escLatencies : latencies).push_back(ms);
    }
    Report(s.name, wakeups, cpuMs, latencies);
    if (s.keyBIsEsc) {
      auto [median, worst] = MedianAndWorst(escLatencies);
      std::printf("%-18s %8s %10s %9s %10.2f %9.2f  (Esc: the wait for a sequence)\n", "  Esc", "", "", "", median,
                  worst);
    }
  }
  return status;
}
