#include "companion/companion_frame.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/cp437.h"
#include "tests/support/run_outcome.h"
#include "tests/support/temp_dir.h"
#include "textui/headless.h"
#include "textui/keys.h"

namespace stk::companion {
namespace {

using namespace textui;

class CompanionFrameTest : public ::testing::Test {
 protected:
  HeadlessBackend input;
  Ui ui{input};
  FrameColours colours{0x1E, 0x1C};

  std::string Row(int row, int n) const { return Utf8FromCp437(ui.ReadChars(row, 1, n)); }
  std::uint8_t Attr(int row, int col) const { return ui.CellAt(row, col).attr; }
};

TEST_F(CompanionFrameTest, TitleRowNamesTheProgramHighlighted) {
  DrawTitleRow(ui, "STKT_SET.OVL", Cp437("Outfit ändern"), colours);
  EXPECT_EQ(Row(1, 30), " STKT_SET.OVL │ Outfit ändern ");
  EXPECT_EQ(Attr(1, 1), 0x1E);
  EXPECT_EQ(Attr(1, 2), 0x1C);
  EXPECT_EQ(Attr(1, 13), 0x1C);
  EXPECT_EQ(Attr(1, 14), 0x1E);
  EXPECT_EQ(Attr(1, 80), 0x1E);
}

TEST_F(CompanionFrameTest, KeyRowFieldsAreClickableAndGoWithTheRow) {
  {
    KeyRow row(ui, {{"^F1^-Hilfe", 0, key::F1}, {"^Esc^-Ende", key::Esc, 1}}, colours);
    EXPECT_EQ(Row(25, 24), " F1-Hilfe │ Esc-Ende    ");
    EXPECT_EQ(Attr(25, 2), 0x1C);
    EXPECT_EQ(Attr(25, 4), 0x1E);
    EXPECT_EQ(ui.MouseZoneCount(), 2);
    // Each field, from its leading blank to the blank before the bar.
    // Waits between the clicks: each a new click, not a held button.
    input.Click(25, 1).Wait(1).Click(25, 10).Wait(1).Click(25, 12).Wait(1).Click(25, 21);
    std::vector<int> got;
    for (int i = 0; i < 4; ++i) {
      while (!ui.PollInput(2)) {
      }
      ui.WaitKey();
      got.push_back(ui.LastKey());
    }
    EXPECT_EQ(got, (std::vector<int>{key::F1, key::F1, key::Esc, key::Esc}));
  }
  EXPECT_EQ(ui.MouseZoneCount(), 0);
}

TEST_F(CompanionFrameTest, SaveQuestionAnswers) {
  struct Case {
    KeyWord key;
    bool save;
  } cases[] = {{key::wEnter, true}, {key::wChar('J'), true}, {key::wChar('j'), true},
               {key::wChar('N'), false}, {key::wChar('n'), false}, {key::wEsc, false}};
  for (const auto& c : cases) {
    ui.FillRect(1, 1, 25, 80, '.', 0x07);
    auto before = ui.SaveRect(1, 1, 25, 80);
    input.Key(key::wChar('x')).Key(c.key);  // other keys are ignored
    EXPECT_EQ(AskSaveChanges(ui, colours), c.save) << c.key;
    EXPECT_TRUE(input.ScriptDone());
    EXPECT_EQ(ui.SaveRect(1, 1, 25, 80), before) << "the screen comes back";
    EXPECT_EQ(ui.MouseZoneCount(), 0);
  }
}

TEST_F(CompanionFrameTest, SaveQuestionShowsItsTextAndTakesClicksOnJAndN) {
  input.Click(12, 49);
  EXPECT_TRUE(AskSaveChanges(ui, colours));
  EXPECT_TRUE(input.EverShowed(Cp437("Änderungen sichern (J/N)?")));
  input.Wait(1).Click(12, 51);
  EXPECT_FALSE(AskSaveChanges(ui, colours));
}

test::Outcome HandBackFrom(const test::TempDir& dir) {
  HeadlessBackend input;
  Ui ui(input);
  dos::Host host;
  host.programDirectory = dir.path();
  host.currentDirectory = "/nonexistent-stk-work/";  // never where STOFFKIT is looked for
  return test::RunToOutcome([&] { HandBackToStoffkit(ui, host); });
}

TEST(HandBack, StartsStoffkitBesideItUnderItsExactName) {
  test::TempDir dir;
  dir.Write("STOFFKIT", "#!/bin/sh\n");
  std::filesystem::permissions(dir.path() + "STOFFKIT", std::filesystem::perms::owner_all);
  const test::Outcome out = HandBackFrom(dir);
  ASSERT_TRUE(out.ended) << "returned";
  EXPECT_EQ(out.exit.handOverPath, dir.path() + "STOFFKIT");
  EXPECT_EQ(out.exit.status, 0);
  EXPECT_TRUE(out.exit.message.empty());
}

TEST(HandBack, WithoutStoffkitEndsWithAMessage) {
  test::TempDir dir;
  dir.Write("stoffkit", "#!/bin/sh\n");  // another name, in DOS terms the same
  std::filesystem::permissions(dir.path() + "stoffkit", std::filesystem::perms::owner_all);
  const test::Outcome out = HandBackFrom(dir);
  ASSERT_TRUE(out.ended) << "returned";
  EXPECT_TRUE(out.exit.handOverPath.empty());
  EXPECT_EQ(out.exit.status, 1);
  EXPECT_NE(out.exit.message.find("STOFFKIT wurde im Programmverzeichnis"), std::string::npos);
}

TEST(HandBack, AStoffkitOthersMayChangeIsNamedNotRun) {
  test::TempDir dir;
  dir.Write("STOFFKIT", "#!/bin/sh\n");
  std::filesystem::permissions(dir.path() + "STOFFKIT", std::filesystem::perms::all);
  const test::Outcome out = HandBackFrom(dir);
  ASSERT_TRUE(out.ended) << "returned";
  EXPECT_TRUE(out.exit.handOverPath.empty());
  EXPECT_EQ(out.exit.status, 1);
  EXPECT_EQ(out.exit.message, dir.path() + "STOFFKIT wird nicht gestartet:\nAndere Benutzer dürfen die Datei ändern.\n");
}

}  // namespace
}  // namespace stk::companion
