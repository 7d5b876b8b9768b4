// The terminal backend on a pseudo-terminal: what it writes, what it reads,
// and that the terminal is put back however the program ends.
#include "textui/terminal/terminal_backend.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

#include "core/cp437.h"
#include "core/program_exit.h"
#include "tests/terminal/pty.h"

namespace stk::textui {
namespace {

using testing::Pty;

struct Page {
  std::array<std::uint8_t, kRows * kCols * 2> bytes{};
  Page() {
    for (int i = 0; i < kRows * kCols; ++i) {
      bytes[i * 2] = ' ';
      bytes[i * 2 + 1] = 0x07;
    }
  }
  void Write(int row, int col, const std::string& cp437, std::uint8_t attr) {
    for (std::size_t i = 0; i < cp437.size(); ++i) {
      int at = ((row - 1) * kCols + col - 1 + static_cast<int>(i)) * 2;
      bytes[at] = static_cast<std::uint8_t>(cp437[i]);
      bytes[at + 1] = attr;
    }
  }
  Frame frame() const {
    Frame f;
    f.page = bytes.data();
    return f;
  }
};

std::unique_ptr<Backend> Open(Pty& pty, const char* term = "xterm-256color") {
  TerminalOptions o;
  o.inFd = o.outFd = pty.slave();
  o.term = term;
  return MakeTerminalBackend(o);
}

bool Has(const std::string& haystack, const std::string& needle) {
  return haystack.find(needle) != std::string::npos;
}

TEST(TerminalBackend, TakesOverAndGivesBackTheTerminal) {
  Pty pty;
  auto backend = Open(pty);
  std::string start = pty.Read();
  EXPECT_TRUE(Has(start, "\x1b[?1049h")) << "alternate screen";
  EXPECT_TRUE(Has(start, "\x1b[?1006h")) << "SGR mouse reports";
  EXPECT_TRUE(Has(start, "\x1b[?1003h")) << "motion reports";
  EXPECT_TRUE(backend->HasColours());
  EXPECT_TRUE(backend->HasMouse());
  backend.reset();
  std::string end = pty.Read();
  EXPECT_TRUE(Has(end, "\x1b[?1006l"));
  EXPECT_TRUE(Has(end, "\x1b[?1000l"));
  EXPECT_TRUE(Has(end, "\x1b[?1049l")) << "main screen back";
  EXPECT_TRUE(Has(end, "\x1b[?25h")) << "cursor shown";
}

TEST(TerminalBackend, DrawsCodePageGlyphsInVgaColours) {
  Pty pty;
  auto backend = Open(pty);
  pty.Read();
  Page page;
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  page.Write(2, 1, all, 0x07);
  page.Write(10, 1, "B", 0x01);   // blue on black
  page.Write(10, 3, "R", 0x04);   // red on black
  page.Write(10, 5, "C", 0x03);   // cyan
  page.Write(10, 7, "Y", 0x06);   // brown
  page.Write(10, 9, "W", 0x1F);   // bright white on blue
  page.Write(10, 11, "K", 0x8C);  // blinking bright red
  backend->Present(page.frame());
  std::string out = pty.Read();
  for (int b = 1; b < 256; ++b) {
    if (b == ' ') continue;
    std::string glyph;
    AppendUtf8(glyph, Cp437ToUnicode(static_cast<unsigned char>(b)));
    EXPECT_TRUE(Has(out, glyph)) << "CP437 byte " << b;
  }
  EXPECT_TRUE(Has(out, "\xe2\x99\xa3")) << "5 is the club";
  EXPECT_TRUE(Has(out, "\xe2\x86\x94")) << "29 is the arrow";
  EXPECT_TRUE(Has(out, "\xe2\x89\xa1")) << "240";
  EXPECT_TRUE(Has(out, "\xe2\x88\x99")) << "249";
  EXPECT_TRUE(Has(out, "\xe2\x96\xa0")) << "254";
  EXPECT_TRUE(Has(out, "\x1b[34mB")) << "VGA 1 is ANSI blue";
  EXPECT_TRUE(Has(out, "\x1b[31mR")) << "VGA 4 is ANSI red";
  EXPECT_TRUE(Has(out, "\x1b[36mC")) << "VGA 3 is ANSI cyan";
  EXPECT_TRUE(Has(out, "\x1b[33mY")) << "VGA 6 is ANSI yellow (brown)";
  EXPECT_TRUE(Has(out, "97m")) << "bright white";
  EXPECT_TRUE(Has(out, "44m")) << "blue background";
  EXPECT_TRUE(Has(out, "\x1b[5m")) << "blink";
  EXPECT_TRUE(Has(out, "91m")) << "bright red";
}

TEST(TerminalBackend, EightColourTerminalShowsBrightAsBold) {
  Pty pty;
  auto backend = Open(pty, "xterm");
  ASSERT_TRUE(backend->HasColours());
  pty.Read();
  Page page;
  page.Write(3, 3, "Y", 0x1E);  // yellow (bright brown) on blue
  page.Write(3, 5, "g", 0x17);  // light grey on blue: bold off again
  backend->Present(page.frame());
  std::string out = pty.Read();
  EXPECT_TRUE(Has(out, "\x1b[1m\x1b[33m\x1b[44mY")) << ::testing::PrintToString(out);
  std::size_t y = out.find('Y');
  ASSERT_NE(y, std::string::npos);
  std::size_t g = out.find('g', y);
  ASSERT_NE(g, std::string::npos);
  EXPECT_TRUE(Has(out.substr(y, g - y), "\x1b[m")) << "bold switched off before the grey";
}

TEST(TerminalBackend, TerminalWithoutColoursIsNoVga) {
  Pty pty;
  auto backend = Open(pty, "vt100");
  EXPECT_FALSE(backend->HasColours());
}

// vt100 asks for delays after most of its strings ("$<5>" after cup):
// they are the terminal's timing, never text on the screen.
TEST(TerminalBackend, PaddingOfTheTerminalDescriptionIsNeverWrittenOut) {
  Pty pty;
  auto backend = Open(pty, "vt100");
  Page page;
  page.Write(3, 10, "Keine VGA", 0x0F);
  page.Write(20, 1, "Zeile 20", 0x70);
  Frame f = page.frame();
  f.cursorVisible = true;
  f.cursorRow = 21;
  backend->Present(f);
  backend->Bell();
  std::string out = pty.Read();
  backend->Suspend();
  backend->Resume();
  out += pty.Read();
  backend.reset();
  out += pty.Read();
  EXPECT_TRUE(Has(out, "Keine VGA")) << ::testing::PrintToString(out);
  EXPECT_TRUE(Has(out, "\x1b[20;1H\x1b[7mZeile 20")) << "cursor addressing without its delay";
  EXPECT_FALSE(Has(out, "$<")) << ::testing::PrintToString(out);
}

TEST(TerminalBackend, BellRings) {
  Pty pty;
  auto backend = Open(pty);
  pty.Read();
  backend->Bell();
  EXPECT_TRUE(Has(pty.Read(), "\a"));
}

TEST(TerminalBackend, PresentSendsOnlyWhatChanged) {
  Pty pty;
  auto backend = Open(pty);
  Page page;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) page.Write(r, c, std::string(1, static_cast<char>('A' + (r + c) % 26)), static_cast<std::uint8_t>((r * 7 + c) % 128));
  backend->Present(page.frame());
  pty.Read();
  backend->Present(page.frame());
  EXPECT_EQ(pty.Read(), "") << "nothing changed, nothing sent";
  for (int c = 40; c < 43; ++c) page.bytes[((12 - 1) * kCols + c - 1) * 2 + 1] = 0x4E;
  backend->Present(page.frame());
  std::string change = pty.Read();
  EXPECT_LT(change.size(), 40u) << ::testing::PrintToString(change);
  EXPECT_GT(change.size(), 0u);
}

TEST(TerminalBackend, KeysAndClicksComeInAsKeystrokeWords) {
  Pty pty;
  auto backend = Open(pty);
  pty.Read();
  pty.Type("\x1b[A\xc3\xbcH\x1bOP");
  std::vector<KeyWord> words;
  while (words.size() < 4) {
    auto e = backend->WaitEvent(1.0);
    ASSERT_TRUE(e.has_value());
    ASSERT_EQ(e->kind, InputEvent::Kind::Key);
    words.push_back(e->key);
  }
  EXPECT_EQ(words, (std::vector<KeyWord>{key::wUp, MakeKeyWord(0x1A, 0x81), MakeKeyWord(0x23, 'H'), key::wF(1)}));

  pty.Type("\x1b");
  double t0 = backend->Now();
  auto esc = backend->WaitEvent(1.0);
  ASSERT_TRUE(esc.has_value());
  EXPECT_EQ(esc->key, key::wEsc);
  EXPECT_LT(backend->Now() - t0, 0.5) << "Esc is decided after a short delay";

  pty.Type("\x1b[<0;7;3M\x1b[<0;7;3m");
  auto press = backend->WaitEvent(1.0);
  auto release = backend->WaitEvent(1.0);
  ASSERT_TRUE(press && release);
  EXPECT_EQ(press->kind, InputEvent::Kind::MousePress);
  EXPECT_EQ(press->row, 3);
  EXPECT_EQ(press->col, 7);
  EXPECT_EQ(release->kind, InputEvent::Kind::MouseRelease);

  EXPECT_FALSE(backend->WaitEvent(0.05).has_value());
}

TEST(TerminalBackend, AWaitWithoutDeadlineEndsWithTheKeyOrTheEscDecision) {
  Pty pty;
  auto backend = Open(pty);
  pty.Read();
  std::thread typist([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pty.Type("x");
  });
  auto e = backend->WaitEvent(kForever);
  typist.join();
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->key, MakeKeyWord(0x2D, 'x'));

