#pragma once
// The frame every companion program of the package shows: row 1 names the
// program in the status colours, row 25 lists its keys and turns a click on
// one into that key, Esc may ask whether to save, and the end hands back to
// STOFFKIT so that the user never lands in a shell by surprise.
#include <cstdint>
#include <string>
#include <vector>

#include "dos/host.h"
#include "textui/screen_scope.h"
#include "textui/ui.h"

namespace stk::companion {

// The status colours of GLOB_VAR.PSE (positions 11 and 12); the standard
// outfit's when a program has none of its own.
struct FrameColours {
  std::uint8_t normal = 0x70;
  std::uint8_t high = 0x74;
};

// Row 1: " ^programName^ │ title", the rest of the row blank (CP437 texts).
void DrawTitleRow(textui::Ui& ui, const std::string& programName, const std::string& title,
                  FrameColours colours);

// One field of the key row: a CP437 text in the status-line markup ("^F2^-Sichern")
// and the keystroke a click on it produces (ascii, scan as for a mouse zone).
struct KeyField {
  std::string text;
  int asciiKey = 0;
  int scanKey = 0;
};

// Row 25: " field │ field │ ..." with one mouse zone per field, added when
// the row is made and removed when it goes. Dense rows of many keys leave
// out the bars: " field field ...", the key itself highlighted.
enum class KeyRowStyle { Bars, Dense };

class KeyRow {
 public:
  KeyRow(textui::Ui& ui, std::vector<KeyField> fields, FrameColours colours,
         KeyRowStyle style = KeyRowStyle::Bars);
  KeyRow(const KeyRow&) = delete;
  KeyRow& operator=(const KeyRow&) = delete;

  // Writes the row again (after something covered it).
  void Draw();
  int ZoneCount() const { return static_cast<int>(fields_.size()); }

 private:
  textui::Ui& ui_;
  textui::ScreenScope zones_;
  std::vector<KeyField> fields_;
  FrameColours colours_;
  KeyRowStyle style_;
};

// "Änderungen sichern (J/N)?" in a small window: Return or J saves (true),
// N or Esc does not (false). The screen under the window comes back.
bool AskSaveChanges(textui::Ui& ui, FrameColours colours);
// The same for any question ending in "(J/N)?" (CP437).
bool AskYesNo(textui::Ui& ui, const std::string& question, FrameColours colours);

// Ends the program and starts STOFFKIT beside it (exact name) in its place.
// Without one, or with one that others could have changed, the program ends
// with a message that says so. Either way a ProgramExit unwinds to
// RunCompanion.
[[noreturn]] void HandBackToStoffkit(textui::Ui& ui, const dos::Host& host);

}  // namespace stk::companion
