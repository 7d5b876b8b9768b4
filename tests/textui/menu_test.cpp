#include "textui/menu.h"

#include "tests/textui/ui_fixture.h"

namespace stk::textui {
namespace {

using namespace key;

const std::string kMainTitle = " /Hauptmenue/ ";
const std::string kMainItems = Cp437(
    "<P >Periodensystem (PSE)<R >SicherheitsRatschläge<L >Lexikon benutzen<C >Chemisches Rechnen"
    "<E >Einheiten umrechnen<a >PSE ausdrucken<O >Outfit ändern (Setup)<I >Inventarisieren<- >"
    "<S >Shell to DOS<D >Denk-Pause<b >Programm beenden");
const std::string kStateItems = Cp437(
    "<G >Gasförmige Elemente<ü >Flüssige Elemente<F >Feste Elemente<L >Löschen Anzeige"
    "<E >Menueende       ESC");
const std::string kPrintItems = "<M >Mit Element-Symbolen<O >Ohne Element-Symbole";

// Distinct colours so that every part of a menu can be told apart.
constexpr std::uint8_t kWindow = 0x30, kTitle = 0x3E, kItem = 0x71, kHot = 0x74, kBar = 0x1F,
                       kOff = 0x78;

class Menus : public UiTest {
 protected:
  void SetUp() override { SetStyle(1, 0); }
  void SetStyle(int frame, int shadow) {
    auto p = GetMenuPalette(ui);
    p[7] = static_cast<std::uint8_t>(frame);
    p[8] = kWindow;
    p[9] = static_cast<std::uint8_t>(shadow);
    p[10] = kTitle;
    p[11] = kItem;
    p[12] = kHot;
    p[13] = kBar;
    p[14] = kOff;
    SetMenuPalette(ui, p);
  }
  // Opens the main menu at (5, 25) with these keys; the choice it returns with.
  int Choose(const std::vector<KeyWord>& keys, const std::string& items = kMainItems) {
    input.Keys(keys);
    OpenMenu(ui, 5, 25, kMainTitle, items);
    return MenuChoice(ui);
  }
};

TEST(MenuItems, ParseEntriesSeparatorsAndNotSelectable) {
  auto e = ParseMenuItems("<A >Alpha<- ><b*>Beta   <C >");
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].hotKey, 'A');
  EXPECT_EQ(e[0].text, "Alpha");
  EXPECT_TRUE(e[0].selectable);
  EXPECT_TRUE(e[1].separator);
  EXPECT_FALSE(e[1].selectable);
  EXPECT_EQ(e[2].text, "Beta   ");
  EXPECT_FALSE(e[2].selectable);
  EXPECT_FALSE(e[2].separator);
  EXPECT_EQ(e[3].text, "");
  EXPECT_EQ(ParseMenuItems(kMainItems).size(), 12u);
}

TEST_F(Menus, KeysMoveWrapSkipSeparatorsAndChoose) {
  struct Case {
    std::vector<KeyWord> keys;
    int choice;
  } cases[] = {
      {{wEnter}, 1},
      {{wDown, wEnter}, 2},
      {{wUp, wEnter}, 12},                  // up from the first goes to the last
      {{wPgDn, wEnter}, 12},
      {{wPgDn, wDown, wEnter}, 1},          // down from the last to the first
      {{wPgDn, wPgUp, wEnter}, 1},
      {{wDown, wDown, wDown, wDown, wDown, wDown, wDown, wDown, wEnter}, 10},  // 8 -> 10
      {{wPgDn, wUp, wUp, wUp, wEnter}, 8},  // 10 -> 8
      {{wSpace, wChar('+'), wEnter}, 3},
      {{wChar('-'), wEnter}, 12},
      {{wChar('-'), wChar('-'), wChar('-'), wChar('-'), wEnter}, 8},
      {{MakeKeyWord(0x48, 0xE0), wEnter}, 12},  // the grey Up key
      {{wF(1), wLeft, wRight, wHome, wEnd, wTab, wChar('x'), wChar('1'), MakeKeyWord(0, 0), wEnter}, 1},
  };
  for (const auto& c : cases) {
    HeadlessBackend fresh;
    Ui u(fresh);
    fresh.Keys(c.keys);
    OpenMenu(u, 5, 25, kMainTitle, kMainItems);
    EXPECT_EQ(MenuChoice(u), c.choice) << "case with " << c.keys.size() << " keys";
    EXPECT_EQ(u.LastKey(), 13);
    EXPECT_TRUE(fresh.ScriptDone());
  }
}