  pty.Type("\x1b");
  double t0 = backend->Now();
  auto esc = backend->WaitEvent(kForever);
  ASSERT_TRUE(esc.has_value());
  EXPECT_EQ(esc->key, key::wEsc);
  EXPECT_LT(backend->Now() - t0, 0.5);
}

TEST(TerminalBackend, SmallTerminalGetsANoticeAndTheScreenWhenEnlarged) {
  Pty pty(20, 60);
  auto backend = Open(pty);
  Page page;
  page.Write(5, 5, "Periodensystem", 0x1E);
  backend->Present(page.frame());
  std::string small = pty.Read();
  EXPECT_TRUE(Has(small, "zu klein")) << small;
  EXPECT_FALSE(Has(small, "Periodensystem"));
  // Keys typed while the screen cannot be seen are dropped, not kept for
  // a screen the user has not seen yet.
  pty.Type("x\x1b\x1b");
  EXPECT_FALSE(backend->WaitEvent(0.2).has_value());

  pty.Resize(30, 100);
  raise(SIGWINCH);  // the pty is not our controlling terminal
  auto e = backend->WaitEvent(1.0);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->kind, InputEvent::Kind::Resize);
  std::string big = pty.Read();
  EXPECT_TRUE(Has(big, "Periodensystem")) << "repainted when large enough";
  EXPECT_FALSE(backend->WaitEvent(0.1).has_value()) << "nothing typed before is left";
  pty.Type("y");
  auto key = backend->WaitEvent(1.0);
  ASSERT_TRUE(key.has_value());
  EXPECT_EQ(key->key, MakeKeyWord(0x2C, 'y'));
}

