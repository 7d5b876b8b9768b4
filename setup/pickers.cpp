#include "setup/pickers.h"

#include <algorithm>
#include <cstdio>

#include "core/cp437.h"
#include "help/help_schemes.h"
#include "setup/setting_list.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk::setup {

using namespace picker;
using namespace textui;

namespace {

constexpr int kClickScan = 0xF3;  // a click into a picker
constexpr std::uint8_t kWindow = 0x70, kMark = 0x74;

std::string Hex(int v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
  return buf;
}

// What a picker shows and how its cursor moves.
class Picker {
 public:
  virtual ~Picker() = default;
  // Opens the picker's window in the screen's scope.
  virtual void Open(textui::ScreenScope& screen) = 0;
  virtual void Draw(Ui& ui, int value) = 0;
  // The value a key moves the cursor to (the same value for other keys).
  virtual int Move(int value, int keyCode) const = 0;
  // The value under a click, if any.
  virtual std::optional<int> At(int row, int col) const = 0;
};

class GridPicker : public Picker {
 public:
  GridPicker(bool colours, std::uint8_t charColour) : colours_(colours), charColour_(charColour) {}

  void Open(textui::ScreenScope& screen) override {
    Ui& ui = screen.ui();
    screen.Open({kTop, kLeft, kHeight, kWidth, kWindow, 2, 2});
    ui.WriteCentred(kTop, kLeft, kLeft + kWidth - 1,
                    colours_ ? Cp437(" Farbe: Hintergrund x Vordergrund ") : Cp437(" Zeichen "),
                    kWindow);
    for (int v = 0; v < 256; ++v) {
      auto [row, col] = CellOf(v);
      if (!Storable(v)) continue;
      if (colours_) ui.WriteAt(row, col, Hex(v), static_cast<std::uint8_t>(v));
      else ui.WriteAt(row, col, std::string(" ") + static_cast<char>(v), charColour_);
    }
    ui.AddMouseZone(kGridRow, kGridCol, 16, 32, 0, kClickScan);
  }

  void Draw(Ui& ui, int value) override {
    // Marks on the rows and columns beside the grid point at the cursor.
    ui.FillRect(kGridRow - 1, kGridCol, 1, 32, ' ', kWindow);
    ui.FillRect(kGridRow, kGridCol - 1, 16, 1, ' ', kWindow);
    auto [row, col] = CellOf(value);
    ui.WriteAt(kGridRow - 1, col, "\x19\x19", kMark);
    ui.WriteAt(row, kGridCol - 1, "\x10", kMark);
    std::string info = colours_ ? Hex(value) + "h: " + Cp437(AttributeName(value))
                                : Hex(value) + "h = " + std::to_string(value) + "  " +
                                      std::string(3, static_cast<char>(value));
    info.resize(kWidth - 4, ' ');
    ui.WriteAt(kInfoRow, kLeft + 2, info, kWindow);
  }

  int Move(int value, int keyCode) const override {
    int dRow = 0, dCol = 0;
    if (keyCode == key::Left) dCol = -1;
    else if (keyCode == key::Right) dCol = 1;
    else if (keyCode == key::Up) dRow = -1;
    else if (keyCode == key::Down) dRow = 1;
    else return value;
    int v = value;
    do {
      v = ((v / 16 + dRow + 16) % 16) * 16 + (v % 16 + dCol + 16) % 16;
    } while (!Storable(v));
    return v;
  }

  std::optional<int> At(int row, int col) const override {
    int v = (row - kGridRow) * 16 + (col - kGridCol) / 2;
    if (row < kGridRow || col < kGridCol || v < 0 || v > 255 || !Storable(v)) return std::nullopt;
    return v;
  }

 private:
  static std::pair<int, int> CellOf(int v) { return {kGridRow + v / 16, kGridCol + (v % 16) * 2}; }
  bool colours_;
  std::uint8_t charColour_;
};

// One row per value with a drawn sample.
class ListPicker : public Picker {
 public:
  explicit ListPicker(SettingKind kind) : kind_(kind), range_(RangeOf(kind)) {}

