#include "setup/setting_list.h"

#include <algorithm>
#include <cstdio>

#include "core/cp437.h"
#include "setup/setting_table.h"

namespace stk::setup {

using namespace list;

const char* ColourName(int colour) {
  static const char* kNames[16] = {"schwarz",    "blau",     "grün",     "cyan",
                                   "rot",        "magenta",  "braun",    "hellgrau",
                                   "dunkelgrau", "hellblau", "hellgrün", "hellcyan",
                                   "hellrot",    "hellmagenta", "gelb",  "weiß"};
  return kNames[colour & 15];
}

std::string AttributeName(int attr) {
  std::string s = std::string(ColourName(attr & 15)) + " auf " + ColourName((attr >> 4) & 7);
  if (attr & 0x80) s += ", blinkend";
  return s;
}

static std::string Hex(int code) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02Xh", code & 0xFF);
  return buf;
}

SettingList::SettingList() {
  for (int p = 1; p <= kSettingCount; ++p) {
    if (Setting(p).heading) entries_.push_back(0);
    entries_.push_back(p);
  }
}

int SettingList::PositionAt(int row) const {
  int i = scroll_ + row - kFirstRow;
  if (row < kFirstRow || row >= kFirstRow + kRows || i >= static_cast<int>(entries_.size())) return 0;
  return entries_[static_cast<std::size_t>(i)];
}

// The value as what it is, from the value column on.
static void DrawValue(textui::Ui& ui, int row, int position, const std::string& record) {
  const int v = static_cast<std::uint8_t>(record[position - 1]);
  const int col = kValueCol;
  switch (Setting(position).kind) {
    case SettingKind::Colour:
      ui.WriteAt(row, col, " Aa ", static_cast<std::uint8_t>(v));
      ui.WriteAt(row, col + 5, Hex(v), kColour);
      break;
    case SettingKind::Char:
      ui.WriteAt(row, col, std::string(4, static_cast<char>(v)),
                 static_cast<std::uint8_t>(record[pos::BackdropColour - 1]));
      ui.WriteAt(row, col + 5, Hex(v), kColour);
      break;
    case SettingKind::Frame: {
      const auto* f = textui::FrameChars(v);
      std::string sample{static_cast<char>(f[0]), static_cast<char>(f[1]), static_cast<char>(f[1]),
                         static_cast<char>(f[2])};
      ui.WriteAt(row, col, sample, kColour);
      ui.WriteAt(row, col + 5, std::to_string(v), kColour);
      break;
    }
    case SettingKind::Shadow:
      ui.WriteAt(row, col, v == 0 ? "keiner" : v == 1 ? "links" : "rechts", kColour);
      break;
    case SettingKind::Scheme:
      ui.WriteAt(row, col, "Schema " + std::to_string(std::clamp(v, 1, 5)), kColour);
      break;
  }
}

void SettingList::Draw(textui::Ui& ui, const std::string& record, int current) {
  const int index = static_cast<int>(std::find(entries_.begin(), entries_.end(), current) -
                                     entries_.begin());
  // The page follows the bar and shows the heading over a group's first setting.
  const int heading = index > 0 && entries_[index - 1] == 0 ? index - 1 : index;
  textui::ListView page{static_cast<int>(entries_.size()), kRows, scroll_, index, 0};
  page = textui::PlaceBar(textui::PlaceBar(page, heading, kSettingListHabits), index, kSettingListHabits);
  scroll_ = page.top;

  ui.FillRect(kTop, kLeft, kHeight, kWidth, ' ', kColour);
  ui.DrawFrame(kTop, kLeft, kHeight, kWidth, 1, kColour);
  ui.WriteCentred(kTop, kLeft, kLeft + kWidth - 1, " Einstellungen ", kColour);
  for (int r = 0; r < kRows; ++r) {
    const int i = scroll_ + r;
    if (i >= static_cast<int>(entries_.size())) break;
    const int row = kFirstRow + r;
    const int p = entries_[static_cast<std::size_t>(i)];
    if (p == 0) {
      ui.WriteAt(row, kLeft + 2, Cp437(Setting(entries_[i + 1]).heading), kHeading);
      continue;
    }
    std::string name = "  " + Cp437(Setting(p).name);
    name.resize(kValueCol - kLeft - 2, ' ');
    ui.WriteAt(row, kLeft + 1, name, p == current ? kBar : kColour);
    DrawValue(ui, row, p, record);
  }
  // Scroll marks on the frame when there is more above or below.
  if (scroll_ > 0) ui.WriteAt(kTop, kLeft + kWidth - 3, "\x18", kColour);
  if (scroll_ + kRows < static_cast<int>(entries_.size()))
    ui.WriteAt(kTop + kHeight - 1, kLeft + kWidth - 3, "\x19", kColour);
}

}  // namespace stk::setup
