#pragma once
// Pull-down menus. An item list is one text of entries "<", hot key, blank,
// ">", item text; "<- >" is a separator. Menus nest; each remembers its
// current item (by item list) for the whole run.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "textui/ui.h"

namespace stk::textui {

struct MenuEntry {
  char hotKey = 0;
  bool separator = false;
  bool selectable = true;
  std::string text;
};
std::vector<MenuEntry> ParseMenuItems(const std::string& items);

// Draws the menu and runs it until a choice or Esc; returns with the menu
// still drawn. LastKey is 27 after Esc.
void OpenMenu(Ui& ui, int row, int col, const std::string& title, const std::string& items);
// The current item's number of the innermost menu (separators count).
int MenuChoice(Ui& ui);
// Removes the innermost menu from the screen.
void CloseMenu(Ui& ui);

// Entries 0..14; 7 frame style, 8 window colour, 9 shadow, 10 title,
// 11 item, 12 hot key, 13 selection bar, 14 not selectable.
std::array<std::uint8_t, 15> GetMenuPalette(Ui& ui);
void SetMenuPalette(Ui& ui, const std::array<std::uint8_t, 15>& palette);

}  // namespace stk::textui
