// The form editor: moving between fields, the keys that end it, the texts it
// hands back, and clicks on fields.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "tests/textui/ui_fixture.h"
#include "textui/form_editor.h"
#include "textui/headless.h"

namespace stk::textui {
namespace {

using namespace key;

// Three fields of five positions on rows 6, 7, 8 from column 41.
std::vector<FormField> ThreeFields() {
  return {{6, 41, "lllll", "one  "}, {7, 41, "lllll", "two  "}, {8, 41, "lllll", "three"}};
}

TEST(EditForm, MovesBetweenFieldsWithWrapAndEndsOnlyOnEscOrAnEndKey) {
  const KeyWord F6 = wF(6);
  struct Case {
    const char* name;
    int start;
    std::vector<KeyWord> keys;
    int ended;  // current field at the end
    int lastKey;
  } cases[] = {
      {"Up from the first wraps to the last", 1, {wUp, wEsc}, 3, 27},
      {"Down from the last wraps to the first", 3, {wDown, wEsc}, 1, 27},
      {"Down moves on", 1, {wDown, wEsc}, 2, 27},
      {"Up moves back", 3, {wUp, wEsc}, 2, 27},
      {"Enter after the last goes to the first", 3, {wEnter, wEsc}, 1, 27},
      {"Enter never ends", 1, {wEnter, wEnter, wEnter, wEnter, wEnter, wEsc}, 3, 27},
      {"PgUp goes to the first", 2, {wPgUp, wEsc}, 1, 27},
      {"PgDn goes to the last", 1, {wPgDn, wEsc}, 3, 27},
      {"Tab and Shift-Tab", 1, {wTab, wTab, wShiftTab, wEsc}, 2, 27},
      {"F6 as end key", 1, {wDown, F6}, 2, 64},
      {"other keys stay in the field", 2, {wF(2), wF(10), MakeKeyWord(0x2E, 3), wEsc}, 2, 27},
      {"the start field is clamped", 9, {wEsc}, 3, 27},
  };
  for (const auto& c : cases) {
    Screen s;
    s.backend.Keys(c.keys);
    auto fields = ThreeFields();
    int current = c.start;
    EditForm(s.ui, fields, current, 0x1F, {{F6}, ""});
    EXPECT_EQ(current, c.ended) << c.name;
    EXPECT_EQ(s.ui.LastKey(), c.lastKey) << c.name;
  }
}

TEST(EditForm, WithoutEndKeysF6AndLettersWithTheirCodesDoNotEnd) {
  Screen s;
  // "@" has the code of F6 and "H" that of Up: both are typed characters.
  s.backend.Key(wF(6)).Type("@H").Key(wEsc);
  auto fields = ThreeFields();
  int current = 1;
  EditForm(s.ui, fields, current, 0x1F);
  EXPECT_EQ(current, 1);
  EXPECT_EQ(fields[0].text, "@He  ");
}

TEST(EditForm, TextsComeBackAsLongAsTheirMasks) {
  Screen s;
  s.backend.Type("abcdefgh").Key(wDown).Key(wDel).Key(wDel).Key(wDown).Type(Cp437("äß#")).Key(wEsc);
  std::vector<FormField> fields = {
      {6, 41, "llll", "x"}, {7, 41, "lll", "too long"}, {8, 41, "llllll", "f3"}};
  int current = 1;
  EditForm(s.ui, fields, current, 0x1F);
  EXPECT_EQ(fields[0].text, "abcd");
  EXPECT_EQ(fields[1].text, "o  ");
  EXPECT_EQ(fields[2].text, Cp437("äß#   "));
  EXPECT_EQ(s.ui.BeepCount(), 4);  // the four letters past the end of field 1
}

TEST(EditForm, RefusedCharactersBeepInsteadOfBeingTyped) {
  Screen s;
  s.backend.Type("a#b").Key(wEsc);
  auto fields = ThreeFields();
  int current = 1;
  EditForm(s.ui, fields, current, 0x1F, {{}, "#"});
  EXPECT_EQ(fields[0].text, "abe  ");
  EXPECT_EQ(s.ui.BeepCount(), 1);
}

TEST(EditForm, DrawsEveryFieldInTheAttributeAndEditsInPlace) {
  Screen s;
  s.backend.Key(wDown).Type("T");
  auto fields = ThreeFields();
  int current = 1;
  EXPECT_THROW(EditForm(s.ui, fields, current, 0x1F), ScriptExhausted);
  EXPECT_EQ(s.ui.ReadChars(6, 41, 5), "one  ");
  EXPECT_EQ(s.ui.ReadChars(7, 41, 5), "Two  ");
  EXPECT_EQ(s.ui.ReadChars(8, 41, 5), "three");
  for (int r = 6; r <= 8; ++r)
    for (int c = 41; c <= 45; ++c) EXPECT_EQ(s.ui.CellAt(r, c).attr, 0x1F) << r << "," << c;
  EXPECT_EQ(s.ui.CellAt(6, 46).attr, 0x07);
  EXPECT_TRUE(s.ui.CursorVisible());
  EXPECT_EQ(s.ui.CursorRow(), 7);
  EXPECT_EQ(s.ui.CursorCol(), 42);
}

TEST(EditForm, AClickOnAFieldMovesThereAndTheZonesGoAway) {
  Screen s;
  s.ui.AddMouseZone(25, 1, 1, 10, 27, 0);  // a caller's zone: Esc
  s.backend.Type("A").Click(8, 43).Type("Z").Wait(0.5).Click(6, 45).Type("!").Click(25, 2);
  auto fields = ThreeFields();
  int current = 1;
  EditForm(s.ui, fields, current, 0x1F);
  EXPECT_EQ(current, 1);
  EXPECT_EQ(s.ui.LastKey(), 27);
  EXPECT_EQ(fields[0].text, "Ane !");
  EXPECT_EQ(fields[2].text, "thZee");
  EXPECT_EQ(s.ui.MouseZoneCount(), 1);
  EXPECT_FALSE(s.ui.CursorVisible());
}

TEST(EditForm, InsertModeStaysOnAcrossFields) {
  Screen s;
  s.backend.Key(wIns).Type("x").Key(wDown).Type("y").Key(wEsc);
  auto fields = ThreeFields();
  int current = 1;
  EditForm(s.ui, fields, current, 0x1F);
  EXPECT_EQ(fields[0].text, "xone ");
  EXPECT_EQ(fields[1].text, "ytwo ");
}

TEST(EditForm, ReplaceTypingClearsOnTheFirstCharacterOnly) {
  const KeyWord ctrlY = MakeKeyWord(0x15, 25);
  struct Case {
    const char* name;
    std::vector<KeyWord> keys;
    const char* first;
    const char* second;
  } cases[] = {
      {"typing replaces", {wChar('x'), wChar('y')}, "xy   ", "two  "},
      {"each field anew", {wChar('x'), wEnter, wChar('z')}, "x    ", "z    "},
      {"a cursor key first keeps", {wRight, wChar('x')}, "oxe  ", "two  "},
      {"End then typing appends", {wEnd, wChar('s')}, "ones ", "two  "},
      {"Ctrl+Y clears", {ctrlY}, "     ", "two  "},
      {"Ctrl+Y then typing", {wDown, ctrlY, wChar('q')}, "one  ", "q    "},
  };
  for (const auto& c : cases) {
    Screen s;
    s.backend.Keys(c.keys).Key(wEsc);
    auto fields = ThreeFields();
    int current = 1;
    EditForm(s.ui, fields, current, 0x1F, {{}, "", FormTyping::Replace});
    EXPECT_EQ(fields[0].text, c.first) << c.name;
    EXPECT_EQ(fields[1].text, c.second) << c.name;
  }
  // Without it the form overwrites, and Ctrl+Y does nothing.
  Screen s;
  s.backend.Key(wChar('x')).Key(ctrlY).Key(wEsc);
  auto fields = ThreeFields();
  int current = 1;
  EditForm(s.ui, fields, current, 0x1F);
  EXPECT_EQ(fields[0].text, "xne  ");
}

}  // namespace
}  // namespace stk::textui
