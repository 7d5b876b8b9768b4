#include "textui/menu.h"

#include <algorithm>
#include <utility>

#include "core/cp437.h"
#include "textui/key_wait.h"
#include "textui/screen_scope.h"

namespace stk::textui {
namespace {

constexpr std::uint8_t kRule = 0xC4;  // ─

// An entry starts where "<" is followed, two characters on, by ">".
bool EntryStartsAt(const std::string& items, std::size_t i) {
  return items[i] == '<' && i + 3 < items.size() && items[i + 3] == '>';
}

// The other case of a CP437 letter (the umlauts and accented capitals that
// have one), or 0 for a character that is no letter.
unsigned char OtherCase(unsigned char c) {
  if (unsigned char upper = UpperCp437(c); upper != c) return upper;
  if (unsigned char lower = LowerCp437(c); lower != c) return lower;
  return 0;
}

struct Layout {
  int top = 1, left = 1, height = 2, width = 4;
};

class MenuRun {
 public:
  MenuRun(Ui& ui, const std::vector<MenuEntry>& entries, const Layout& at)
      : ui_(ui), entries_(entries), at_(at), palette_(ui.toolkit().menuPalette) {}

  int Count() const { return static_cast<int>(entries_.size()); }
  bool Choosable(int item) const {
    return item >= 1 && item <= Count() && entries_[item - 1].selectable;
  }

  // The entry's row in the window colours; the current one in the bar.
  void DrawEntry(int item, bool current) {
    const MenuEntry& e = entries_[item - 1];
    int row = at_.top + item;
    if (e.separator) {
      ui_.WriteAt(row, at_.left, std::string(at_.width, static_cast<char>(kRule)), palette_[8]);
      return;
    }
    std::string line = " " + e.text;
    line.resize(std::max(at_.width - 2, 0), ' ');
    if (!e.selectable) {
      ui_.WriteAt(row, at_.left + 1, line, palette_[14]);
      return;
    }
    if (current) {
      ui_.WriteAt(row, at_.left + 1, line, palette_[13]);
      return;
    }
    ui_.WriteAt(row, at_.left + 1, line, palette_[11]);
    std::size_t hot = e.text.find(e.hotKey);
    if (hot != std::string::npos)
      ui_.ColourRect(row, at_.left + 2 + static_cast<int>(hot), 1, 1, palette_[12]);
  }

  void MoveTo(int& current, int item) {
    if (item == current) return;
    DrawEntry(current, false);
    current = item;
    DrawEntry(current, true);
  }

  // The next choosable item from `from` in direction step, wrapping; `from`
  // itself when there is no other.
  int Step(int from, int step) const {
    int item = from;
    for (int i = 0; i < Count(); ++i) {
      item += step;
      if (item < 1) item = Count();
      if (item > Count()) item = 1;
      if (Choosable(item)) return item;
    }
    return from;
  }

  int FirstChoosable() const { return Choosable(1) ? 1 : Step(1, 1); }
  int LastChoosable() const { return Choosable(Count()) ? Count() : Step(Count(), -1); }

  // The first choosable item with this hot key; for a letter then the
  // other case. 0 when none.
  int ByHotKey(unsigned char c) const {
    auto find = [&](unsigned char k) {
      for (int i = 1; i <= Count(); ++i)
        if (Choosable(i) && static_cast<unsigned char>(entries_[i - 1].hotKey) == k) return i;
      return 0;
    };
    int item = find(c);
    if (item == 0 && OtherCase(c) != 0) item = find(OtherCase(c));
    return item;
  }

  // The item under the mouse pointer, 0 when it is on none.
  int UnderPointer() const {
    int item = ui_.MouseRow() - at_.top;
    int col = ui_.MouseCol();
    if (col <= at_.left || col >= at_.left + at_.width - 1) return 0;
    return Choosable(item) ? item : 0;
  }

  // Runs the keys until a choice (returns with current set) or Esc.
  void Run(int& current) {
    ScreenScope zones(ui_);
    for (int i = 1; i <= Count(); ++i)
      if (Choosable(i)) ui_.AddMouseZone(at_.top + i, at_.left + 1, 1, at_.width - 2, 13, 0x1C);
    Loop(current, zones.added());
  }

