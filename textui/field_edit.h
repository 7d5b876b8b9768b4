#pragma once
// The editing core shared by the line editor, the default-text field and the
// form editor: one fixed-width text under a mask, a text cursor, insert or
// overwrite, and the loop that takes keys and clicks until a key that is not
// an editing key comes.
#include <cstdint>
#include <string>

#include "textui/ui.h"

namespace stk::textui {

// The keystroke of a field's own mouse zone (ascii 0, this scan code): a click
// there moves the text cursor instead of ending the edit. No key has it.
inline constexpr int kFieldClickScan = 250;

// A mask position: "L" turns letters (umlauts included) into capitals, any
// other mask letter ("l") takes the character as typed.
unsigned char MaskChar(char maskLetter, unsigned char c);

// The text cut or padded to width with fill.
std::string FitToWidth(const std::string& text, std::size_t width, char fill = ' ');

struct FieldBuffer {
  std::string mask;
  std::string text;  // always as long as the mask
  int pos = 0;       // text cursor 0..width; at width nothing more can be typed
  int Width() const { return static_cast<int>(mask.size()); }
};

struct FieldOptions {
  std::string refused;              // characters answered by a beep
  bool replaceOnFirstChar = false;  // the first character typed clears the text
  bool ctrlYClears = false;         // Ctrl+Y empties the field
  bool onlyEnterEsc = false;        // other non-editing keys are ignored
  bool endOnForeignClick = false;   // a click on another field's zone ends the edit
  bool keepAttr = false;            // the text is written keeping the screen colours
  char fill = ' ';                  // what an empty position holds and shows
  std::uint8_t attr = 0x07;         // otherwise in this attribute
};

enum class EditResult { Edited, Refused, NotEditing };

// Applies one keystroke to the buffer. `fresh` is true until the first edit
// (for replaceOnFirstChar).
EditResult ApplyEditKey(FieldBuffer& buf, KeyWord word, const FieldOptions& opt, bool& insert,
                        bool& fresh);

// Shows the text at (row, col).
void DrawField(Ui& ui, int row, int col, const FieldBuffer& buf, const FieldOptions& opt);

// Edits the buffer in place at (row, col) until a key ends it and returns that
// keystroke (also left in LastKey). Polls every mouse zone, so a caller's
// zone click ends the edit like a key.
KeyWord RunField(Ui& ui, int row, int col, FieldBuffer& buf, const FieldOptions& opt, bool& insert);

// One field edited on its own (the line editor and the default-text field):
// its click zone for the time of the edit, the text cursor hidden at the end.
std::string EditSingleField(Ui& ui, int row, int col, FieldBuffer buf, const FieldOptions& opt);

}  // namespace stk::textui
