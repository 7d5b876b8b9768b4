#pragma once
// A terminal without cursor addressing (TERM=dumb, a printing terminal, an
// editor's shell buffer) cannot show a screen. It gets the screen's text as
// plain lines instead: each time the program waits, the rows whose text has
// changed since, without frames and shading, so that a message waiting for
// a key can be read while it waits.
#include <array>
#include <string>
#include <vector>

#include "textui/terminal/screen_painter.h"

namespace stk::textui {

class PlainLines {
 public:
  // The lines to write for this screen (UTF-8, each ending in "\n"; the
  // terminal keeps its own output modes):
  // the rows with text that differs from what they held at the last call.
  std::string Update(const PaintScreen& screen);
  // Whether the lines of text (UTF-8, each ending in "\n") are the last
  // ones written, so that they need not be written again.
  bool EndsWith(const std::string& text) const;

 private:
  std::array<std::string, kRows> rows_;  // the text of each row at the last call
  std::vector<std::string> written_;     // what the last call wrote
};

}  // namespace stk::textui