  void Open(textui::ScreenScope& screen) override {
    Ui& ui = screen.ui();
    const int count = range_.high - range_.low + 1;
    screen.Open({kListTop - 1, kListLeft - 2, count + 2, kRowWidth + 4, kWindow, 2, 2});
    for (int v = range_.low; v <= range_.high; ++v) Sample(ui, RowOf(v), v);
    ui.AddMouseZone(kListTop, kListLeft - 1, count, kRowWidth + 2, 0, kClickScan);
  }

  void Draw(Ui& ui, int value) override {
    for (int v = range_.low; v <= range_.high; ++v)
      ui.WriteAt(RowOf(v), kListLeft - 1, v == value ? "\x10" : " ", kMark);
  }

  int Move(int value, int keyCode) const override {
    if (keyCode == key::Up) return StepValue(kind_, value, -1);
    if (keyCode == key::Down) return StepValue(kind_, value, 1);
    return value;
  }

  std::optional<int> At(int row, int) const override {
    int v = range_.low + row - kListTop;
    if (v < range_.low || v > range_.high) return std::nullopt;
    return v;
  }

 private:
  static constexpr int kRowWidth = 24;
  int RowOf(int v) const { return kListTop + v - range_.low; }

  void Sample(Ui& ui, int row, int v) {
    const int col = kListLeft;
    ui.WriteAt(row, col, std::to_string(v), kWindow);
    if (kind_ == SettingKind::Frame) {
      const auto* f = FrameChars(v);
      auto ch = [&](int i) { return static_cast<char>(f[i]); };
      std::string s{ch(0), ch(1), ch(1), ch(2), ' ', ch(3), ' ', ' ', ch(4), ' ',
                    ch(5), ch(6), ch(6), ch(7)};
      ui.WriteAt(row, col + 3, s, kWindow);
    } else if (kind_ == SettingKind::Shadow) {
      static const char* kNames[] = {"kein Schatten", "Schatten links", "Schatten rechts"};
      ui.WriteAt(row, col + 3, kNames[v], kWindow);
    } else {
      const help::HelpOutfit o = help::HelpScheme(v);
      ui.WriteAt(row, col + 3, " Text ", o.colours[1]);
      ui.WriteAt(row, col + 9, "Wort ", o.colours[0]);
      ui.WriteAt(row, col + 14, "Verweis ", o.colours[2]);
    }
  }

  SettingKind kind_;
  ValueRange range_;
};

}  // namespace

std::optional<int> PickValue(Ui& ui, SettingKind kind, int value, std::uint8_t charColour,
                             const ValueShown& shown) {
  GridPicker colours(true, charColour), chars(false, charColour);
  ListPicker list(kind);
  Picker& p = kind == SettingKind::Colour ? static_cast<Picker&>(colours)
              : kind == SettingKind::Char ? static_cast<Picker&>(chars)
                                          : static_cast<Picker&>(list);
  const int old = value;
  // A value a list cannot show starts on the one STOFFKIT draws for it.
  const auto range = RangeOf(kind);
  int v = std::clamp(value, range.low, range.high);
  textui::ScreenScope picker(ui);
  p.Open(picker);
  std::optional<int> chosen;
  for (;;) {
    p.Draw(ui, v);
    shown(v);
    const int k = WaitForKey(ui, picker.added());
    if (k == key::Esc) break;
    if (k == key::Enter) {
      chosen = v;
      break;
    }
    if (k == kClickScan) {
      if (auto at = p.At(ui.MouseRow(), ui.MouseCol())) {
        chosen = *at;
        break;
      }
      continue;
    }
    v = p.Move(v, k);
  }
  picker.Close();
  shown(chosen.value_or(old));
  return chosen;
}

}  // namespace stk::setup
