#pragma once
// The list of the 23 settings under their headings, on the left half of the
// screen, each with its current value shown as what it is.
#include <string>
#include <vector>

#include "textui/list_model.h"
#include "textui/ui.h"

namespace stk::setup {

namespace list {
inline constexpr int kTop = 2, kLeft = 1, kHeight = 22, kWidth = 40;
inline constexpr int kFirstRow = kTop + 1, kRows = kHeight - 2;  // rows inside the frame
inline constexpr int kValueCol = 27;                             // where the values start
inline constexpr std::uint8_t kColour = 0x70, kHeading = 0x71, kBar = 0x1F;
}  // namespace list

// The page keys go to the ends; letters act as the keys of their codes; no
// scroll bar.
inline constexpr textui::ListHabits kSettingListHabits{.pages = textui::ListHabits::Pages::Ends,
                                                       .track = textui::ListHabits::Track::None};

// German names of the 16 colours (UTF-8): 0 schwarz ... 15 weiß.
const char* ColourName(int colour);
// "weiß auf blau", with ", blinkend" for the blink bit (UTF-8).
std::string AttributeName(int attr);

class SettingList {
 public:
  SettingList();
  // Draws the list with the setting at position `current` chosen, scrolled
  // so that it (and the heading of its group, for the first one) shows.
  void Draw(textui::Ui& ui, const std::string& record, int current);
  // The setting shown on a screen row, 0 for a heading or an empty row.
  int PositionAt(int row) const;

 private:
  std::vector<int> entries_;  // setting positions; 0 is a heading before the next one
  int scroll_ = 0;
};

}  // namespace stk::setup
