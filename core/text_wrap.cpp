#include "core/text_wrap.h"

namespace stk {

std::vector<std::string> WrapWords(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  if (width == 0) return lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    if (pos >= text.size()) break;
    std::size_t end = pos + width;
    if (end >= text.size()) {
      lines.push_back(text.substr(pos));
      break;
    }
    std::size_t cut = text.rfind(' ', end);
    if (cut == std::string::npos || cut <= pos) cut = end;  // one long word
    std::string line = text.substr(pos, cut - pos);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    lines.push_back(line);
    pos = cut;
  }
  return lines;
}

}  // namespace stk
