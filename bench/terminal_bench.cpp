// The terminal backend writing into a pseudo-terminal (xterm-256color,
// 80x25): bytes for a whole screen of mixed colours, for small changes and
// the flushes during long drawing. (What waiting costs: waiting_bench.)
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "tests/terminal/pty.h"
#include "textui/screen_scope.h"
#include "textui/terminal/terminal_backend.h"
#include "textui/ui.h"

namespace {

using namespace stk::textui;

// Counts what the Ui asks of the backend.
class CountingBackend : public Backend {
 public:
  explicit CountingBackend(Backend& inner) : inner_(inner) {}
  int presents = 0;
  void Present(const Frame& f) override {
    ++presents;
    inner_.Present(f);
  }
  std::optional<InputEvent> WaitEvent(double s) override { return inner_.WaitEvent(s); }
  double Now() override { return inner_.Now(); }
  void Sleep(double s) override { inner_.Sleep(s); }
  void Bell() override { inner_.Bell(); }
  bool HasColours() const override { return inner_.HasColours(); }
  bool HasMouse() const override { return inner_.HasMouse(); }
  void Suspend() override { inner_.Suspend(); }
  void Resume() override { inner_.Resume(); }

 private:
  Backend& inner_;
};

// A screen like the program's: frames, text and areas in many colours.
void DrawMixedScreen(Ui& ui, int variant) {
  ui.FillRect(1, 1, 25, 80, 0xB1, static_cast<std::uint8_t>(0x17 + variant));
  ScreenScope screen(ui);
  for (int w = 0; w < 6; ++w) {
    int row = 2 + w * 3, col = 3 + w * 11;
    screen.Open({row, col, 7, 24, static_cast<std::uint8_t>(0x1F + w * 0x10 + variant), 1 + w % 4, 2});
    ui.WindowPrint(1, 1, "Eisen Fe 26 55.845");
    ui.WindowPrint(2, 1, "\x84\x94\x81\xE1 \xF0\xF9\x05\xFE");
  }
  for (int c = 1; c <= 80; ++c)
    ui.WriteAt(24, c, std::string(1, static_cast<char>('A' + c % 26)), static_cast<std::uint8_t>((c + variant) % 128));
  ui.WriteStatusLine(25, " ^F1^-Hilfe \xB3 ^F2^-Typ \xB3 ^F3^-Phase \xB3 ^F10^-Ende", 0x70, 0x74);
  screen.Release();  // the windows stand; the next screen paints over them
}

}  // namespace

int main() {
  testing::Pty pty(25, 80);
  TerminalOptions options;
  options.inFd = options.outFd = pty.slave();
  options.term = "xterm-256color";
  auto terminal = MakeTerminalBackend(options);
  CountingBackend backend(*terminal);
  Ui ui(backend);
  pty.Read();

  DrawMixedScreen(ui, 0);
  ui.Flush();
  std::size_t first = pty.Read().size();
  std::printf("whole 80x25 screen of mixed colours, first paint:  %6zu bytes\n", first);

  DrawMixedScreen(ui, 1);
  ui.Flush();
  std::size_t again = pty.Read().size();
  std::printf("whole screen changed (other colours):              %6zu bytes\n", again);

  ui.Flush();
  std::printf("nothing changed:                                   %6zu bytes\n", pty.Read().size());

  ui.ColourRect(12, 40, 1, 3, 0x4E);
  ui.Flush();
  std::size_t three = pty.Read().size();
  std::printf("3 adjacent cells change colour:                    %6zu bytes  (target < 40)\n", three);

  ui.ColourRect(5, 10, 1, 1, 0x2F);
  ui.ColourRect(9, 50, 1, 1, 0x2F);
  ui.ColourRect(20, 70, 1, 1, 0x2F);
  ui.Flush();
  std::printf("3 separate cells change colour:                    %6zu bytes\n", pty.Read().size());

  // An element cursor moving one cell: 3 cells lose, 3 cells get the colour.
  ui.ColourRect(12, 40, 1, 3, 0x17);
  ui.ColourRect(12, 44, 1, 3, 0x4E);
  ui.Flush();
  std::printf("cursor of 3 cells moves to the next cell:          %6zu bytes\n", pty.Read().size());

  // Long drawing (like the screen saver): one second of writes as fast as
  // they come; the screen layer sends at most about 60 frames.
  {
    using Clock = std::chrono::steady_clock;
    int before = backend.presents;
    auto start = Clock::now();
    long writes = 0;
    while (Clock::now() - start < std::chrono::seconds(1)) {
      ui.WriteAt(1 + writes % 25, 1 + (writes * 7) % 80, "*", static_cast<std::uint8_t>(writes % 128));
      ++writes;
    }
    ui.Flush();
    std::size_t bytes = pty.Read().size();
    std::printf("1 s of continuous drawing: %ld writes, %d frames sent, %zu bytes\n", writes,
                backend.presents - before, bytes);
  }

  return 0;
}
