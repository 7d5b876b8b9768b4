#pragma once
// The screen while the archiver runs: what it prints is written into video
// memory like a plain terminal would show it (grey on black, scrolling), so
// nothing of it reaches the real terminal and the saved screen comes back
// whole. Keeps its last lines for a report.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "textui/ui.h"

namespace stk::install {

class ArchiverScreen {
 public:
  // Output starts at the left of the given row.
  ArchiverScreen(textui::Ui& ui, int row) : ui_(ui), row_(row) {}

  // UTF-8 output in pieces as it comes; CR, LF and tabs act as on a terminal.
  void Write(std::string_view text);
  // The last non-empty lines shown (at most n), runs of blanks as one, UTF-8.
  std::string LastWords(int n) const;

 private:
  // The pending text at the cursor; a cut-off last character waits unless whole.
  void Emit(bool whole);
  void NewLine();

  textui::Ui& ui_;
  int row_, col_ = 1;
  std::string pending_;   // text since the last control character
  std::string line_;      // the current line since its last CR
  std::deque<std::string> lines_;
};

}  // namespace stk::install
