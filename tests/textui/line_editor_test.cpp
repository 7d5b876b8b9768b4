// The masked line editor and the default-text field, driven by scripted keys
// and clicks; results read back from the returned text and video memory.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "tests/textui/ui_fixture.h"
#include "textui/headless.h"
#include "textui/input_field.h"
#include "textui/line_editor.h"

namespace stk::textui {
namespace {

using namespace key;

std::string RowText(Ui& ui, int row, int col, int count) { return ui.ReadChars(row, col, count); }

// One run of EditLine. The mask's length is the width of the field, and the result is padded with
// spaces to that width, so mask and result have the same length in every case.
struct LineCase {
  const char* name;
  std::string mask;
  std::string text;
  // Has to contain a key that ends the editing, or EditLine would be left by ScriptExhausted
  // instead of returning.
  std::vector<KeyWord> keys;
  std::string result;
  int lastKey;
  // One beep for each character that finds no room: "abc" typed into two columns gives 1.
  int beeps;
};

// Goes byte by byte, so the text must be CP437 already; a UTF-8 umlaut would become two keys. The
// cast keeps codes from 128 up positive where char is signed.
std::vector<KeyWord> Typed(const std::string& cp437) {
  std::vector<KeyWord> out;
  for (char c : cp437) out.push_back(wChar(static_cast<unsigned char>(c)));
  return out;
}

// Lets a case mix typed text with single keys, since {wEnter} in the list becomes a vector of one
// key.
std::vector<KeyWord> Join(std::initializer_list<std::vector<KeyWord>> parts) {
  std::vector<KeyWord> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The first key decides what happens to the given text. A character clears it, so NaCl over H2SO4
// leaves "NaCl  "; an editing key such as Home, Right or Ins keeps it, so Home and then Na give
// "NaSO4 ". Afterwards characters overwrite at the cursor until Ins switches to inserting. In
// "Backspace closes the gap" two Rights put the cursor on the c, Backspace takes the b, and "acd"
// remains. Esc does not restore the old text: it ends the field like Enter and differs only in
// LastKey.
TEST(EditLine, EditingKeysEndingKeysAndPadding) {
  const LineCase cases[] = {
      {"typed and padded", "llllll", "", Join({Typed("abc"), {wEnter}}), "abc   ", 13, 0},
      {"typing first replaces the old text", "llllll", "H2SO4", Join({Typed("NaCl"), {wEnter}}), "NaCl  ", 13, 0},
      {"a cursor key first keeps it", "llllll", "H2SO4", Join({{wHome}, Typed("Na"), {wEnter}}), "NaSO4 ", 13, 0},
      {"Esc keeps what was typed", "llllll", "ab", Join({Typed("x"), {wEsc}}), "x     ", 27, 0},
      {"a function key ends", "llll", "", Join({Typed("q"), {wF(2)}}), "q   ", 60, 0},
      {"Tab ends", "llll", "", {wTab}, "    ", 9, 0},
      {"Up ends, H is typed", "llll", "", Join({Typed("H"), {wUp}}), "H   ", 72, 0},
      {"Down ends", "llll", "ab", {wDown}, "ab  ", 80, 0},
      {"control character ends", "llll", "", {MakeKeyWord(0x2E, 3)}, "    ", 3, 0},
      {"insert pushes right", "llllll", "abc", Join({{wIns}, Typed("X"), {wEnter}}), "Xabc  ", 13, 0},
      {"insert toggles back", "llllll", "abc", Join({{wIns, wIns}, Typed("X"), {wEnter}}), "Xbc   ", 13, 0},
      {"insert into a full field beeps", "lll", "abc", Join({{wIns}, Typed("X"), {wEnter}}), "abc", 13, 1},
      {"typing past the end beeps", "ll", "", Join({Typed("abc"), {wEnter}}), "ab", 13, 1},
      {"Backspace after End", "llllll", "abcd", {wEnd, wBackspace, wEnter}, "abc   ", 13, 0},
      {"Backspace at the start", "llll", "abcd", {wBackspace, wEnter}, "abcd", 13, 0},
      {"Backspace closes the gap", "llllll", "abcd", {wRight, wRight, wBackspace, wEnter}, "acd   ", 13, 0},
      {"Del at the cursor", "llllll", "abcd", {wHome, wDel, wEnter}, "bcd   ", 13, 0},
      {"Right, Right, overwrite", "llll", "abcd", Join({{wRight, wRight}, Typed("X"), {wEnter}}), "abXd", 13, 0},
      {"Left stops at the start", "llll", "abcd", Join({{wLeft, wLeft}, Typed("X"), {wEnter}}), "Xbcd", 13, 0},
      {"End goes behind the text", "llllll", "ab", Join({{wEnd}, Typed("c"), {wEnter}}), "abc   ", 13, 0},
      {"Home after End", "llll", "ab", Join({{wEnd, wHome}, Typed("Z"), {wEnter}}), "Zb  ", 13, 0},
      {"text longer than the mask is cut", "lll", "abcdef", {wEnter}, "abc", 13, 0},
      {"capitals", "LLLL", "", Join({Typed("mmol"), {wEnter}}), "MMOL", 13, 0},
      {"capitals of umlauts", "LLLL", "", Join({Typed(Cp437("äöüß")), {wEnter}}), Cp437("ÄÖÜß"), 13, 0},
      {"capitals keep digits", "LLLL", "", Join({Typed("k9g;"), {wEnter}}), "K9G;", 13, 0},
      {"a given text is turned to capitals", "LLLL", "g", {wEnter}, "G   ", 13, 0},
      {"an empty mask takes nothing", "", "x", Join({Typed("a"), {wEnter}}), "", 13, 1},
      {"l takes any character", "llllll", "", Join({Typed(Cp437("aÄ#ß[")), {wEnter}}), Cp437("aÄ#ß[ "), 13, 0},
  };
  for (const auto& c : cases) {
    // A new screen for each case, so that beeps, LastKey and unread keys of one case cannot reach
    // the next.
    Screen s;
    s.backend.Keys(c.keys);
    std::string out = EditLine(s.ui, 5, 13, c.mask, c.text, 0x71);
    EXPECT_EQ(out, c.result) << c.name;
    EXPECT_EQ(s.ui.LastKey(), c.lastKey) << c.name;
    EXPECT_EQ(s.ui.BeepCount(), c.beeps) << c.name;
    // The row must show just what was returned, capitals and padding included.
    EXPECT_EQ(RowText(s.ui, 5, 13, static_cast<int>(c.mask.size())), c.result) << c.name;
  }
}

TEST(EditLine, ShowsTextAndCursorWhileEditingAndHidesTheCursorAtTheEnd) {
  Screen s;
  s.ui.FillRect(5, 1, 1, 80, '.', 0x07);
  s.backend.Type("ab");
  // The script has no ending key, so the exception leaves EditLine in the middle of its work, and
  // the checks below see the screen as the user does while typing.
  EXPECT_THROW(EditLine(s.ui, 5, 13, std::string(6, 'l'), "xyz", 0x71), ScriptExhausted);
  // Starts one column before the field and ends one behind it: the six columns 13 to 18 are
  // cleared of "xyz" and the dots on both sides stay.
  EXPECT_EQ(RowText(s.ui, 5, 12, 8), ".ab    .");
  for (int c = 13; c < 19; ++c) EXPECT_EQ(s.ui.CellAt(5, c).attr, 0x71);
  EXPECT_EQ(s.ui.CellAt(5, 19).attr, 0x07);
  EXPECT_TRUE(s.ui.CursorVisible());
  EXPECT_EQ(s.ui.CursorRow(), 5);
  // Column 13 plus the two characters typed.
  EXPECT_EQ(s.ui.CursorCol(), 15);

  Screen t;
  t.backend.Key(wEnter);
  EditLine(t.ui, 5, 13, "ll", "", 0x71);
  EXPECT_FALSE(t.ui.CursorVisible());
}

// Column 16 is the fourth place of a field that starts at 13, so X replaces the d. The click
// counts as an editing key, since the X does not clear the old text. The second click falls into
// the caller's zone, whose F1 ends the field just as the key itself would.
TEST(EditLine, ClickInTheFieldMovesTheCursorAndACallersZoneEndsIt) {
  Screen s;
  s.ui.AddMouseZone(25, 1, 1, 10, 0, F1);
  s.backend.Click(5, 16).Type("X").Click(25, 3);
  std::string out = EditLine(s.ui, 5, 13, std::string(6, 'l'), "abcdef", 0x71);
  EXPECT_EQ(out, "abcXef");
  EXPECT_EQ(s.ui.LastKey(), F1);
  // The field's own zone is gone, the caller's stays.
  EXPECT_EQ(s.ui.MouseZoneCount(), 1);
}

// Column 14 is the second place, so Y replaces the b. Holding the button for a second neither ends
// the field nor puts other keys into it.
TEST(EditLine, AHeldClickInTheFieldPlacesTheCursorOnce) {
  Screen s;
  s.backend.Press(5, 14).Wait(1.0).Release(5, 14).Type("Y").Key(wEnter);
  EXPECT_EQ(EditLine(s.ui, 5, 13, std::string(6, 'l'), "abcdef", 0x71), "aYcdef");
  EXPECT_EQ(s.ui.LastKey(), 13);
}

TEST(EditLine, TakesEveryKeyOfALongBurst) {
  // More keys than the keyboard queue holds arrive at once (a paste).
  Screen s;
  const std::string text = "[Cu(NH3)4]SO4 + 2 NaOH -> Cu(OH)2";
  s.backend.Type(text).Key(wEnter);
  // The text has 33 characters, so 27 spaces follow; a key lost on the way would shorten the text
  // and show here.
  EXPECT_EQ(EditLine(s.ui, 5, 13, std::string(60, 'l'), "", 0x71), text + std::string(60 - text.size(), ' '));
}

struct DefaultCase {
  const char* name;
  std::string text;
  std::vector<KeyWord> keys;
  std::string result;
  int lastKey;
  int beeps;
};

// The length of the default text is the width of the field: of the ten letters typed over STOFFKIT
// eight fit and two beep. F2, Tab, Up and Down, which end EditLine, neither end this field nor
// beep. As in EditLine, an editing key first keeps the text, so Right and then X give SXOFFKIT.
TEST(EditDefaultText, FirstCharacterReplacesTheDefaultAndOnlyEnterOrEscEnd) {
  const DefaultCase cases[] = {
      {"default kept", "STOFFKIT", {wEnter}, "STOFFKIT", 13, 0},
      {"replaced by a shorter name", "STOFFKIT", Join({Typed("CHEMIE"), {wEnter}}), "CHEMIE  ", 13, 0},
      {"one-character field", "A", Join({Typed("d"), {wEnter}}), "d", 13, 0},
      {"longer names cannot be typed", "STOFFKIT", Join({Typed("ABCDEFGHIJ"), {wEnter}}), "ABCDEFGH", 13, 2},
      {"Esc ends", "C", Join({Typed("e"), {wEsc}}), "e", 27, 0},
      {"other keys are ignored", "A", Join({{wF(2), wTab, wUp, wDown}, Typed("c"), {wEsc}}), "c", 27, 0},
      {"an editing key first edits in place", "STOFFKIT", Join({{wRight}, Typed("X"), {wEnter}}), "SXOFFKIT", 13, 0},
      {"End and Backspace", "STOFFKIT", {wEnd, wBackspace, wEnter}, "STOFFKI ", 13, 0},
      {"Del first keeps the rest", "STOFFKIT", {wDel, wEnter}, "TOFFKIT ", 13, 0},
  };
  for (const auto& c : cases) {
    Screen s;
    s.backend.Keys(c.keys);
    std::string out = EditDefaultText(s.ui, 7, 67, c.text);
    EXPECT_EQ(out, c.result) << c.name;
    EXPECT_EQ(s.ui.LastKey(), c.lastKey) << c.name;
    EXPECT_EQ(s.ui.BeepCount(), c.beeps) << c.name;
  }
}

// Unlike EditLine, this field is given no colour. The two cells get different ones, so the test
// shows that the typed b takes over 0x1E and that the cell behind the one-column field is left
// alone.
TEST(EditDefaultText, KeepsTheScreenColours) {
  Screen s;
  s.ui.FillRect(3, 63, 1, 1, ' ', 0x1E);
  s.ui.FillRect(3, 64, 1, 1, ' ', 0x30);
  s.backend.Type("b").Key(wEnter);
  EXPECT_EQ(EditDefaultText(s.ui, 3, 63, "A"), "b");
  EXPECT_EQ(s.ui.CellAt(3, 63), (Cell{'b', 0x1E}));
  EXPECT_EQ(s.ui.CellAt(3, 64), (Cell{' ', 0x30}));
  EXPECT_FALSE(s.ui.CursorVisible());
}

}  // namespace
}  // namespace stk::textui