TEST_F(Menus, HotKeysChooseTheFirstItemThenTheOtherCase) {
  struct Case {
    const std::string& items;
    unsigned char ch;
    int choice;
  } cases[] = {
      {kMainItems, 'C', 4}, {kMainItems, 'c', 4}, {kMainItems, 'a', 6}, {kMainItems, 'A', 6},
      {kMainItems, 'b', 12}, {kMainItems, 'B', 12}, {kMainItems, 'P', 1},  // not Down
      {kMainItems, 'I', 8},                                                 // not PgUp
      {kMainItems, 'O', 7}, {kMainItems, 's', 10}, {kMainItems, 'd', 11},
      {kStateItems, 0x81, 2}, {kStateItems, 0x9A, 2},                       // ü and Ü
      {kStateItems, 'l', 4}, {kPrintItems, 'o', 2},
      {"<x >eins<X >zwei", 'X', 2},  // the exact case first
      {"<x >eins<X >zwei", 'x', 1},
  };
  for (const auto& c : cases) {
    HeadlessBackend fresh;
    Ui u(fresh);
    fresh.Key(wChar(c.ch));
    OpenMenu(u, 5, 25, kMainTitle, c.items);
    EXPECT_EQ(MenuChoice(u), c.choice) << "key " << int(c.ch);
    CloseMenu(u);
  }
}

TEST_F(Menus, LettersThatAreNoHotKeyAreIgnored) {
  // "H" has the KeyCode of Up but is a letter: it neither moves nor chooses.
  EXPECT_EQ(Choose({wChar('H'), wChar('h'), wChar('z'), wChar(0x84), wEnter}), 1);
}

TEST_F(Menus, EscLeavesWithTheMenuStillDrawn) {
  Pattern();
  ScreenRectCopy before = ui.SaveRect(1, 1, 25, 80);
  EXPECT_EQ(Choose({wDown, wDown, wEsc}), 3);
  EXPECT_EQ(ui.LastKey(), 27);
  EXPECT_EQ(Chars(8, 27, 16), "Lexikon benutzen");
  EXPECT_EQ(Attr(8, 27), kBar);
  EXPECT_EQ(ui.WindowCount(), 1);
  CloseMenu(ui);
  EXPECT_EQ(ui.WindowCount(), 0);
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before);
  EXPECT_EQ(MenuChoice(ui), 0);
}

TEST_F(Menus, DrawsFrameTitleItemsHotKeysSeparatorAndBar) {
  Choose({wEsc});
  // 12 entries and "Outfit ändern (Setup)" of 21 characters: 14 rows by 25
  // columns at (5, 25).
  const TextWindow* w = ui.TopWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ((std::vector<int>{w->top, w->left, w->height, w->width, w->colour, w->frameStyle, w->shadow}),
            (std::vector<int>{5, 25, 14, 25, kWindow, 1, 0}));
  EXPECT_EQ(Ch(5, 25), 0xDA);
  EXPECT_EQ(Ch(18, 49), 0xD9);
  EXPECT_EQ(Chars(5, 30, 14), kMainTitle);  // 25 + 12 - 7
  EXPECT_EQ(Attr(5, 30), kTitle);
  EXPECT_EQ(Attr(5, 29), kWindow);
  // Item 1 under the bar, the whole row inside the frame.
  EXPECT_EQ(Chars(6, 26, 23), " Periodensystem (PSE)  ");
  for (int c = 26; c <= 48; ++c) EXPECT_EQ(Attr(6, c), kBar) << c;
  EXPECT_EQ(Attr(6, 25), kWindow);
  EXPECT_EQ(Attr(6, 49), kWindow);
  // Item 2: the first "R" (not the "r" before it) in the hot-key colour.
  EXPECT_EQ(Chars(7, 26, 23), Cp437(" SicherheitsRatschläge "));
  EXPECT_EQ(Attr(7, 26), kItem);
  EXPECT_EQ(Attr(7, 32), kItem);  // the lower-case r
  EXPECT_EQ(Attr(7, 38), kHot);
  EXPECT_EQ(Attr(7, 39), kItem);
  EXPECT_EQ(Attr(7, 48), kItem);
  // Item 6: "a" of "ausdrucken"; item 12: "b" of "beenden".
  EXPECT_EQ(Attr(11, 31), kHot);
  EXPECT_EQ(Ch(11, 31), 'a');
  EXPECT_EQ(Attr(17, 36), kHot);
  EXPECT_EQ(Ch(17, 36), 'b');
  // The separator runs across the frame columns in the window colour.
  EXPECT_EQ(Chars(14, 25, 25), std::string(25, static_cast<char>(0xC4)));
  for (int c = 25; c <= 49; ++c) EXPECT_EQ(Attr(14, c), kWindow) << c;
}

