#pragma once
// The row of keys at the foot of a screen: a status-line text (markup: "^"
// toggles the highlight) whose fields a click turns into their keys. The
// zones come with the row and go with it.
#include <cstdint>
#include <string>
#include <vector>

#include "textui/screen_scope.h"
#include "textui/ui.h"

namespace stk::textui {

// The status colours; {0, 0} takes those used last.
struct StatusColours {
  std::uint8_t normal = 0x70;
  std::uint8_t high = 0x74;
};

// One field: its CP437 text in the markup ("^F2^-Sichern") and the
// keystroke a click on it produces (ascii, scan as for a mouse zone).
struct KeyField {
  std::string text;
  int asciiKey = 0;
  int scanKey = 0;
};

// " field │ field │ ...", each zone over the field and the blanks beside
// it; dense rows of many keys leave out the bars: " field field ...".
enum class KeyRowStyle { Bars, Dense };

// Whether the row is written when it is made, or stands on the screen
// already and only its zones are added (a screen that drops its zones
// around each key and whose inner screens put the row back).
enum class KeyRowDraw { Now, Standing };

class KeyRow {
 public:
  // A row made of fields, drawn at once.
  KeyRow(Ui& ui, const std::vector<KeyField>& fields, StatusColours colours,
         KeyRowStyle style = KeyRowStyle::Bars);
  // A row from a ready status-line text: its fields that name a key are its
  // zones (as StatusKeyFields finds them).
  KeyRow(Ui& ui, std::string text, StatusColours colours, KeyRowDraw draw = KeyRowDraw::Now);

  // Writes the row again (after something covered it).
  void Draw();
  int ZoneCount() const { return zoneCount_; }

 private:
  Ui& ui_;
  ScreenScope zones_;
  std::string text_;
  StatusColours colours_;
  int zoneCount_ = 0;
};

}  // namespace stk::textui
