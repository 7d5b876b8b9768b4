#pragma once
// The backend for tests: no terminal. Input is a script of keystrokes, mouse
// presses, moves, releases and waits; the clock is virtual and moves only when
// the program sleeps or waits with nothing due. A program that waits for input
// after the script is used up is stopped with ScriptExhausted.
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "textui/backend.h"

namespace stk::textui {

struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("input script used up") {}
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() = default;

  // --- building the script ---
  HeadlessBackend& Key(KeyWord word);
  HeadlessBackend& Keys(const std::vector<KeyWord>& words);
  // Typed text (CP437 bytes), one keystroke per character.
  HeadlessBackend& Type(const std::string& cp437);
  HeadlessBackend& Press(int row, int col);
  HeadlessBackend& Release(int row, int col);
  HeadlessBackend& Move(int row, int col);
  // Press and release at once.
  HeadlessBackend& Click(int row, int col);
  HeadlessBackend& Wait(double seconds);

  void SetColours(bool on) { colours_ = on; }
  void SetMouse(bool on) { mouse_ = on; }
  bool ScriptDone() const { return script_.empty(); }

  // --- what tests read back ---
  int beeps() const { return beeps_; }
  int presents() const { return presents_; }
  int suspends() const { return suspends_; }
  const Frame& lastFrame() const { return last_; }
  // Whether the terminal was ever shown the text (CP437) in one of the last
  // distinct frames presented: for messages that stand only during a pause.
  bool EverShowed(const std::string& cp437) const;

  // --- Backend ---
  void Present(const Frame& frame) override;
  std::optional<InputEvent> WaitEvent(double seconds) override;
  double Now() override { return now_; }
  void Sleep(double seconds) override;
  void Bell() override { ++beeps_; }
  bool HasColours() const override { return colours_; }
  bool HasMouse() const override { return mouse_; }
  void Suspend() override { ++suspends_; }
  void Resume() override {}

 private:
  struct Step {
    bool isWait = false;
    double seconds = 0;
    InputEvent event;
  };
  static constexpr int kMaxIdleLooks = 100000;
  std::deque<Step> script_;
  int idleLooks_ = 0;  // looks without waiting since the script was used up
  double now_ = 1000.0;
  bool colours_ = true;
  bool mouse_ = true;
  int beeps_ = 0;
  int presents_ = 0;
  int suspends_ = 0;
  Frame last_;
  std::deque<std::string> shown_;  // recent distinct frames, characters only, rows joined
};

}  // namespace stk::textui