TEST(TerminalBackend, ResumeRepaintsEverything) {
  Pty pty;
  auto backend = Open(pty);
  Page page;
  page.Write(1, 1, "Titelzeile", 0x70);
  backend->Present(page.frame());
  pty.Read();
  backend->Suspend();
  std::string left = pty.Read();
  EXPECT_TRUE(Has(left, "\x1b[?1049l"));
  EXPECT_TRUE(Has(left, "\x1b[?1000l"));
  backend->Resume();
  std::string back = pty.Read();
  EXPECT_TRUE(Has(back, "\x1b[?1049h"));
  EXPECT_TRUE(Has(back, "\x1b[?1000h"));
  EXPECT_TRUE(Has(back, "Titelzeile"));
}

TEST(TerminalBackend, DumbTerminalHasNoColoursAndGetsNoEscapes) {
  Pty pty;
  auto backend = Open(pty, "dumb");
  EXPECT_FALSE(backend->HasColours());
  EXPECT_FALSE(backend->HasMouse());
  Page page;
  page.Write(1, 1, "x", 0x07);
  backend->Present(page.frame());
  backend->Bell();
  backend.reset();
  EXPECT_EQ(pty.Read(), "\a") << "only the bell";
}

TEST(TerminalBackend, DumbTerminalShowsTheTextWhileWaitingAndTakesKeysAsTyped) {
  Pty pty;
  auto backend = Open(pty, "dumb");
  Page page;
  page.Write(4, 14, "Keine VGA-Karte gefunden!", 0x70);
  page.Write(2, 1, std::string(80, '\xCD'), 0x70);  // a frame line: drawing only
  backend->Present(page.frame());
  EXPECT_EQ(pty.Read(), "") << "nothing while the program draws";
  pty.Type("x");
  auto e = backend->WaitEvent(1.0);
  // No escapes, no echo, no frame; the terminal turns the line end.
  EXPECT_EQ(pty.Read(), "Keine VGA-Karte gefunden!\r\n");
  ASSERT_TRUE(e.has_value()) << "a key without Enter";
  EXPECT_EQ(e->key, MakeKeyWord(0x2D, 'x'));
  termios modes{};
  tcgetattr(pty.slave(), &modes);
  EXPECT_EQ(modes.c_lflag & (ICANON | ECHO), 0u);
  backend.reset();
  tcgetattr(pty.slave(), &modes);
  EXPECT_EQ(modes.c_lflag & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO)) << "given back as it was";
}

