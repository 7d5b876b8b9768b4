// The help compiler: what it writes and what it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "help/help_format.h"
#include "tools/helpc/help_compiler.h"

namespace stk::help {
namespace {

std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s += static_cast<char>(v);
  return s;
}

TEST(HelpCompiler, WritesHeaderIndexAndTopics) {
  auto out = CompileHelp({{"a.txt",
                           "%% comment\n"
                           "@width 40\n"
                           "=== Inhalt | Der Inhalt\n"
                           "x~y~\tz\n"
                           "[[Größe]] [[mehr|größe]]\n"
                           "\n"
                           "\n"},
                          {"b.txt", "=== Größe\r\nEnde   \r\n"}});
  const std::string& b = out.bytes;
  ASSERT_GE(b.size(), kHeaderSize);
  EXPECT_EQ(b.substr(0, 47), kHelpSignature);
  EXPECT_EQ(static_cast<unsigned char>(b[47]), 40);
  EXPECT_EQ(b.substr(48, 2), Bytes({1, 0}));  // two entries
  // Entry 0: INHALT, entry 1: GRÖSSE in capitals (ö -> Ö = 99h).
  std::size_t p = 50;
  EXPECT_EQ(b.substr(p, 7), Bytes({6}) + "INHALT");
  p += 7;
  std::uint32_t off0 = static_cast<unsigned char>(b[p]) | static_cast<unsigned char>(b[p + 1]) << 8;
  p += 4;
  EXPECT_EQ(static_cast<unsigned char>(b[p]), 2);  // trailing empty lines dropped
  p += 1;
  EXPECT_EQ(b.substr(p, 6), Bytes({5, 'G', 'R', 0x99, 0xE1, 'E'}));  // ß has no capital
  // The first topic: title, then "x~y~<tab>z" and the two links to entry 1.
  ASSERT_LT(off0, b.size());
  std::string topic = b.substr(off0);
  EXPECT_EQ(topic.substr(0, 11), Bytes({10}) + "Der Inhalt");
  EXPECT_EQ(topic.substr(11, 7), Bytes({6, 'x', 0x7E, 'y', 0x7E, 0x09, 'z'}));
  std::string link1 = Bytes({0, 5, 'G', 'r', 0x94, 0xE1, 'e', 1, 0});
  std::string link2 = Bytes({0, 4, 'm', 'e', 'h', 'r', 1, 0});
  EXPECT_EQ(topic.substr(18, 1 + link1.size() + 1 + link2.size()),
            Bytes({static_cast<int>(link1.size() + 1 + link2.size())}) + link1 + " " + link2);
  // The second topic is titled with its name as written; trailing blanks go.
  EXPECT_NE(b.find(Bytes({5, 'G', 'r', 0x94, 0xE1, 'e', 4}) + "Ende"), std::string::npos);
  EXPECT_TRUE(out.warnings.empty());
  EXPECT_EQ(out.topicCount, 2);
}

TEST(HelpCompiler, WarnsAboutLinesWiderThanTheWindow) {
  // 38 characters and one link of 1 character (3 cells) = 41 cells > 40.
  auto out = CompileHelp({{"w.txt", "@width 40\n=== A\n" + std::string(38, 'x') + "[[A]]\n"}});
  ASSERT_EQ(out.warnings.size(), 1u);
  EXPECT_NE(out.warnings[0].find("w.txt:3"), std::string::npos);
}

struct Refusal {
  const char* what;
  std::string source;
  int line;
  const char* message;  // part of the message
};

TEST(HelpCompiler, RefusesWithFileAndLine) {
  std::string longLine(64 + 21, 'x');
  std::string manyLines = "=== A\n";
  for (int i = 0; i < 250; ++i) manyLines += "z\n";
  // 12 links of one character each on 14 rows = 168 links on one page.
  std::string links;
  for (int i = 0; i < 12; ++i) links += "[[A]]";
  std::string manyLinks = "=== A\n";
  for (int i = 0; i < 14; ++i) manyLinks += links + "\n";
  const Refusal cases[] = {
      {"unknown link", "=== A\ntext [[Nirgends]]\n", 2, "unbekanntes Thema"},
      {"duplicate name", "=== Stoff\n=== stoff\n", 2, "gibt es schon"},
      {"duplicate with umlaut", "=== Größe\nx\n=== GRÖSSE\n=== größe\n", 4, "gibt es schon"},
      {"line too long", "=== A\nok\n" + longLine + "\n", 3, "Bytes"},
      {"too many lines", manyLines, 251, "249"},
      {"too many links on a page", manyLinks, 15, "166"},
      {"unclosed link", "=== A\n[[A\n", 2, "]]"},
      {"character outside CP437", "=== A\n1 m³\n", 2, "Codepage 437"},
      {"text before the first topic", "Hallo\n=== A\n", 1, "vor dem ersten Thema"},
      {"bad width", "@width 90\n=== A\n", 1, "@width"},
      {"no topic", "%% nothing\n", 0, "kein Thema"},
      {"search name of a topic", "=== A\n=== B\n@also a\n", 3, "gibt es schon"},
      {"search name twice", "=== A\n=== B\n@also C\n=== D\n@also c\n", 5, "gibt es schon"},
      {"topic named like a search name", "=== A\n=== B\n@also C\n=== C\n", 4, "gibt es schon"},
      {"search name of the index topic", "=== Index\n@also Register\n", 2, "Indexthema"},
      {"empty search name", "=== A\n=== B\n@also C;\n", 3, "leerer Suchname"},
  };
  for (const auto& c : cases) {
    try {
      CompileHelp({{"src.txt", c.source}});
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const HelpCompileError& e) {
      EXPECT_EQ(e.file(), "src.txt") << c.what;
      EXPECT_EQ(e.line(), c.line) << c.what << ": " << e.what();
      EXPECT_NE(e.message().find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// Search names follow all topics in the index and point at their topic's
// text; a link to one leads to the topic itself.
TEST(HelpCompiler, SearchNamesShareTheTopicsText) {
  auto out = CompileHelp({{"s.txt",
                           "=== Index\n[[CO|Kohlenmonoxid]]\n"
                           "=== Kohlenstoffmonooxid | Kohlenstoffmonooxid (CO)\n"
                           "@also Kohlenmonoxid; Kohlenoxid\n"
                           "giftig\n"}});
  const std::string& b = out.bytes;
  EXPECT_EQ(out.topicCount, 2);
  EXPECT_EQ(b.substr(48, 2), Bytes({3, 0}));  // four entries
  auto entry = [&](std::size_t at, const std::string& key) {
    EXPECT_EQ(b.substr(at, 1 + key.size()), Bytes({static_cast<int>(key.size())}) + key);
    return b.substr(at + 1 + key.size(), 5);  // offset and line count
  };
  std::size_t p = 50 + 6 + 5;
  std::string topic = entry(p, "KOHLENSTOFFMONOOXID");
  p += 6 + 19;
  EXPECT_EQ(entry(p, "KOHLENMONOXID"), topic);
  p += 6 + 13;
  EXPECT_EQ(entry(p, "KOHLENOXID"), topic);
  EXPECT_EQ(static_cast<unsigned char>(topic[4]), 1);  // the @also line is no text line
  // The index topic's link names entry 1, the topic, not the search name.
  EXPECT_NE(b.find(Bytes({0, 2, 'C', 'O', 1, 0})), std::string::npos);
}

TEST(HelpCompiler, LinksSpreadOverMoreThanOnePageAreFine) {
  // 11 links on each of 40 rows: 154 on any page.
  std::string links;
  for (int i = 0; i < 11; ++i) links += "[[A]]";
  std::string src = "=== A\n";
  for (int i = 0; i < 40; ++i) src += links + "\n";
  EXPECT_NO_THROW(CompileHelp({{"s.txt", src}}));
}

TEST(HelpCompiler, ReadsTheTxtFilesOfAFolderInByteOrder) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("helpc_order_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto put = [&](const char* name, const char* text) { std::ofstream(dir / name) << text; };
  put("b.txt", "=== Zwei\n");
  put("a.txt", "=== Eins\n");
  put("Z.txt", "=== Index\n[[Eins]] [[Zwei]]\n");
  put("notes.md", "=== Fremd\n");
  auto sources = ReadHelpSources(dir.string());
  ASSERT_EQ(sources.size(), 3u);
  EXPECT_TRUE(sources[0].name.ends_with("Z.txt"));  // "Z" < "a" in byte order
  auto out = CompileHelp(sources);
  EXPECT_EQ(out.bytes.substr(50, 6), std::string("\x05INDEX"));
  fs::remove_all(dir);
}

// Every shipped help folder compiles without a warning.
TEST(HelpCompiler, ShippedSourcesCompileCleanly) {
  namespace fs = std::filesystem;
  int folders = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(STK_SOURCE_DIR) / "data" / "help")) {
    if (!entry.is_directory()) continue;
    ++folders;
    auto out = CompileHelp(ReadHelpSources(entry.path().string()));
    for (const auto& w : out.warnings) ADD_FAILURE() << w;
  }
  EXPECT_GE(folders, 2);
}

}  // namespace
}  // namespace stk::help
