#pragma once
// Turns the bytes a terminal sends into BIOS keystroke words and mouse
// events. It knows nothing of curses or of a clock: whoever reads the terminal
// says when time has passed, so a lone Esc (which may start a longer sequence)
// is decided by the caller's timer, and tests need no real time.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "textui/backend.h"

namespace stk::textui {

class KeyDecoder {
 public:
  // Bytes read from the terminal. Complete keystrokes and mouse reports
  // become events at once; a prefix that may grow into a longer sequence is
  // kept back until more bytes come or TimePassed() is called.
  void Feed(std::string_view bytes);
  // Nothing more came from the terminal for a while: what is kept back is
  // decided now (a lone Esc is Esc, Esc and a letter is Alt and the letter, a
  // cut-off sequence is dropped).
  void TimePassed();
  // True while bytes are kept back waiting for more.
  bool Pending() const { return !buffer_.empty(); }
  std::size_t PendingBytes() const { return buffer_.size(); }
  // No sequence kept back is longer than this.
  static constexpr std::size_t kMaxPending = 33;
  bool HasEvent() const { return !events_.empty(); }
  std::optional<InputEvent> Next();

 private:
  // Decodes from the front of the buffer as far as it can; with `final` an
  // incomplete sequence at the end is decided instead of kept.
  void Decode(bool final);
  // One keystroke or report from the start of s. Returns the bytes used, or
  // 0 when s is a prefix of a longer sequence (only when not final).
  std::size_t DecodeOne(std::string_view s, bool final);
  std::size_t DecodeEscape(std::string_view s, bool final);
  std::size_t DecodeCsi(std::string_view s, bool final);
  std::size_t DecodeSgrMouse(std::string_view s, bool final);
  std::size_t DecodeUtf8(std::string_view s, bool final);
  void Key(KeyWord word);
  // Esc and then c, when nothing followed: Alt-c if the keyboard has it.
  void AltOrEsc(unsigned char c);
  void Mouse(InputEvent::Kind kind, int row, int col);

  std::string buffer_;
  std::deque<InputEvent> events_;
};

}  // namespace stk::textui
