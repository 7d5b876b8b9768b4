// Damaged help files: the viewer never crashes or hangs; it returns at once or
// shows what is valid.
#include <gtest/gtest.h>

#include <random>

#include "help/help_file.h"
#include "help/help_format.h"
#include "help/topic_layout.h"
#include "tests/help/help_test_support.h"

namespace stk::help {
namespace {

using namespace stk::help::testing;
namespace key = textui::key;

std::string Small() {
  return Compile(
      "=== Inhalt\n[[Teil]] [[Zweiter|Teil]]\n"
      "=== Teil | Der Teil\nZeile eins\nZeile zwei\nZeile drei [[Inhalt]]\nZeile vier\n");
}

// Keys that touch every part of the viewer, ending with Esc.
void Exercise(textui::HeadlessBackend& b) {
  b.Keys({key::wRight, key::wEnter, key::wDown, key::wEnter, key::wTab, key::wF(1), key::wPgDn,
          key::wChar('+'), key::wEnd, key::wEnter, key::wSpace, key::wChar('t'), key::wEnter,
          key::wChar('x'), key::wEnter, key::wEsc});
}

void PutLe(std::string& b, std::size_t at, std::uint32_t v, int n) {
  for (int i = 0; i < n && at + i < b.size(); ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

TEST(HelpRobustness, MissingFileOrWrongSignatureReturnsAtOnce) {
  ViewerRun missing;
  missing.ui.WriteAt(10, 10, "bleibt", 0x07);
  missing.backend.Key(key::wEnter);  // would be taken by a viewer that opened
  missing.temp.Write("OTHER.BCT", Small());
  EXPECT_FALSE(test::RunToOutcome([&] {
                 ShowHelp(missing.ui, missing.look, missing.temp.dir(), "NIRGENDS.BCT", "Teil", 1);
               }).scriptUsedUp)
      << "the viewer waited for keys";
  EXPECT_EQ(missing.Chars(10, 10, 6), "bleibt");
  EXPECT_EQ(missing.ui.MouseZoneCount(), 0);
  EXPECT_FALSE(missing.backend.ScriptDone());

  for (std::size_t pos : {std::size_t{0}, std::size_t{20}, std::size_t{44}, std::size_t{46}}) {
    std::string bytes = Small();
    bytes[pos] ^= 0x20;
    ViewerRun run;
    run.backend.Key(key::wEnter);
    run.Open(bytes, "Teil");
    EXPECT_TRUE(run.returned) << pos;
    EXPECT_FALSE(run.backend.ScriptDone()) << pos;
    EXPECT_EQ(run.Chars(25, 1, 10), std::string(10, ' ')) << pos;  // not even the legend
  }
}

TEST(HelpRobustness, FindsTheFileAsDosWould) {
  ViewerRun run;
  run.temp.Write("pse_help.bct", Small());
  test::RunToOutcome([&] { ShowHelp(run.ui, run.look, run.temp.dir(), "PSE_HELP.BCT", "Teil", 1); });
  EXPECT_EQ(run.Title(), "Der Teil");
}

TEST(HelpRobustness, EveryCutOfAFileIsSafe) {
  const std::string full = Small();
  for (std::size_t n = 0; n <= full.size(); ++n) {
    ViewerRun run;
    Exercise(run.backend);
    run.Open(full.substr(0, n), "Teil");
    ASSERT_TRUE(run.returned) << "cut at " << n;
    EXPECT_EQ(run.ui.WindowCount(), 0) << n;
    EXPECT_EQ(run.ui.MouseZoneCount(), 0) << n;
  }
}

TEST(HelpRobustness, ACutTopicShowsItsValidLines) {
  std::string full = Small();
  std::size_t end = full.find("Zeile drei");
  ASSERT_NE(end, std::string::npos);
  ViewerRun run;
  run.Open(full.substr(0, end + 4), "Teil");  // the third line is cut short
  EXPECT_EQ(run.Title(), "Der Teil");
  EXPECT_EQ(run.Line(0), "Zeile eins");
  EXPECT_EQ(run.Line(1), "Zeile zwei");
  EXPECT_EQ(run.Line(2), "");
}

TEST(HelpRobustness, NumbersPointingOutsideTheFile) {
  const std::string full = Small();
  // Index: entry 0 "INHALT" at 50: 1 + 6 name + 4 offset + 1 lines; entry 1 "TEIL" at 62.
  const std::size_t off0 = 50 + 1 + 6, lines0 = off0 + 4, off1 = 62 + 1 + 4, lines1 = off1 + 4;
  ASSERT_EQ(full.substr(63, 4), "TEIL");
  std::uint32_t topic0 = static_cast<unsigned char>(full[off0]) | static_cast<unsigned char>(full[off0 + 1]) << 8;
  std::size_t linkTarget = full.find(std::string("\x04Teil", 5), topic0) + 5;  // the first link's target
  struct Case {
    const char* what;
    std::size_t at;
    std::uint32_t value;
    int bytes;
  } cases[] = {
      {"entry count far beyond the index", 48, 0xFFFF, 2},
      {"topic offset past the end", off1, 0xFFFFFFFF, 4},
      {"topic offset at the last byte", off1, static_cast<std::uint32_t>(full.size() - 1), 4},
      {"topic offset inside the header", off1, 3, 4},
      {"more lines than there are", lines1, 255, 1},
      {"index topic with 249 lines", lines0, 249, 1},
      {"link to an entry that does not exist", linkTarget, 0xFFFF, 2},
      {"link to entry 2 of 2", linkTarget, 2, 2},
      {"title longer than the file", topic0, 255, 1},
      {"width 0", 47, 0, 1},
      {"width 255", 47, 255, 1},
      {"name length past the index", 50, 200, 1},
  };
  for (const auto& c : cases) {
    std::string bytes = full;
    PutLe(bytes, c.at, c.value, c.bytes);
    ViewerRun run;
    Exercise(run.backend);
    run.Open(bytes, "Inhalt");
    EXPECT_TRUE(run.returned) << c.what;
    EXPECT_EQ(run.ui.WindowCount(), 0) << c.what;
  }
}

TEST(HelpRobustness, ALinkIntoNowhereIsNotFollowed) {
  std::string bytes = Small();
  std::uint32_t topic0 = static_cast<unsigned char>(bytes[57]) | static_cast<unsigned char>(bytes[58]) << 8;
  std::size_t target = bytes.find(std::string("\x04Teil", 5), topic0) + 5;
  PutLe(bytes, target, 7, 2);
  ViewerRun run;
  run.backend.Key(key::wEnter);
  run.Open(bytes, "Inhalt");
  EXPECT_EQ(run.Title(), "Inhalt");
  EXPECT_EQ(run.ui.BeepCount(), 1);
}

TEST(HelpRobustness, RandomDamageNeverBreaksTheReader) {
  const std::string full = Small();
  std::mt19937 rng(1234);
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = full;
    int changes = 1 + static_cast<int>(rng() % 6);
    for (int i = 0; i < changes; ++i) {
      std::size_t at = kHelpSignature.size() + rng() % (bytes.size() - kHelpSignature.size());
      bytes[at] = static_cast<char>(rng() & 0xFF);
    }
    if (rng() % 4 == 0) bytes.resize(kHelpSignature.size() + rng() % (bytes.size() - kHelpSignature.size()));
    auto file = HelpFile::Parse(bytes);
    if (!file) continue;
    for (int e = 0; e < file->EntryCount(); ++e) {
      auto topic = file->LoadTopic(e);
      ASSERT_LE(topic.lines.size(), static_cast<std::size_t>(kMaxTopicLines));
      for (const auto& line : topic.lines) {
        auto laid = LayoutLine(line, file->width());
        ASSERT_EQ(laid.cells.size(), static_cast<std::size_t>(file->width()));
      }
    }
    if (round % 30 == 0) {  // and now and then the whole viewer
      ViewerRun run;
      Exercise(run.backend);
      run.Open(bytes, "Teil");
      ASSERT_TRUE(run.returned) << round;
    }
  }
}

}  // namespace
}  // namespace stk::help