TEST_F(Menus, HotKeyHighlightFindsTheUmlautAndTheFirstOccurrence) {
  input.Key(wEsc);
  OpenMenu(ui, 2, 17, " Aggregatzustand ", kStateItems);
  EXPECT_EQ(Ch(4, 21), 0x81);  // "Flüssige": the ü in column 17 + 2 + 2
  EXPECT_EQ(Attr(4, 21), kHot);
  // "Menueende       ESC": the first capital E is that of "ESC".
  EXPECT_EQ(Chars(7, 19, 19), "Menueende       ESC");
  EXPECT_EQ(Attr(7, 19), kItem);
  EXPECT_EQ(Attr(7, 35), kHot);
}

TEST_F(Menus, NotSelectableEntriesAreShownApartAndSkipped) {
  const std::string items = "<A >Alpha<B*>Beta<C >Gamma";
  EXPECT_EQ(Choose({wChar('B'), wDown, wEnter}, items), 3);
  EXPECT_EQ(Chars(7, 26, 6), " Beta ");
  EXPECT_EQ(Attr(7, 27), kOff);
  CloseMenu(ui);
  // A list that starts with a separator opens on the first item after it.
  EXPECT_EQ(Choose({wEnter}, "<- ><D >Delta"), 2);
}

TEST_F(Menus, EachMenuRemembersItsCurrentItem) {
  EXPECT_EQ(Choose({wDown, wDown, wDown, wEnter}), 4);
  CloseMenu(ui);
  input.Key(wEsc);
  OpenMenu(ui, 12, 20, " PSE drucken ", kPrintItems);  // another menu starts on item 1
  EXPECT_EQ(MenuChoice(ui), 1);
  CloseMenu(ui);
  input.Key(wEsc);
  OpenMenu(ui, 5, 25, kMainTitle, kMainItems);
  EXPECT_EQ(MenuChoice(ui), 4);
  EXPECT_EQ(Attr(9, 27), kBar);  // the bar on "Chemisches Rechnen"
  EXPECT_EQ(Attr(6, 27), kHot);  // item 1 back in its colours
  EXPECT_EQ(Attr(6, 28), kItem);
  CloseMenu(ui);
  // Left with Esc counts too.
  EXPECT_EQ(Choose({wDown, wEsc}), 5);
  CloseMenu(ui);
  EXPECT_EQ(Choose({wEnter}), 5);
}

TEST_F(Menus, NestedMenusCloseInnermostFirst) {
  Pattern();
  ScreenRectCopy before = ui.SaveRect(1, 1, 25, 80);
  EXPECT_EQ(Choose({wChar('a')}), 6);
  ScreenRectCopy withMain = ui.SaveRect(1, 1, 25, 80);
  input.Key(wEsc);
  OpenMenu(ui, 12, 20, " PSE drucken ", kPrintItems);
  EXPECT_EQ(ui.WindowCount(), 2);
  CloseMenu(ui);
  EXPECT_EQ(MenuChoice(ui), 6);
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), withMain);
  CloseMenu(ui);
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before);
  CloseMenu(ui);  // none open: nothing happens
  EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before);
}

