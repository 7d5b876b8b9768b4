#pragma once
// The only code that touches a real terminal lives behind this interface:
// the ncursesw backend for users and the headless one for tests.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "textui/keys.h"

namespace stk::textui {

inline constexpr int kRows = 25, kCols = 80, kPages = 4, kPageBytes = 4096;
// A wait with no deadline: it ends only when an event comes.
inline constexpr double kForever = std::numeric_limits<double>::infinity();

struct InputEvent {
  enum class Kind { Key, MousePress, MouseRelease, MouseMove, Resize };
  Kind kind = Kind::Key;
  KeyWord key = 0;  // for Key
  int row = 0;      // 1-based text cell, for the mouse events
  int col = 0;
};

// What the backend shows: one page of 80x25 character/attribute pairs.
struct Frame {
  const std::uint8_t* page = nullptr;  // 4000 bytes, (r-1)*160+(c-1)*2
  bool cursorVisible = false;
  int cursorRow = 1, cursorCol = 1;
  bool pointerVisible = false;  // the cell under the mouse may be drawn inverted
  int pointerRow = 1, pointerCol = 1;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Brings the terminal up to date with the frame; cheap when nothing changed.
  virtual void Present(const Frame& frame) = 0;
  // Waits at most `seconds` (kForever: without a deadline) for one input
  // event; nullopt when none came. Waiting must cost nothing: the process
  // sleeps in the kernel until the event or the deadline.
  virtual std::optional<InputEvent> WaitEvent(double seconds) = 0;
  // Seconds on the program's one clock (real or virtual).
  virtual double Now() = 0;
  virtual void Sleep(double seconds) = 0;
  virtual void Bell() = 0;
  virtual bool HasColours() const = 0;
  virtual bool HasMouse() const = 0;
  // Hands the terminal to another program and takes it back (repainting all).
  virtual void Suspend() = 0;
  virtual void Resume() = 0;
};

}  // namespace stk::textui