 private:
  void Loop(int& current, int zones) {
    for (;;) {
      WaitForKey(ui_, zones);
      KeyWord word = ui_.LastKeyWord();
      auto ascii = static_cast<unsigned char>(AsciiOf(word));
      int scan = ScanOf(word);
      if (ascii == 0 || ascii == 0xE0) {
        // Special keys by scan code: a letter typed is never taken for one.
        switch (scan) {
          case key::Up: MoveTo(current, Step(current, -1)); break;
          case key::Down: MoveTo(current, Step(current, 1)); break;
          case key::PgUp: MoveTo(current, FirstChoosable()); break;
          case key::PgDn: MoveTo(current, LastChoosable()); break;
          default: break;
        }
        continue;
      }
      switch (ascii) {
        case 27:
          return;
        case 13:
          if (ui_.MouseLeftDown()) {
            // A click on an item: take it, and let the button go before
            // the next screen sees it.
            int item = UnderPointer();
            if (item == 0) continue;
            MoveTo(current, item);
            while (ui_.MouseLeftDown() && !ui_.PollInput(0)) {
            }
            return;
          }
          if (Choosable(current)) return;
          continue;
        case '-': MoveTo(current, Step(current, -1)); continue;
        case '+':
        case ' ': MoveTo(current, Step(current, 1)); continue;
        default: break;
      }
      if (int item = ByHotKey(ascii); item != 0) {
        MoveTo(current, item);
        return;
      }
    }
  }

  Ui& ui_;
  const std::vector<MenuEntry>& entries_;
  Layout at_;
  const std::array<std::uint8_t, 15>& palette_;
};

}  // namespace

std::vector<MenuEntry> ParseMenuItems(const std::string& items) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (EntryStartsAt(items, i)) {
      starts.push_back(i);
      i += 3;
    }
  std::vector<MenuEntry> entries;
  for (std::size_t k = 0; k < starts.size(); ++k) {
    std::size_t begin = starts[k];
    std::size_t end = k + 1 < starts.size() ? starts[k + 1] : items.size();
    MenuEntry e;
    e.hotKey = items[begin + 1];
    e.text = items.substr(begin + 4, end - begin - 4);
    e.separator = e.hotKey == '-' && e.text.empty();
    e.selectable = !e.separator && items[begin + 2] == ' ';
    entries.push_back(std::move(e));
  }
  return entries;
}

void OpenMenu(Ui& ui, int row, int col, const std::string& title, const std::string& items) {
  std::vector<MenuEntry> entries = ParseMenuItems(items);
  const auto& palette = ui.toolkit().menuPalette;
  int longest = 0;
  for (const auto& e : entries) longest = std::max(longest, static_cast<int>(e.text.size()));
  int shadow = palette[9];
  Layout at;
  at.top = row;
  at.height = static_cast<int>(entries.size()) + 2;
  at.width = longest + 4;
  at.left = col;
  int reach = at.left + at.width - 1 + (shadow >= 2 ? 2 : 0);
  if (reach > kCols) at.left = std::max(1, kCols - longest - 4 - (shadow >= 2 ? 2 : 0));

  ui.HideCursor();
  ScreenScope window(ui, {at.top, at.left, at.height, at.width, palette[8], palette[7], shadow});
  ui.WindowTitle(2, title, palette[10]);

  auto& state = ui.toolkit();
  state.openMenus.push_back({items, 1, std::move(window)});
  MenuRun menu(ui, entries, at);
  int remembered = state.menuCurrent.count(items) ? state.menuCurrent[items] : 1;
  int current = remembered >= 1 && remembered <= menu.Count() ? remembered : 1;
  if (!menu.Choosable(current)) current = menu.Step(current, 1);
  for (int i = 1; i <= menu.Count(); ++i) menu.DrawEntry(i, i == current);
  if (menu.Count() == 0) {
    // Nothing to choose: only Esc leaves.
    while (true) {
      WaitForKey(ui, 0);
      if (ui.LastKey() == key::Esc) break;
    }
  } else {
    menu.Run(current);
  }
  state.menuCurrent[items] = current;
  state.openMenus.back().choice = current;
}

int MenuChoice(Ui& ui) {
  const auto& open = ui.toolkit().openMenus;
  return open.empty() ? 0 : open.back().choice;
}

void CloseMenu(Ui& ui) {
  auto& open = ui.toolkit().openMenus;
  if (open.empty()) return;
  open.back().window.Close();
  open.pop_back();
}

std::array<std::uint8_t, 15> GetMenuPalette(Ui& ui) { return ui.toolkit().menuPalette; }

void SetMenuPalette(Ui& ui, const std::array<std::uint8_t, 15>& palette) {
  ui.toolkit().menuPalette = palette;
}

}  // namespace stk::textui