TEST_F(Menus, PlacementAndTheFittingRule) {
  // The main menu is 25 columns wide (longest text 21).
  struct Case {
    int col, shadow, left;
  } cases[] = {
      {25, 0, 25}, {56, 0, 56},  // ends in column 80: fits
      {57, 0, 55}, {70, 0, 55}, {57, 1, 55},
      {54, 2, 54},               // the right shadow reaches column 80
      {55, 2, 53}, {70, 2, 53},
  };
  for (const auto& c : cases) {
    HeadlessBackend fresh;
    Ui u(fresh);
    auto p = GetMenuPalette(u);
    p[9] = static_cast<std::uint8_t>(c.shadow);
    p[7] = 2;
    SetMenuPalette(u, p);
    fresh.Key(wEsc);
    OpenMenu(u, 3, c.col, kMainTitle, kMainItems);
    const TextWindow* w = u.TopWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->left, c.left) << "column " << c.col << " shadow " << c.shadow;
    EXPECT_EQ(w->top, 3);
    EXPECT_EQ(w->shadow, c.shadow);
    EXPECT_EQ(w->frameStyle, 2);
    EXPECT_EQ(u.CellAt(3, c.left).ch, 0xC9);
  }
  // The print menu: 2 entries, 4 rows; "Mit Element-Symbolen" 20 characters.
  input.Key(wEsc);
  OpenMenu(ui, 12, 20, " PSE drucken ", kPrintItems);
  EXPECT_EQ(ui.TopWindow()->height, 4);
  EXPECT_EQ(ui.TopWindow()->width, 24);
}

TEST_F(Menus, AClickOnAnItemChoosesIt) {
  ui.AddMouseZone(1, 1, 25, 80, 'x', 0);  // a screen's zones below the menu
  ui.AddMouseZone(9, 30, 1, 5, 'y', 0);
  input.Click(14, 30)          // the separator
      .Wait(0.5).Click(9, 25)  // the frame
      .Wait(0.5).Click(2, 2)   // outside the menu
      .Wait(0.5).Click(9, 40); // "Chemisches Rechnen"
  OpenMenu(ui, 5, 25, kMainTitle, kMainItems);
  EXPECT_EQ(MenuChoice(ui), 4);
  EXPECT_EQ(ui.LastKey(), 13);
  EXPECT_FALSE(ui.MouseLeftDown());  // the click is over
  EXPECT_EQ(ui.MouseZoneCount(), 2);
  EXPECT_EQ(ui.zones()[1].ascii, 'y');
  EXPECT_TRUE(input.ScriptDone());
  CloseMenu(ui);
  // Leaving with Esc removes the menu's zones as well.
  input.Key(wEsc);
  OpenMenu(ui, 5, 25, kMainTitle, kMainItems);
  EXPECT_EQ(ui.MouseZoneCount(), 2);
}

TEST_F(Menus, MenusHideTheTextCursor) {
  ui.ShowCursor(3, 3);
  Choose({wEnter});
  EXPECT_FALSE(ui.CursorVisible());
}

TEST_F(Menus, ThePaletteComesBackAsSet) {
  std::array<std::uint8_t, 15> p{};
  for (int i = 0; i < 15; ++i) p[i] = static_cast<std::uint8_t>(i * 3 + 1);
  SetMenuPalette(ui, p);
  EXPECT_EQ(GetMenuPalette(ui), p);
}

// The program ended with a menu open (its terminal gone in the wait): the
// screen going away paints nothing over the end message.
TEST(MenuAtTheEnd, AMenuStillOpenWhenTheScreenGoesDrawsNothingMore) {
  HeadlessBackend backend;
  int presents = 0;
  {
    Ui ui(backend);
    backend.Key(wEsc);
    OpenMenu(ui, 5, 25, kMainTitle, kMainItems);
    ui.Sleep(1.0);
    presents = backend.presents();
  }
  EXPECT_EQ(backend.presents(), presents);
}

}  // namespace
}  // namespace stk::textui
