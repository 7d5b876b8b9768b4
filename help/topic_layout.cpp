#include "help/topic_layout.h"

#include "help/help_format.h"

namespace stk::help {

LaidLine LayoutLine(std::string_view data, int width) {
  LaidLine out;
  if (width < 0) width = 0;
  out.cells.resize(width);
  int x = 0;        // screen cell
  int logical = 0;  // column for tabs, link blanks not counted
  CellKind colour = CellKind::Normal;
  auto put = [&](std::uint8_t ch, CellKind kind, int link) {
    if (x < width) out.cells[x] = {ch, kind, link};
    ++x;
  };
  for (std::size_t i = 0; i < data.size() && x < width; ++i) {
    auto b = static_cast<std::uint8_t>(data[i]);
    if (b == kHighlightSwitch) {
      colour = colour == CellKind::Normal ? CellKind::Highlight : CellKind::Normal;
      put(' ', colour, -1);
      ++logical;
    } else if (b == kTab) {
      int next = (logical / kTabStop + 1) * kTabStop;
      for (; logical < next; ++logical) put(' ', colour, -1);
    } else if (b == kLinkStart) {
      if (i + 1 >= data.size()) break;
      std::size_t k = static_cast<std::uint8_t>(data[i + 1]);
      if (data.size() - (i + 2) < k + 2) break;
      std::string_view text = data.substr(i + 2, k);
      int target = static_cast<std::uint8_t>(data[i + 2 + k]) | static_cast<std::uint8_t>(data[i + 3 + k]) << 8;
      put(' ', CellKind::Normal, -1);
      int index = -1;
      if (x < width) {
        index = static_cast<int>(out.links.size());
        out.links.push_back({x, static_cast<int>(k), target});
      }
      for (char c : text) put(static_cast<std::uint8_t>(c), CellKind::Link, index);
      put(' ', CellKind::Normal, -1);
      logical += static_cast<int>(k);
      i += 3 + k;
    } else {
      put(b, colour, -1);
      ++logical;
    }
  }
  return out;
}

}  // namespace stk::help
