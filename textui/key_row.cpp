#include "textui/key_row.h"

#include "textui/status_zones.h"

namespace stk::textui {
namespace {

constexpr int kRow = kRows;
constexpr char kBar = '\xB3';  // │

// Visible width of a text in the status-line markup.
int VisibleWidth(const std::string& text) {
  int n = 0;
  for (char c : text) n += c != '^';
  return n;
}

}  // namespace

KeyRow::KeyRow(Ui& ui, const std::vector<KeyField>& fields, StatusColours colours, KeyRowStyle style)
    : ui_(ui), zones_(ui), colours_(colours) {
  const bool bars = style == KeyRowStyle::Bars;
  int col = 1;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const KeyField& f = fields[i];
    // A field's zone: its leading blank, its text and the blank before the bar.
    const int width = VisibleWidth(f.text) + (bars ? 2 : 1);
    ui_.AddMouseZone(kRow, col, 1, width, f.asciiKey, f.scanKey);
    col += width + (bars ? 1 : 0);
    ++zoneCount_;
    text_ += " " + f.text;
    if (bars) text_ += i + 1 < fields.size() ? std::string(" ") + kBar : std::string(" ");
  }
  Draw();
}

KeyRow::KeyRow(Ui& ui, std::string text, StatusColours colours, KeyRowDraw draw)
    : ui_(ui), zones_(ui), text_(std::move(text)), colours_(colours) {
  zoneCount_ = AddStatusLineZones(ui_, kRow, text_);
  if (draw == KeyRowDraw::Now) Draw();
}

void KeyRow::Draw() { ui_.WriteStatusLine(kRow, text_, colours_.normal, colours_.high); }

}  // namespace stk::textui