TEST(TerminalBackend, TerminalGoneEndsTheProgram) {
  Pty pty;
  auto backend = Open(pty);
  pty.Read();
  // Closing the master hangs the terminal up.
  pty.Hangup();
  EXPECT_THROW(
      {
        for (int i = 0; i < 100; ++i) backend->WaitEvent(0.01);
      },
      ProgramExit);
}

// Reads what the child writes until it ends (a slow machine or a sanitizer
// build may take seconds); a child that has not ended in time is killed.
int WaitForChild(Pty& pty, pid_t pid, std::string* out = nullptr) {
  int status = 0;
  for (int i = 0; i < 2000; ++i) {
    std::string got = pty.Read(10);
    if (out) *out += got;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      if (out) *out += pty.Read(10);
      return status;
    }
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

// A child on its own terminal that shows "x" and then does what it is given;
// the terminal's modes as they were before, to compare with after.
struct Child {
  pid_t pid = -1;
  termios before{};
};
Child StartShowingX(Pty& pty, const std::function<void(Backend&)>& then) {
  Child child;
  tcgetattr(pty.slave(), &child.before);
  child.pid = pty.Fork();
  if (child.pid == 0) {
    auto backend = Open(pty);
    Page page;
    page.Write(1, 1, "x", 0x07);
    backend->Present(page.frame());
    then(*backend);
    _exit(0);
  }
  return child;
}

// What the child left on its terminal from its "x" on, and whether the modes
// came back.
struct Ending {
  std::string output;
  bool modesBack = false;  // canonical input and echo as before
};
Ending EndingOf(Pty& pty, const Child& child, const std::string& out) {
  termios after{};
  tcgetattr(pty.slave(), &after);
  Ending result;
  result.output = out.substr(out.rfind('x') == std::string::npos ? 0 : out.rfind('x'));
  result.modesBack = after.c_lflag == child.before.c_lflag && after.c_iflag == child.before.c_iflag;
  return result;
}

// Each way of ending in a child process on its own terminal; the parent
// reads what the child left there.
Ending EndingOutput(void (*ending)()) {
  Pty pty;
  const Child child = StartShowingX(pty, [ending](Backend&) { ending(); });
  std::string out;
  WaitForChild(pty, child.pid, &out);
  return EndingOf(pty, child, out);
}

TEST(TerminalBackend, TerminalIsRestoredOnEveryWayOut) {
  struct Case {
    const char* name;
    void (*ending)();
  } cases[] = {
      {"exit", [] { std::exit(0); }},
      {"SIGTERM", [] { raise(SIGTERM); }},
      {"SIGHUP", [] { raise(SIGHUP); }},
      {"SIGINT", [] { raise(SIGINT); }},
      {"abort", [] { std::abort(); }},
      {"SIGSEGV", [] { raise(SIGSEGV); }},
  };
  for (const auto& c : cases) {
    Ending e = EndingOutput(c.ending);
    const std::string& out = e.output;
    EXPECT_TRUE(e.modesBack) << c.name << ": terminal modes";
    EXPECT_TRUE(Has(out, "\x1b[?1000l")) << c.name << ": mouse reports off";
    EXPECT_TRUE(Has(out, "\x1b[?1049l")) << c.name << ": main screen";
    EXPECT_TRUE(Has(out, "\x1b[?25h")) << c.name << ": cursor";
  }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

// A signal from another process while the program waits for a key: the
// terminal comes back first, then the signal ends the program as it would
// have (a shell shows 128 + n).
struct Killed {
  Ending ending;
  int signal = 0;  // the signal that ended the child, 0 if it exited
};
Killed KilledFromOutside(int sig) {
  Pty pty;
  const Child child = StartShowingX(pty, [](Backend& backend) {
    for (int i = 0; i < 500; ++i) backend.WaitEvent(0.01);
  });
  std::string out;
  for (int i = 0; i < 2000 && !Has(out, "x"); ++i) out += pty.Read(10);
  kill(child.pid, sig);
  int status = WaitForChild(pty, child.pid, &out);
  Killed k;
  k.ending = EndingOf(pty, child, out);
  k.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  return k;
}

TEST(TerminalBackend, EverySignalThatEndsTheProgramRestoresTheTerminalFirst) {
  const int signals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,  SIGXCPU,
                         SIGXFSZ, SIGPIPE, SIGVTALRM, SIGPROF, SIGSEGV, SIGBUS,  SIGFPE,   SIGILL,
                         SIGABRT, SIGTRAP, SIGSYS,    SIGPWR,  SIGIO,   SIGRTMIN, SIGRTMAX};
  for (int sig : signals) {
    Killed k = KilledFromOutside(sig);
    std::string name = strsignal(sig);
    // Under AddressSanitizer (make sanitize) its report ends the program on
    // these, after the terminal has been restored.
    bool sanitizerReports = kAddressSanitizer && (sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE);
    EXPECT_TRUE(sanitizerReports || k.signal == sig) << name << ": ended by " << k.signal;
    EXPECT_TRUE(k.ending.modesBack) << name << ": terminal modes";
    EXPECT_TRUE(Has(k.ending.output, "\x1b[?1049l")) << name << ": main screen in "
                                                     << ::testing::PrintToString(k.ending.output);
    EXPECT_TRUE(Has(k.ending.output, "\x1b[?1000l")) << name << ": mouse reports off";
  }
}

// nohup, trap "" INT: whoever started the program wanted these signals
// ignored, and the program runs on with its screen intact.
TEST(TerminalBackend, ASignalIgnoredAtTheStartStaysIgnored) {
  for (int sig : {SIGINT, SIGHUP, SIGUSR1, SIGALRM}) {
    Pty pty;
    pid_t pid = pty.Fork();
    if (pid == 0) {
      std::signal(sig, SIG_IGN);
      auto backend = Open(pty);
      raise(sig);
      Page page;
      page.Write(1, 1, "ALIVE", 0x07);
      backend->Present(page.frame());
      backend.reset();
      _exit(3);
    }
    std::string out;
    int status = WaitForChild(pty, pid, &out);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << strsignal(sig);
    // Drawn on the program's own screen, before the main screen came back.
    std::size_t alive = out.find("ALIVE"), left = out.find("\x1b[?1049l");
    EXPECT_TRUE(alive != std::string::npos && left != std::string::npos && alive < left) << strsignal(sig);
  }
}

// A write into a pipe nobody reads, or past the file size limit: the kernel
// signals the writer, and the write fails instead of ending the program.
TEST(TerminalBackend, WriteErrorsAreErrorsNotDeaths) {
  struct Case {
    const char* name;
    int expected;
    int (*write)();
  } cases[] = {
      {"EPIPE", EPIPE,
       [] {
         int p[2];
         if (pipe(p) != 0) return 0;
         close(p[0]);
         return write(p[1], "x", 1) < 0 ? errno : 0;
       }},
      {"EFBIG", EFBIG,
       [] {
         rlimit limit{1, 1};
         setrlimit(RLIMIT_FSIZE, &limit);
         FILE* f = tmpfile();
         // The first byte fits, the second lies past the limit.
         return f != nullptr && write(fileno(f), "x", 1) == 1 && write(fileno(f), "y", 1) < 0 ? errno : 0;
       }},
  };
  for (const auto& c : cases) {
    Pty pty;
    pid_t pid = pty.Fork();
    if (pid == 0) {
      auto backend = Open(pty);
      int error = c.write();
      backend.reset();
      _exit(error == c.expected ? 3 : 4);
    }
    int status = WaitForChild(pty, pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << c.name << " status " << status;
  }
}

// The Linux console's entry names no size; the terminal's own is used.
TEST(TerminalBackend, TheLinuxConsoleHasColoursAndItsSizeFromTheTerminal) {
  Pty pty(25, 80);
  auto backend = Open(pty, "linux");
  ASSERT_TRUE(backend->HasColours());
  Page page;
  page.Write(2, 3, "Periodensystem", 0x1E);
  backend->Present(page.frame());
  EXPECT_TRUE(Has(pty.Read(), "Periodensystem"));
}

TEST(TerminalBackend, CtrlCInTheShellDoesNotEndTheProgram) {
  Pty pty;
  pid_t pid = pty.Fork();
  if (pid == 0) {
    auto backend = Open(pty);
    backend->Suspend();
    raise(SIGINT);  // what Ctrl-C in the shell sends to the whole group
    [[maybe_unused]] ssize_t n = write(pty.slave(), "ALIVE", 5);
    backend->Resume();
    backend.reset();
    _exit(3);
  }
  std::string out;
  int status = WaitForChild(pty, pid, &out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
  EXPECT_TRUE(Has(out, "ALIVE"));
}

TEST(TerminalBackend, StoppedFromOutsideGivesTheTerminalBackAndRepaintsOnContinue) {
  Pty pty;
  pid_t pid = pty.Fork();
  if (pid == 0) {
    setpgid(0, 0);  // a group of its own, so that the stop is not discarded
    auto backend = Open(pty);
    Page page;
    page.Write(1, 1, "Titelzeile", 0x70);
    backend->Present(page.frame());
    double end = backend->Now() + 10;
    while (backend->Now() < end) {
      auto e = backend->WaitEvent(0.05);
      if (e && e->kind == InputEvent::Kind::Key) break;
    }
    backend.reset();
    _exit(0);
  }
  std::string start;
  for (int i = 0; i < 2000 && !Has(start, "Titelzeile"); ++i) start += pty.Read(10);
  ASSERT_TRUE(Has(start, "Titelzeile"));
  kill(pid, SIGTSTP);
  std::string stopped = pty.Read(100);
  EXPECT_TRUE(Has(stopped, "\x1b[?1049l")) << "main screen while stopped";
  EXPECT_TRUE(Has(stopped, "\x1b[?1000l")) << "no mouse reports while stopped";
  kill(pid, SIGCONT);
  std::string back = pty.Read(150);
  EXPECT_TRUE(Has(back, "\x1b[?1049h"));
  EXPECT_TRUE(Has(back, "\x1b[?1000h"));
  EXPECT_TRUE(Has(back, "Titelzeile")) << "repainted";
  pty.Type("q");
  int status = WaitForChild(pty, pid);
  EXPECT_TRUE(WIFEXITED(status));
}

}  // namespace
}  // namespace stk::textui
