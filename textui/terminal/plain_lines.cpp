#include "textui/terminal/plain_lines.h"

#include "core/cp437.h"
#include "core/fields.h"

namespace stk::textui {
namespace {

// Box drawing, blocks and shades (B0h-DFh) only draw the screen: on a line
// they would be noise around the words.
bool Drawing(std::uint8_t ch) { return ch >= 0xB0 && ch <= 0xDF; }

std::string RowText(const PaintScreen& screen, int row) {
  std::string cp437;
  for (int c = 0; c < kCols; ++c) {
    std::uint8_t ch = screen[row * kCols + c].ch;
    cp437 += Drawing(ch) || ch == 0 ? ' ' : static_cast<char>(ch);
  }
  return Utf8FromCp437(Trim(std::move(cp437)));
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(start, end - start));
    if (!line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string PlainLines::Update(const PaintScreen& screen) {
  std::string out;
  std::vector<std::string> written;
  for (int r = 0; r < kRows; ++r) {
    std::string text = RowText(screen, r);
    if (text == rows_[r]) continue;
    rows_[r] = text;
    if (text.empty()) continue;
    out += text + "\n";
    written.push_back(std::move(text));
  }
  if (!written.empty()) written_ = std::move(written);
  return out;
}

bool PlainLines::EndsWith(const std::string& text) const {
  std::vector<std::string> lines = SplitLines(text);
  if (lines.empty() || lines.size() > written_.size()) return false;
  return std::equal(lines.rbegin(), lines.rend(), written_.rbegin());
}

}  // namespace stk::textui
