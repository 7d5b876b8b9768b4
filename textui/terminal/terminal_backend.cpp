#include "textui/terminal/terminal_backend.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <langinfo.h>

#include "core/cp437.h"
#include "core/program_exit.h"
#include "dos/files.h"
#include "textui/key_decoder.h"
#include "textui/terminal/plain_lines.h"
#include "textui/terminal/screen_painter.h"
#include "textui/terminal/terminal_guard.h"

#define NCURSES_NOMACROS 1
#include <curses.h>
#include <termcap.h>  // tputs

namespace stk::textui {
namespace {

using dos::WriteAll;  // what a gone terminal no longer takes is dropped

constexpr int kCells = kRows * kCols;
// An Esc with nothing after it for this long is the Esc key, not the start
// of a sequence.
constexpr double kEscDelay = 0.05;
// Press, release and motion reports, in the SGR form (1006) where the
// terminal knows it.
constexpr const char* kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr const char* kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";

std::string Capability(const char* name) {
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  return s;
}

std::string Text(const char* s) { return s ? s : ""; }

// tputs hands its bytes to a plain function: they are collected here, for
// the one call that runs.
thread_local std::string* tputsSink = nullptr;
int CollectByte(int c) {
  tputsSink->push_back(static_cast<char>(c));
  return c;
}

// Terminfo strings may carry delays ("$<5>"). tputs makes of them what this
// terminal needs (at today's speeds, or with XON/XOFF: nothing), so that no
// terminal type is shown them as text.
std::string Padded(const std::string& s) {
  std::string out;
  if (s.empty()) return out;
  tputsSink = &out;
  tputs(s.c_str(), 1, CollectByte);
  tputsSink = nullptr;
  return out;
}

// A capability as it goes out to the terminal.
std::string Out(const char* name) { return Padded(Capability(name)); }

// Curses needs a UTF-8 character type to send the code page's glyphs.
void UseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  const char* set = nl_langinfo(CODESET);
  if (set == nullptr || std::strcmp(set, "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

class TerminalBackend : public Backend {
 public:
  explicit TerminalBackend(const TerminalOptions& options);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void Present(const Frame& frame) override;
  std::optional<InputEvent> WaitEvent(double seconds) override;
  double Now() override;
  void Sleep(double seconds) override;
  void Bell() override;
  bool HasColours() const override { return colours_; }
  bool HasMouse() const override { return mouse_; }
  void Suspend() override;
  void Resume() override;
  void SetLeavingMessage(std::string utf8) { leavingMessage_ = std::move(utf8); }

 private:
  bool StartCurses(const std::string& term);
  // Without cursor addressing: keys one by one, the screen as plain lines.
  void StartPlainLines();
  void WritePlainLines();
  TerminalStrings ReadTerminalStrings();
  // Sends what differs between the wanted and the shown screen.
  void Draw(bool everything);
  void DrawNotice();
  void UpdateSize();
  void OnResize();

  int inFd_ = -1, outFd_ = -1;
  int ownedFd_ = -1;
  FILE* outFile_ = nullptr;
  FILE* inFile_ = nullptr;
  SCREEN* screen_ = nullptr;
  bool colours_ = false, mouse_ = false;
  bool suspended_ = false;
  bool inputClosed_ = false;
  bool tooSmall_ = false;
  bool mouseSeen_ = false;
  int lines_ = 0, cols_ = 0;

  // The last frame the program gave; the painter knows what the terminal shows.
  PaintScreen want_{};
  bool haveFrame_ = false;
  Frame frame_;
  std::unique_ptr<ScreenPainter> painter_;

  KeyDecoder decoder_;
  double pendingSince_ = 0;

  std::unique_ptr<PlainLines> plain_;
  termios plainSaved_{}, plainRaw_{};
  std::string leavingMessage_;
};

TerminalBackend::TerminalBackend(const TerminalOptions& options) {
  inFd_ = options.inFd;
  outFd_ = options.outFd;
  if (inFd_ < 0 || outFd_ < 0) {
    if (isatty(0) && isatty(1)) {
      inFd_ = 0;
      outFd_ = 1;
    } else {
      ownedFd_ = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
      inFd_ = outFd_ = ownedFd_;
      if (ownedFd_ < 0) {
        inFd_ = 0;
        outFd_ = 1;
      }
    }
  }
  std::string term = options.term;
  if (term.empty()) {
    const char* env = std::getenv("TERM");
    term = env ? env : "";
  }
  bool usable = isatty(outFd_) && !term.empty() && term != "dumb";
  if (usable) StartCurses(term);
  if (screen_ == nullptr) StartPlainLines();
}

void TerminalBackend::StartPlainLines() {
  if (!isatty(inFd_) || !isatty(outFd_) || tcgetattr(inFd_, &plainSaved_) != 0) return;
  // Each key as it is typed, not echoed; Ctrl-C still ends the program.
  plainRaw_ = plainSaved_;
  plainRaw_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  plainRaw_.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON);
  plainRaw_.c_cc[VMIN] = 1;
  plainRaw_.c_cc[VTIME] = 0;
  terminal_guard::Arm(inFd_, plainSaved_, {});
  if (tcsetattr(inFd_, TCSANOW, &plainRaw_) != 0) {
    terminal_guard::Disarm();
    return;
  }
  plain_ = std::make_unique<PlainLines>();
}

void TerminalBackend::WritePlainLines() {
  if (plain_ && haveFrame_ && !suspended_) WriteAll(outFd_, plain_->Update(want_));
}

bool TerminalBackend::StartCurses(const std::string& term) {
  termios saved{};
  if (tcgetattr(outFd_, &saved) != 0) return false;
  UseUtf8Locale();
  // Our handlers go in before curses starts, so that curses installs none of
  // its own for SIGWINCH, SIGINT and SIGTERM.
  terminal_guard::Arm(outFd_, saved, {});
  int outCopy = dup(outFd_);
  int inCopy = dup(inFd_);
  outFile_ = outCopy >= 0 ? fdopen(outCopy, "w") : nullptr;
  inFile_ = inCopy >= 0 ? fdopen(inCopy, "r") : nullptr;
  if (outFile_ == nullptr || inFile_ == nullptr) {
    terminal_guard::Disarm();
    return false;
  }
  // The size comes from the terminal itself: entries such as "linux" hold
  // none, and LINES and COLUMNS in the environment may be stale.
  use_env(TRUE);
  use_tioctl(TRUE);
  screen_ = newterm(term.c_str(), outFile_, inFile_);
  if (screen_ == nullptr) {
    terminal_guard::Disarm();
    return false;
  }
  set_term(screen_);
  if (Capability("cup").empty() || Capability("clear").empty()) {
    // No cursor addressing: nothing to draw a screen with.
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    terminal_guard::Disarm();
    return false;
  }
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  colours_ = has_colors() && start_color() != ERR && COLORS >= 8 && !Capability("setaf").empty() &&
             !Capability("setab").empty();
  mouse_ = !Capability("kmous").empty();
  painter_ = std::make_unique<ScreenPainter>(ReadTerminalStrings());

  // What undoes all this from a signal handler.
  std::string restore;
  if (mouse_) restore += kMouseOff;
  restore += Out("rmkx") + Out("sgr0") + Out("cnorm") + Out("rmcup");
  terminal_guard::Arm(outFd_, saved, restore);

  // Curses clears the screen and switches the keypad on; the painter does
  // the rest.
  wnoutrefresh(stdscr);
  doupdate();
  if (mouse_) WriteAll(outFd_, kMouseOn);
  UpdateSize();
  if (tooSmall_) DrawNotice();
  return true;
}

TerminalStrings TerminalBackend::ReadTerminalStrings() {
  TerminalStrings t;
  std::string cup = Capability("cup"), cuf = Capability("cuf");
  std::string setaf = Capability("setaf"), setab = Capability("setab");
  t.moveTo = [cup](int row, int col) { return Padded(Text(tiparm(cup.c_str(), row, col))); };
  if (!cuf.empty()) t.forward = [cuf](int n) { return Padded(Text(tiparm(cuf.c_str(), n))); };
  if (colours_) {
    t.foreground = [setaf](int c) { return Padded(Text(tiparm(setaf.c_str(), c))); };
    t.background = [setab](int c) { return Padded(Text(tiparm(setab.c_str(), c))); };
  }
  t.colours = colours_;
  t.sixteenColours = colours_ && COLORS >= 16;
  t.reset = Out("sgr0");
  t.bold = Out("bold");
  t.blink = Out("blink");
  t.reverse = Out("rev");
  t.hideCursor = Out("civis");
  t.showCursor = Out("cnorm");
  t.clear = Out("clear");
  t.lastCellScrolls = tigetflag(const_cast<char*>("am")) > 0 && tigetflag(const_cast<char*>("xenl")) <= 0;
  for (int b = 0; b < 256; ++b) {
    char32_t g = Cp437ToUnicode(static_cast<unsigned char>(b));
    // A glyph the terminal's character tables would draw wider or not at all
    // would shift the rest of the row.
    if (wcwidth(static_cast<wchar_t>(g)) != 1) g = U'?';
    AppendUtf8(t.glyphs[b], g);
  }
  return t;
}

void TerminalBackend::UpdateSize() {
  winsize ws{};
  if (ioctl(outFd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    lines_ = ws.ws_row;
    cols_ = ws.ws_col;
  } else {
    lines_ = LINES;
    cols_ = COLS;
  }
  tooSmall_ = lines_ < kRows || cols_ < kCols;
}

void TerminalBackend::DrawNotice() { WriteAll(outFd_, painter_->Notice(lines_, cols_)); }

void TerminalBackend::Draw(bool everything) {
  if (screen_ == nullptr || suspended_ || tooSmall_) return;
  if (!haveFrame_ && !everything) return;
  WriteAll(outFd_, painter_->Update(want_, frame_.cursorVisible, frame_.cursorRow, frame_.cursorCol, everything,
                                    lines_, cols_));
}

void TerminalBackend::Present(const Frame& frame) {
  if (frame.page == nullptr) return;
  frame_ = frame;
  frame_.page = nullptr;  // the page belongs to the caller
  haveFrame_ = true;
  for (int i = 0; i < kCells; ++i) want_[i] = {frame.page[i * 2], frame.page[i * 2 + 1]};
  if (frame.pointerVisible && mouseSeen_ && frame.pointerRow >= 1 && frame.pointerRow <= kRows &&
      frame.pointerCol >= 1 && frame.pointerCol <= kCols) {
    auto& cell = want_[(frame.pointerRow - 1) * kCols + frame.pointerCol - 1];
    cell.attr ^= 0x77;  // the mouse driver's pointer: the cell inverted
  }
  Draw(false);
}

void TerminalBackend::OnResize() {
  terminal_guard::DrainResize();
  if (plain_ && !suspended_ && terminal_guard::TakeContinued()) tcsetattr(inFd_, TCSANOW, &plainRaw_);
  if (screen_ == nullptr || suspended_) return;
  if (terminal_guard::TakeContinued()) {
    // Stopped and continued: our modes, screen and reports again.
    reset_prog_mode();
    WriteAll(outFd_, Out("smcup") + Out("smkx"));
    if (mouse_) WriteAll(outFd_, kMouseOn);
    painter_->Forget();
  }
  UpdateSize();
  if (tooSmall_)
    DrawNotice();
  else
    Draw(true);
}

double TerminalBackend::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::optional<InputEvent> TerminalBackend::WaitEvent(double seconds) {
  if (seconds > 0) WritePlainLines();  // what the user must read while the program waits
  double deadline = Now() + std::max(seconds, 0.0);
  for (;;) {
    if (auto e = decoder_.Next()) {
      // No key or click acts on a screen the user cannot see, not even
      // later, once it is large enough.
      if (tooSmall_) continue;
      if (e->kind != InputEvent::Kind::Key && e->kind != InputEvent::Kind::Resize) mouseSeen_ = true;
      return e;
    }
    double now = Now();
    double wait = deadline - now;
    if (decoder_.Pending()) {
      double escDue = pendingSince_ + kEscDelay;
      if (now >= escDue) {
        decoder_.TimePassed();
        continue;
      }
      wait = std::min(wait, escDue - now);
    }
    pollfd fds[2];
    int n = 0;
    int resizeFd = terminal_guard::ResizeFd();
    if (resizeFd >= 0) fds[n++] = {resizeFd, POLLIN, 0};
    int ttyIndex = -1;
    if (!inputClosed_ && !suspended_) {
      ttyIndex = n;
      fds[n++] = {inFd_, POLLIN, 0};
    }
    // No deadline: poll sleeps until the terminal or a signal wakes it.
    int ms = wait <= 0 ? 0 : wait >= 1e6 ? -1 : static_cast<int>(wait * 1000.0 + 0.999);
    int ready = poll(fds, static_cast<nfds_t>(n), ms);
    if (ready < 0) {
      if (errno != EINTR) return std::nullopt;
      continue;
    }
    if (resizeFd >= 0 && (fds[0].revents & POLLIN)) {
      OnResize();
      InputEvent e;
      e.kind = InputEvent::Kind::Resize;
      return e;
    }
    if (ttyIndex >= 0 && fds[ttyIndex].revents != 0) {
      char buf[4096];
      ssize_t got = read(inFd_, buf, sizeof buf);
      if (got > 0) {
        decoder_.Feed(std::string_view(buf, static_cast<std::size_t>(got)));
        if (decoder_.Pending()) pendingSince_ = Now();
        continue;
      }
      if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      // The terminal is gone (hang-up, end of input): nobody is left to
      // answer, so the program ends.
      inputClosed_ = true;
      ProgramExit end;
      end.status = 1;
      throw end;
    }
    if (ready == 0 && Now() >= deadline) return std::nullopt;
  }
}

void TerminalBackend::Sleep(double seconds) {
  if (seconds > 0) WritePlainLines();
  double deadline = Now() + seconds;
  for (;;) {
    double wait = deadline - Now();
    if (wait <= 0) return;
    int resizeFd = terminal_guard::ResizeFd();
    pollfd fd{resizeFd, POLLIN, 0};
    int ready = poll(&fd, resizeFd >= 0 ? 1 : 0, static_cast<int>(wait * 1000.0 + 0.999));
    if (ready > 0) OnResize();
  }
}

void TerminalBackend::Bell() {
  if (screen_ != nullptr && !suspended_)
    beep();
  else
    WriteAll(outFd_, "\a");
}

void TerminalBackend::Suspend() {
  if (plain_ && !suspended_) {
    WritePlainLines();
    tcsetattr(inFd_, TCSANOW, &plainSaved_);
    suspended_ = true;
    terminal_guard::SetSuspended(true);
    return;
  }
  if (screen_ == nullptr || suspended_) return;
  if (mouse_) WriteAll(outFd_, kMouseOff);
  WriteAll(outFd_, Out("sgr0") + Out("cnorm"));
  endwin();
  suspended_ = true;
  terminal_guard::SetSuspended(true);
}

void TerminalBackend::Resume() {
  if (plain_ && suspended_) {
    suspended_ = false;
    terminal_guard::SetSuspended(false);
    tcsetattr(inFd_, TCSANOW, &plainRaw_);
    decoder_ = KeyDecoder();
    return;
  }
  if (screen_ == nullptr || !suspended_) return;
  suspended_ = false;
  terminal_guard::SetSuspended(false);
  terminal_guard::DrainResize();
  decoder_ = KeyDecoder();
  // Back to our modes: a refresh after endwin restores them.
  wnoutrefresh(stdscr);
  doupdate();
  raw();
  noecho();
  nonl();
  painter_->Forget();
  UpdateSize();
  if (mouse_) WriteAll(outFd_, kMouseOn);
  if (tooSmall_)
    DrawNotice();
  else
    Draw(true);
}

TerminalBackend::~TerminalBackend() {
  if (screen_ != nullptr) {
    if (!suspended_) {
      if (mouse_) WriteAll(outFd_, kMouseOff);
      WriteAll(outFd_, Out("sgr0") + Out("cnorm"));
      endwin();
    }
    terminal_guard::Disarm();
    delscreen(screen_);
  }
  bool shownAlready = false;
  if (plain_) {
    if (!suspended_) tcsetattr(inFd_, TCSANOW, &plainSaved_);
    terminal_guard::Disarm();
    // The plain lines stand on the terminal already.
    shownAlready = outFd_ == STDOUT_FILENO && plain_->EndsWith(leavingMessage_);
  }
  if (!leavingMessage_.empty() && !shownAlready) {
    std::fputs(leavingMessage_.c_str(), stdout);
    std::fflush(stdout);
  }
  if (outFile_) fclose(outFile_);
  if (inFile_) fclose(inFile_);
  if (ownedFd_ >= 0) close(ownedFd_);
}

}  // namespace

std::unique_ptr<Backend> MakeTerminalBackend(const TerminalOptions& options) {
  return std::make_unique<TerminalBackend>(options);
}

void LeaveMessage(Backend& backend, const std::string& utf8) {
  if (auto* terminal = dynamic_cast<TerminalBackend*>(&backend)) terminal->SetLeavingMessage(utf8);
}

}  // namespace stk::textui
