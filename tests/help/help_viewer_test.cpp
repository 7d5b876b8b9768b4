// The help viewer on the headless screen: lookup, drawing, keys, mouse, looks.
#include <gtest/gtest.h>

#include "core/cp437.h"
#include "help/help_schemes.h"
#include "tests/help/help_test_support.h"

namespace stk::help {
namespace {

using namespace stk::help::testing;
namespace key = textui::key;

// Entries: 0 Inhalt, 1 Anfang, 2 STOFFLISTEN, 3 STOFFLISTE, 4 Tabs, 5 Lang, 6 Leer, 7 Übersicht,
// 8 Hilfe.
std::string Sample() {
  std::string lang = "=== Lang | Langer Text\n";
  for (int i = 1; i <= 30; ++i) lang += "Zeile " + std::to_string(i) + "\n";
  return Compile(
      "=== Inhalt | Inhaltsverzeichnis\n"
      "[[Anfang]] [[Stoffliste]]\n"
      "=== Anfang | Erster Eintrag\n"
      "Hier beginnt es.\n"
      "=== Stofflisten | Mehrere Listen\n"
      "Listen.\n"
      "=== Stoffliste | Die Stoffliste\n"
      "Text ~hell~ normal\n"
      "[[Eins|Anfang]] [[Zwei|Tabs]] [[Drei|Lang]]\n"
      "[[Vier|Inhalt]]\n"
      "=== Tabs | Tabulatoren\n"
      "a\tb\n"
      "[[L|Tabs]]\tc\n" +
      lang +
      "=== Leer | Ohne Verweise\n"
      "Nur Text.\n"
      "=== Übersicht\n"
      "Alles.\n"
      "=== Hilfe | Hilfeseite\n"
      "Text.\n");
}

TEST(HelpViewer, LooksTopicsUpByNameInCapitals) {
  struct Case {
    const char* topic;
    const char* title;
  } cases[] = {
      {"Stoffliste", "Die Stoffliste"},     // STOFFLISTE, not the longer STOFFLISTEN before it
      {"STOFFLISTE   ", "Die Stoffliste"},  // trailing blanks removed
      {"stofflisten", "Mehrere Listen"},
      {"\x81" "bersicht", "\x9A" "bersicht"},  // ü -> Ü
      {"Stofflist", "Erster Eintrag"},         // not in the index: entry 1
      {"", "Erster Eintrag"},
      {"Inhalt", "Inhaltsverzeichnis"},  // the index topic by name
  };
  for (const auto& c : cases) {
    ViewerRun run;
    run.Open(Sample(), c.topic);
    EXPECT_FALSE(run.returned);
    EXPECT_EQ(run.Title(), c.title) << c.topic;
  }
}

TEST(HelpViewer, FindeSearchesByTheBeginningOfTheName) {
  ViewerRun run;
  run.backend.Type("stofflist").Key(key::wEnter);
  run.Open(Sample(), "Leer");
  EXPECT_EQ(run.Title(), "Mehrere Listen");  // the first name beginning with STOFFLIST
  // The search prompt is gone again: the bottom frame is back.
  EXPECT_EQ(run.ui.CellAt(kBottomRow, 20).ch, 0xCD);
}

// Typed letters are told from cursor keys by the whole keystroke: "H" (the
// code of Up) and "P" start a search, and so does an umlaut.
TEST(HelpViewer, EveryTypedCharacterStartsFinde) {
  struct Case {
    std::string typed;
    const char* title;
  } cases[] = {
      {"\x81", "\x9A" "bersicht"},  // ü
      {"Ta", "Tabulatoren"},
      {"La", "Langer Text"},   // "L" is not a key of the viewer either
      {"H", "Hilfeseite"},
      {"Q", "Ohne Verweise"},  // no name begins with Q: the page stays
  };
  for (const auto& c : cases) {
    ViewerRun run;
    run.backend.Type(c.typed).Key(key::wEnter);
    run.Open(Sample(), "Leer");
    EXPECT_EQ(run.Title(), c.title) << c.typed;
  }
}

TEST(HelpViewer, SucheNeedsTheFullNameAndShowsMoment) {
  struct Recorder : textui::HeadlessBackend {
    bool sawMoment = false;
    void Present(const textui::Frame& f) override {
      HeadlessBackend::Present(f);
      std::string row(80, ' ');
      for (int c = 0; c < 80; ++c) row[c] = static_cast<char>(f.page[(kBottomRow - 1) * 160 + c * 2]);
      if (row.find("moment..") != std::string::npos) sawMoment = true;
    }
  };
  Recorder backend;
  textui::Ui ui(backend);
  TempDir temp;
  temp.Write("TEST.BCT", Sample());
  backend.Key(key::wSpace).Type("tabs").Key(key::wEnter);  // found
  backend.Key(key::wSpace).Type("Tab").Key(key::wEnter);   // only a beginning: not found
  test::RunToOutcome([&] { ShowHelp(ui, HelpLookFor(1), temp.dir(), "TEST.BCT", "Leer", 1); });
  EXPECT_TRUE(backend.sawMoment);
  EXPECT_EQ(ui.ReadChars(kTitleRow, 8, 66).find("Tabulatoren") != std::string::npos, true);
}

TEST(HelpViewer, SearchesNeverFindTheIndexTopicAndLeaveThePage) {
  const std::vector<std::vector<textui::KeyWord>> scripts = {
      {key::wSpace, key::wChar('i'), key::wChar('n'), key::wChar('h'), key::wChar('a'), key::wChar('l'),
       key::wChar('t'), key::wEnter},                              // Suche: entry 0's name
      {key::wChar('I'), key::wEnter},                              // Finde: only entry 0 begins with I
      {key::wChar('x'), key::wChar('y'), key::wEnter},             // nothing at all
      {key::wChar('T'), key::wChar('a'), key::wEsc},               // cancelled
  };
  for (const auto& keys : scripts) {
    ViewerRun run;
    run.backend.Key(key::wPgDn).Keys(keys);
    run.Open(Sample(), "Lang");
    EXPECT_EQ(run.Title(), "Langer Text");
    EXPECT_EQ(run.Line(0), "Zeile 15");  // still scrolled where it was
  }
}

// A search that finds nothing says so on the bottom row for a moment, then
// the frame is back and the page is where it was; one that finds says nothing.
TEST(HelpViewer, ASearchThatFindsNothingSaysSo) {
  const std::string message = "Kein Stichwort gefunden!";
  struct Case {
    std::vector<textui::KeyWord> keys;
    bool found;
  } cases[] = {
      {{key::wSpace, key::wChar('x'), key::wChar('y'), key::wEnter}, false},  // Suche
      {{key::wChar('Q'), key::wChar('q'), key::wEnter}, false},               // Finde
      {{key::wChar('I'), key::wEnter}, false},                                // only the index topic fits
      {{key::wChar('T'), key::wChar('a'), key::wEsc}, false},                 // cancelled: no message either
      {{key::wChar('T'), key::wChar('a'), key::wEnter}, true},
  };
  for (const auto& c : cases) {
    ViewerRun run;
    run.backend.Key(key::wPgDn).Keys(c.keys);
    run.Open(Sample(), "Lang");
    const bool cancelled = c.keys.back() == key::wEsc;
    EXPECT_EQ(run.backend.EverShowed(message), !c.found && !cancelled) << c.keys.size();
    EXPECT_EQ(run.ui.ReadChars(kBottomRow, 20, 30).find("Kein"), std::string::npos);
    EXPECT_EQ(run.ui.CellAt(kBottomRow, 20).ch, 0xCD);
    if (!c.found) EXPECT_EQ(run.Line(0), "Zeile 15");
    else EXPECT_EQ(run.Title(), "Tabulatoren");
  }
}

// When the index topic is the first name that fits, the search has found
// the index topic and so nothing: later names that also fit are not looked at.
TEST(HelpViewer, ASearchThatMeetsTheIndexTopicFirstFindsNothing) {
  const std::string bytes = Compile(
      "=== Inhalt | Inhaltsverzeichnis\n"
      "Alles.\n"
      "=== Anfang | Erster Eintrag\n"
      "Hier.\n"
      "=== Inhaltsstoffe | Stoffe darin\n"
      "Stoffe.\n");
  ViewerRun finde;
  finde.backend.Type("inh").Key(key::wEnter);
  finde.Open(bytes, "Anfang");
  EXPECT_EQ(finde.Title(), "Erster Eintrag");
  ViewerRun later;  // a beginning that only a later name has is found
  later.backend.Type("inhalts").Key(key::wEnter);
  later.Open(bytes, "Anfang");
  EXPECT_EQ(later.Title(), "Stoffe darin");
}

TEST(HelpViewer, DrawsHighlightTabsAndLinks) {
  ViewerRun run;
  run.Open(Sample(), "Stoffliste");
  const auto& o = run.look.outfit;
  std::uint8_t highlight = o.colours[0], normal = o.colours[1], link = o.colours[2], selected = o.colours[3];
  // "Text ~hell~ normal": each "~" is a blank cell in the colour it switches to.
  EXPECT_EQ(run.Line(0), "Text  hell  normal");
  EXPECT_EQ(run.Attr(kTextTop, kTextCol + 4), normal);
  EXPECT_EQ(run.Attr(kTextTop, kTextCol + 5), highlight);  // the first "~"
  for (int c = 6; c < 10; ++c) EXPECT_EQ(run.Attr(kTextTop, kTextCol + c), highlight);
  EXPECT_EQ(run.Attr(kTextTop, kTextCol + 10), normal);  // the second "~"
  EXPECT_EQ(run.Attr(kTextTop, kTextCol + 12), normal);
  // Links: a blank, the text in the link colour, a blank; link 1 is selected.
  EXPECT_EQ(run.Line(1), " Eins   Zwei   Drei");
  EXPECT_EQ(run.Attr(kTextTop + 1, kTextCol), normal);
  EXPECT_EQ(run.Attr(kTextTop + 1, kTextCol + 1), selected);
  EXPECT_EQ(run.Attr(kTextTop + 1, kTextCol + 5), normal);
  EXPECT_EQ(run.Attr(kTextTop + 1, kTextCol + 8), link);
  // The rest of a line and the empty rows are blanks in the normal colour.
  EXPECT_EQ(run.Attr(kTextTop + 1, kTextCol + 63), normal);
  EXPECT_EQ(run.Line(5), "");
  EXPECT_EQ(run.Attr(kTextTop + 5, kTextCol + 20), normal);

  ViewerRun tabs;
  tabs.Open(Sample(), "Tabs");
  EXPECT_EQ(tabs.Line(0), "a       b");
  // The link's two blank cells do not count: "L" is column 1, the tab goes to 8.
  EXPECT_EQ(tabs.Line(1), " L        c");
}

// The selected link is the one drawn in the selected-link colour.
int SelectedLinkCol(const ViewerRun& run, int row) {
  std::uint8_t selected = HelpScheme(1).colours[3];
  for (int c = kTextCol; c < kTextCol + 64; ++c)
    if (run.Attr(row, c) == selected) return c - kTextCol;
  return -1;
}

TEST(HelpViewer, LinkKeysMoveAndWrap) {
  // Links of the page: 1 Eins (row 1, col 1), 2 Zwei (col 8), 3 Drei (col 15), 4 Vier (row 2, col 1).
  struct Case {
    const char* what;
    std::vector<textui::KeyWord> keys;
    int row, col;
  } cases[] = {
      {"start", {}, 1, 1},
      {"right", {key::wRight}, 1, 8},
      {"left wraps to the last", {key::wLeft}, 2, 1},
      {"shift-tab is left", {key::wShiftTab, key::wShiftTab}, 1, 15},
      {"right wraps to the first", {key::wEnd, key::wRight}, 1, 1},
      {"down by a row of three", {key::wDown}, 2, 1},
      {"up from the first row goes to the last link", {key::wRight, key::wUp}, 2, 1},
      {"down from the last row goes to the first link", {key::wEnd, key::wDown}, 1, 1},
      {"home", {key::wRight, key::wRight, key::wHome}, 1, 1},
      {"end", {key::wEnd}, 2, 1},
  };
  for (const auto& c : cases) {
    ViewerRun run;
    run.backend.Keys(c.keys);
    run.Open(Sample(), "Stoffliste");
    EXPECT_EQ(SelectedLinkCol(run, kTextTop + c.row), c.col) << c.what;
  }
}

TEST(HelpViewer, ReturnFollowsTheSelectedLink) {
  ViewerRun run;
  run.backend.Key(key::wRight).Key(key::wEnter);
  run.Open(Sample(), "Stoffliste");
  EXPECT_EQ(run.Title(), "Tabulatoren");
  EXPECT_EQ(SelectedLinkCol(run, kTextTop + 1), 1);  // link 1 of the new page
}

TEST(HelpViewer, APageWithoutLinksIgnoresReturnAndTheLinkKeys) {
  ViewerRun run;
  run.backend.Keys({key::wEnter, key::wRight, key::wLeft, key::wDown, key::wEnd, key::wEnter});
  run.Open(Sample(), "Leer");
  EXPECT_EQ(run.Title(), "Ohne Verweise");
  EXPECT_EQ(run.Line(0), "Nur Text.");
  EXPECT_EQ(SelectedLinkCol(run, kTextTop), -1);
}

TEST(HelpViewer, ScrollingStaysWithinTheText) {
  // 30 lines, 14 visible: the first line runs from 0 to 16.
  struct Case {
    std::vector<textui::KeyWord> keys;
    const char* firstRow;
  } cases[] = {
      {{}, "Zeile 1"},
      {{key::wChar('+')}, "Zeile 2"},
      {{key::wChar('-')}, "Zeile 1"},
      {{key::wPgDn}, "Zeile 15"},
      {{key::wPgDn, key::wPgDn}, "Zeile 17"},
      {{key::wPgDn, key::wPgDn, key::wChar('+')}, "Zeile 17"},
      {{key::wPgDn, key::wPgUp}, "Zeile 1"},
      {{key::wPgDn, key::wChar('-'), key::wPgUp}, "Zeile 1"},
      {{textui::MakeKeyWord(0x50, '2'), textui::MakeKeyWord(0x50, '2'), textui::MakeKeyWord(0x48, '8')},
       "Zeile 2"},  // keypad 2 and 8
  };
  for (const auto& c : cases) {
    ViewerRun run;
    run.backend.Keys(c.keys);
    run.Open(Sample(), "Lang");
    EXPECT_EQ(run.Line(0), c.firstRow);
  }
  ViewerRun shortTopic;
  shortTopic.backend.Keys({key::wChar('+'), key::wPgDn});
  shortTopic.Open(Sample(), "Tabs");
  EXPECT_EQ(shortTopic.Line(0), "a       b");
}

TEST(HelpViewer, ScrollBarMarkerFollowsTheFirstLine) {
  auto markRow = [](const ViewerRun& run) {
    for (int r = kTextTop + 1; r < kTextTop + kRows - 1; ++r)
      if (run.ui.CellAt(r, kBarCol).ch == 0xFE) return r;
    return -1;
  };
  ViewerRun top;
  top.Open(Sample(), "Lang");
  EXPECT_EQ(markRow(top), kTextTop + 1);
  ViewerRun end;
  end.backend.Keys({key::wPgDn, key::wPgDn});
  end.Open(Sample(), "Lang");
  EXPECT_EQ(markRow(end), kTextTop + kRows - 2);
  ViewerRun cannot;  // a topic that cannot scroll shows 100 %
  cannot.Open(Sample(), "Leer");
  EXPECT_EQ(markRow(cannot), kTextTop + kRows - 2);
}

TEST(HelpViewer, TabSwapsWithThePreviousTopic) {
  ViewerRun run;
  // Stoffliste, select Drei, follow it to Lang, scroll 2 lines, back, and forth again.
  run.backend.Keys({key::wRight, key::wRight, key::wEnter, key::wChar('+'), key::wChar('+'), key::wTab});
  run.Open(Sample(), "Stoffliste");
  EXPECT_EQ(run.Title(), "Die Stoffliste");
  EXPECT_EQ(SelectedLinkCol(run, kTextTop + 1), 15);  // at the link where it was left

  ViewerRun again;
  again.backend.Keys({key::wRight, key::wRight, key::wEnter, key::wChar('+'), key::wChar('+'), key::wTab,
                      key::wAltF(1)});
  again.Open(Sample(), "Stoffliste");
  EXPECT_EQ(again.Title(), "Langer Text");
  EXPECT_EQ(again.Line(0), "Zeile 3");

  ViewerRun index;  // F1 shows entry 0, and Tab goes back from there
  index.backend.Keys({key::wF(1)});
  index.Open(Sample(), "Leer");
  EXPECT_EQ(index.Title(), "Inhaltsverzeichnis");
  index.backend.Key(key::wTab);
  index.Open(Sample(), "Leer");
  EXPECT_EQ(index.Title(), "Ohne Verweise");
}

TEST(HelpViewer, MouseButtonsLinksAndScrollBar) {
  ViewerRun index;
  index.backend.Click(kButtonRow, 12);  // "Index"
  index.Open(Sample(), "Leer");
  EXPECT_EQ(index.Title(), "Inhaltsverzeichnis");

  ViewerRun swap;
  swap.backend.Key(key::wF(1)).Wait(1).Click(kButtonRow, 40);  // "Swap"
  swap.Open(Sample(), "Leer");
  EXPECT_EQ(swap.Title(), "Ohne Verweise");

  ViewerRun exitButton;
  exitButton.backend.Click(kButtonRow, 69);  // "Exit"
  exitButton.Open(Sample(), "Leer");
  EXPECT_TRUE(exitButton.returned);
  EXPECT_EQ(exitButton.ui.WindowCount(), 0);

  ViewerRun link;
  link.backend.Click(kTextTop + 1, kTextCol + 16);  // "Drei"
  link.Open(Sample(), "Stoffliste");
  EXPECT_EQ(link.Title(), "Langer Text");

  ViewerRun text;  // a click beside every link does nothing
  text.backend.Click(kTextTop, kTextCol + 2);
  text.Open(Sample(), "Stoffliste");
  EXPECT_EQ(text.Title(), "Die Stoffliste");

  ViewerRun bar;
  bar.backend.Click(kTextTop + kRows - 1, kBarCol).Wait(1).Click(kTextTop + kRows - 1, kBarCol);
  bar.Open(Sample(), "Lang");
  EXPECT_EQ(bar.Line(0), "Zeile 3");
  bar.backend.Click(kTextTop + kRows - 2, kBarCol);  // the bottom of the track: 100 %
  bar.Open(Sample(), "Lang");
  EXPECT_EQ(bar.Line(0), "Zeile 17");
  bar.backend.Click(kTextTop + kRows - 2, kBarCol).Wait(1).Click(kTextTop, kBarCol);  // up arrow
  bar.Open(Sample(), "Lang");
  EXPECT_EQ(bar.Line(0), "Zeile 16");
  bar.backend.Click(kTextTop + 1 + 5, kBarCol);  // 6th of 12 track cells: 45 % of 16 = 7
  bar.Open(Sample(), "Lang");
  EXPECT_EQ(bar.Line(0), "Zeile 8");
}

TEST(HelpViewer, DrawsTheWindowInEachScheme) {
  for (int scheme = 1; scheme <= 5; ++scheme) {
    ViewerRun run(scheme);
    run.Open(Sample(), "Stoffliste");
    auto o = HelpScheme(scheme);
    EXPECT_EQ(run.ui.CellAt(3, 7).ch, 0xC9) << scheme;  // frame style 2
    EXPECT_EQ(run.Attr(3, 7), o.windowColour) << scheme;
    EXPECT_EQ(run.ui.CellAt(5, 20).ch, 0xC4) << scheme;  // the rule
    EXPECT_EQ(run.Attr(kTitleRow, 8), o.colours[4]) << scheme;
    EXPECT_EQ(run.Attr(kTextTop, kTextCol), o.colours[1]) << scheme;
    EXPECT_EQ(run.Attr(kTextTop, kTextCol + 6), o.colours[0]) << scheme;
    EXPECT_EQ(run.Attr(kTextTop + 1, kTextCol + 1), o.colours[3]) << scheme;
    EXPECT_EQ(run.Attr(kTextTop + 1, kTextCol + 8), o.colours[2]) << scheme;
    // No shadow: the cells right of and below the window are untouched.
    EXPECT_EQ(run.Attr(10, 76), 0x07) << scheme;
    EXPECT_EQ(run.Attr(24, 40), 0x07) << scheme;
  }
  EXPECT_EQ(HelpScheme(0).windowColour, HelpScheme(1).windowColour);
  EXPECT_EQ(HelpScheme(6).windowColour, HelpScheme(1).windowColour);
  EXPECT_EQ(HelpScheme(3).colours[3], 0xF0);
}

TEST(HelpViewer, FlagOneWritesTheLegendAndEscRestoresTheScreen) {
  ViewerRun run;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      run.ui.WriteAt(r, c, std::string(1, static_cast<char>('A' + (r + c) % 26)), static_cast<std::uint8_t>(r + c));
  run.ui.WriteStatusLine(25, " ^F1^-Hilfe", 0x30, 0x3E);  // the program's status colours
  run.ui.AddMouseZone(25, 1, 1, 10, 0, key::F1);
  auto before = run.ui.SaveRect(1, 1, 25, 80);
  run.Open(Sample(), "Stoffliste");
  EXPECT_FALSE(run.returned);
  std::string legend = run.Chars(25, 1, 80);
  EXPECT_EQ(legend.substr(0, 10), " F1-Index ");
  EXPECT_NE(legend.find(Cp437("-Wählen   <┘-Weiter   TAB-Zurück   LEER-Suche   ESC-Beenden")), std::string::npos);
  EXPECT_EQ(run.Attr(25, 2), 0x3E);  // "F1" in the status highlight colour
  EXPECT_EQ(run.Attr(25, 4), 0x30);

}

TEST(HelpViewer, EscRestoresTheScreenAndTheZones) {
  ViewerRun run;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      run.ui.WriteAt(r, c, std::string(1, static_cast<char>('A' + (r + c) % 26)), static_cast<std::uint8_t>(r + c));
  run.ui.AddMouseZone(25, 1, 1, 10, 0, key::F1);
  auto before = run.ui.SaveRect(1, 1, 25, 80);
  run.backend.Keys({key::wRight, key::wEnter, key::wSpace, key::wChar('x'), key::wEnter, key::wEsc});
  run.Open(Sample(), "Stoffliste");
  EXPECT_TRUE(run.returned);
  EXPECT_EQ(run.ui.SaveRect(1, 1, 25, 80), before);
  EXPECT_EQ(run.ui.MouseZoneCount(), 1);
  EXPECT_EQ(run.ui.WindowCount(), 0);
  EXPECT_FALSE(run.ui.CursorVisible());

  ViewerRun noLegend;  // flag 0 leaves row 25 alone
  noLegend.ui.WriteAt(25, 1, "unten", 0x07);
  noLegend.Open(Sample(), "Stoffliste", 0);
  EXPECT_EQ(noLegend.Chars(25, 1, 5), "unten");
}

}  // namespace
}  // namespace stk::help
