#include <random>

#include "app/app.h"
#include "frame/main_menu.h"
#include "table/element_access.h"

namespace stk {

namespace {

class Dice {
 public:
  void Reseed(long ticks) { engine_.seed(static_cast<std::mt19937::result_type>(ticks)); }
  // A whole number 0..n-1 from a uniform draw in [0, 1).
  int Below(int n) { return static_cast<int>(unit_(engine_) * n); }

 private:
  std::mt19937 engine_;
  std::uniform_real_distribution<double> unit_{0.0, 1.0};
};

}  // namespace

void ThinkPause(App& app, const ElementTable& elements) {
  auto& ui = app.ui;
  Dice dice;
  dice.Reseed(ui.Ticks());
  ui.HideCursor();
  // The screen goes black cell by cell; short pauses let a fast terminal show it.
  for (int counter = 0; counter <= 24000; counter += 2) {
    int col = 1 + dice.Below(80);
    int row = 1 + dice.Below(25);
    ui.WriteAt(row, col, "\xDB", 0x00);
    if (counter % 400 == 0) ui.Sleep(1.0 / 60);
  }
  for (;;) {
    dice.Reseed(ui.Ticks());
    int col = 1 + dice.Below(78);
    int row = 1 + dice.Below(25);
    auto attr = static_cast<std::uint8_t>(1 + dice.Below(15));
    int element = 1 + dice.Below(kCellCount);
    ui.WriteAt(row, col, DisplaySymbolOf(elements, element), attr);
    for (int i = 0; i < 50; ++i) {
      col = 1 + dice.Below(80);
      row = 1 + dice.Below(25);
      if (ui.CellAt(row, col).ch > 96) --col;  // the second letter of a symbol
      if (col != 0 && ui.CellAt(row, col).ch != ' ') ui.WriteAt(row, col, "  ", 0x00);
      if (!ui.ReadKeyNoWait().empty()) return;
    }
    ui.Sleep(0.5);
  }
}

}  // namespace stk
