#include "textui/headless.h"

#include <algorithm>

namespace stk::textui {

HeadlessBackend& HeadlessBackend::Key(KeyWord word) {
  idleLooks_ = 0;
  Step s;
  s.event.kind = InputEvent::Kind::Key;
  s.event.key = word;
  script_.push_back(s);
  return *this;
}

HeadlessBackend& HeadlessBackend::Keys(const std::vector<KeyWord>& words) {
  for (auto w : words) Key(w);
  return *this;
}

HeadlessBackend& HeadlessBackend::Type(const std::string& cp437) {
  for (char c : cp437) Key(key::wChar(static_cast<unsigned char>(c)));
  return *this;
}

static InputEvent MouseEvent(InputEvent::Kind kind, int row, int col) {
  InputEvent e;
  e.kind = kind;
  e.row = row;
  e.col = col;
  return e;
}

HeadlessBackend& HeadlessBackend::Press(int row, int col) {
  idleLooks_ = 0;
  script_.push_back({false, 0, MouseEvent(InputEvent::Kind::MousePress, row, col)});
  return *this;
}

HeadlessBackend& HeadlessBackend::Release(int row, int col) {
  idleLooks_ = 0;
  script_.push_back({false, 0, MouseEvent(InputEvent::Kind::MouseRelease, row, col)});
  return *this;
}

HeadlessBackend& HeadlessBackend::Move(int row, int col) {
  idleLooks_ = 0;
  script_.push_back({false, 0, MouseEvent(InputEvent::Kind::MouseMove, row, col)});
  return *this;
}

HeadlessBackend& HeadlessBackend::Click(int row, int col) { return Press(row, col).Release(row, col); }

HeadlessBackend& HeadlessBackend::Wait(double seconds) {
  idleLooks_ = 0;
  Step s;
  s.isWait = true;
  s.seconds = seconds;
  script_.push_back(s);
  return *this;
}

void HeadlessBackend::Present(const Frame& frame) {
  ++presents_;
  last_ = frame;
  if (!frame.page) return;
  std::string text;
  text.reserve(kRows * (kCols + 1));
  for (int i = 0; i < kRows * kCols; ++i) {
    text += static_cast<char>(frame.page[i * 2]);
    if (i % kCols == kCols - 1) text += '\n';
  }
  if (shown_.empty() || shown_.back() != text) {
    shown_.push_back(std::move(text));
    if (shown_.size() > 256) shown_.pop_front();
  }
}

std::optional<InputEvent> HeadlessBackend::WaitEvent(double seconds) {
  if (script_.empty()) {
    // A look without waiting is allowed (draining the queue), but a program
    // that keeps looking for ever would never stop.
    if (seconds <= 0 && ++idleLooks_ < kMaxIdleLooks) return std::nullopt;
    throw ScriptExhausted();
  }
  Step& s = script_.front();
  if (!s.isWait) {
    InputEvent e = s.event;
    script_.pop_front();
    return e;
  }
  double step = std::min(seconds, s.seconds);
  now_ += step;
  s.seconds -= step;
  if (s.seconds <= 1e-12) script_.pop_front();
  return std::nullopt;
}

// The user's waits go on while the program sleeps; events that fall due
// stay queued for the next look.
bool HeadlessBackend::EverShowed(const std::string& cp437) const {
  for (const auto& frame : shown_)
    if (frame.find(cp437) != std::string::npos) return true;
  return false;
}

void HeadlessBackend::Sleep(double seconds) {
  if (seconds <= 0) return;
  now_ += seconds;
  while (seconds > 1e-12 && !script_.empty() && script_.front().isWait) {
    Step& s = script_.front();
    double step = std::min(seconds, s.seconds);
    s.seconds -= step;
    seconds -= step;
    if (s.seconds <= 1e-12) script_.pop_front();
  }
}

}  // namespace stk::textui
