#include <gtest/gtest.h>

#include "app/app.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "tests/support/program_fixture.h"
#include "textui/keys.h"

namespace stk::test {
namespace {

using namespace textui;

void ExpectIronCard(ProgramRun& run) {
  EXPECT_NE(run.RowUtf8(4).find("KURZINFORMATION"), std::string::npos);
  EXPECT_EQ(run.Text(3, 24, 3), "[\xF0]");
  std::string line = run.table().elements.shortInfoLines[26];
  for (int i = 1; i <= 10; ++i) {
    std::string value = ExtractField(line, i);
    EXPECT_EQ(run.Text(5 + i, 41, static_cast<int>(value.size())), value) << i;
    EXPECT_EQ(run.Attr(5 + i, 41), run.app().settings.cardValueColour) << i;
    EXPECT_EQ(run.Text(5 + i, 24, 16), run.table().elements.elementLabels[i]) << i;
  }
  EXPECT_EQ(TrimRight(run.Text(6, 41, 15)), "Eisen");
}

TEST(ElementCard, OpensForIronByKeysAndByAClick) {
  ProgramRun keys;
  // 1 -> 3 -> 11 -> 19 -> 37... : go Down to 19 (K), then Right seven times to 26
  keys.input().Keys({key::wDown, key::wDown, key::wDown});
  for (int i = 0; i < 7; ++i) keys.input().Key(key::wRight);
  keys.input().Key(key::wEnter);
  keys.Run();
  ExpectIronCard(keys);

  ProgramRun click;
  click.Run();
  int row = CellRowOf(click.table().elements, 26), col = CellColumnOf(click.table().elements, 26) + 1;
  ProgramRun clicked;
  clicked.input().Click(row, col);
  clicked.Run();
  ExpectIronCard(clicked);
}

TEST(ElementCard, CloseBoxActsAsEsc) {
  ProgramRun before;
  before.Run();
  ProgramRun run;
  run.input().Key(key::wEnter).Wait(1).Click(3, 25);
  run.Run();
  EXPECT_EQ(run.ScreenUtf8(), before.ScreenUtf8());
}

TEST(ElementCard, StatusLineAndItsZones) {
  ProgramRun run;
  run.input().Key(key::wEnter);
  run.Run();
  EXPECT_EQ(run.RowUtf8(25), " F1-Hilfe │ F2-Lexikon │ F3-Setup │" + std::string(34, ' ') + "│ Esc-Exit" +
                                 std::string(1, ' '));
  EXPECT_EQ(run.ui().MouseZoneCount(), 5);
}

}  // namespace
}  // namespace stk::test

namespace stk::test {
namespace {

TEST(ElementCard, F2OpensTheLexiconAtTheElementsName) {
  ProgramRun run;
  // iron: Down three times to potassium, then Right seven times
  run.input().Keys({key::wDown, key::wDown, key::wDown});
  for (int i = 0; i < 7; ++i) run.input().Key(key::wRight);
  run.input().Key(key::wEnter).Key(key::wF(2));
  run.Run();
  bool titled = false;
  for (int r = 3; r <= 5; ++r) titled = titled || run.RowUtf8(r).find("Eisen") != std::string::npos;
  EXPECT_TRUE(titled) << run.ScreenUtf8();
  EXPECT_NE(run.RowUtf8(25).find("ESC-Beenden"), std::string::npos);
}

// The card of oganesson: the mass number in brackets and "-" for every
// value not measured.
TEST(ElementCard, OganessonShowsOnlyWhatIsKnown) {
  ProgramRun run;
  run.input().Key(key::wEnd).Key(key::wEnter);
  run.Run();
  const char* const values[] = {"Oganesson", "Og", "118", "[294]", "-", "-", "-", "-", "-", "-"};
  for (int i = 0; i < 10; ++i) {
    std::string shown = run.Text(6 + i, 41, 15);
    EXPECT_EQ(shown.substr(0, shown.find_last_not_of(' ') + 1), values[i]) << "row " << 6 + i;
  }
}

// A click on each cell of 109-118 opens its card, and F2 there its article.
TEST(ElementCard, EachNewElementIsReachedByAClickAndHasItsArticle) {
  const char* const names[] = {"Meitnerium", "Darmstadtium", "Roentgenium", "Copernicium", "Nihonium",
                               "Flerovium",  "Moscovium",    "Livermorium", "Tenness",     "Oganesson"};
  for (int n = 109; n <= 118; ++n) {
    SCOPED_TRACE(n);
    ProgramRun run;
    run.input().Click(17, 40 + 4 * (n - 109)).Key(key::wF(2));
    run.Run();
    std::string title = std::string(names[n - 109]) + " (";
    bool titled = false;
    for (int r = 3; r <= 5; ++r) titled = titled || run.RowUtf8(r).find(title) != std::string::npos;
    EXPECT_TRUE(titled) << run.ScreenUtf8();
    EXPECT_NE(run.ScreenUtf8().find("Ordnungszahl " + std::to_string(n)), std::string::npos);
  }
}

TEST(ElementCard, ASaveThatCannotBeWrittenEndsWithTheGenericReport) {
  ProgramRun run;
  run.host().currentDirectory = run.workDir().path() + "no-such-directory/";
  run.input().Key(key::wEnter).Key(key::wF(3)).Key(key::wDown).Key(key::wDown).Type("7");
  run.input().Key(key::wF(6)).Key(key::wEnter);
  auto out = run.Run();
  ASSERT_TRUE(out.ended);
  EXPECT_EQ(ReportLines(run, 3), (std::vector<std::string>{"Es ist Fehler Nr.  101 aufgetreten!", "",
                                                          "- Programmende -"}));
}

}  // namespace
}  // namespace stk::test
