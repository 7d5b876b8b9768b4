#include "install/archiver_screen.h"

#include <algorithm>

#include "core/cp437.h"
#include "core/fields.h"

namespace stk::install {

namespace {

// The length of text without a UTF-8 character that is cut off at its end
// (the rest of it comes with the next piece).
std::size_t WholeCharacters(const std::string& text) {
  std::size_t n = text.size(), back = 0;
  while (back < n && back < 4 && (static_cast<unsigned char>(text[n - 1 - back]) & 0xC0) == 0x80) ++back;
  if (back == n) return n;
  auto lead = static_cast<unsigned char>(text[n - 1 - back]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return length > back + 1 ? n - 1 - back : n;
}

}  // namespace

void ArchiverScreen::Emit(bool whole) {
  std::size_t n = whole ? pending_.size() : WholeCharacters(pending_);
  if (n == 0) return;
  std::string piece = pending_.substr(0, n);
  pending_.erase(0, n);
  line_ += piece;
  for (char c : Cp437(piece)) {
    if (col_ > textui::kCols) NewLine();
    ui_.WriteAt(row_, col_++, std::string(1, c), 0x07);
  }
}

void ArchiverScreen::NewLine() {
  col_ = 1;
  if (row_ < textui::kRows)
    ++row_;
  else
    ui_.ScrollRectUp(1, 1, textui::kRows, textui::kCols, 0x07);
}

void ArchiverScreen::Write(std::string_view text) {
  for (char c : text) {
    if (c == '\n') {
      Emit(true);
      if (std::string done = TrimRight(line_); !done.empty()) {
        lines_.push_back(done);
        if (lines_.size() > 8) lines_.pop_front();
      }
      line_.clear();
      NewLine();
    } else if (c == '\r') {
      // Progress shown over the same line: only its last state counts.
      Emit(true);
      line_.clear();
      col_ = 1;
    } else if (c == '\t') {
      Emit(true);
      pending_.assign(static_cast<std::size_t>(std::max(1, 8 - (col_ - 1) % 8)), ' ');
      Emit(true);
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      pending_ += c;
    }
  }
  Emit(false);
  ui_.Flush();
}

namespace {
std::string SingleBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return out;
}
}  // namespace

std::string ArchiverScreen::LastWords(int n) const {
  std::vector<std::string> all(lines_.begin(), lines_.end());
  if (std::string current = TrimRight(line_ + pending_); !current.empty()) all.push_back(current);
  std::string out;
  for (std::size_t i = all.size() > static_cast<std::size_t>(n) ? all.size() - n : 0; i < all.size(); ++i)
    out += SingleBlanks(all[i]) + "\n";
  return out;
}

}  // namespace stk::install
