// The default look: a record the settings reader takes as it stands, with
// table colours that stay apart from each other on the cyan table.
#include <gtest/gtest.h>

#include <set>

#include "tests/data/shipped_files.h"

namespace stk::datatest {
namespace {

TEST(SettingsFile, OneLineOf23CodesWithoutLineOrFileEnds) {
  std::string all = ReadShipped("GLOB_VAR.PSE");
  ASSERT_EQ(all.size(), 25u);
  EXPECT_EQ(all.substr(23), "\r\n");
  for (int i = 0; i < 23; ++i) {
    auto c = static_cast<unsigned char>(all[i]);
    EXPECT_TRUE(c != 13 && c != 26) << "position " << i + 1;
  }
}

TEST(SettingsFile, MenusHelpAndTableColoursAreUsable) {
  std::string s = ReadShipped("GLOB_VAR.PSE");
  ASSERT_GE(s.size(), 23u);
  auto pos = [&](int p) { return static_cast<unsigned char>(s[p - 1]); };
  EXPECT_EQ(pos(6), 2);  // frame style
  EXPECT_EQ(pos(7), 2);  // shadow on the right
  EXPECT_GE(pos(8), 1);
  EXPECT_LE(pos(8), 5);
  // Every colour readable: foreground differs from background, no blinking.
  for (int p : {1, 2, 3, 4, 5, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}) {
    EXPECT_NE(pos(p) & 0x0F, (pos(p) >> 4) & 0x07) << "position " << p;
    EXPECT_EQ(pos(p) & 0x80, 0) << "position " << p;
  }
  // Symbols, cursor, marked elements and the six views all differ.
  std::set<unsigned char> table;
  for (int p = 15; p <= 23; ++p) table.insert(pos(p));
  EXPECT_EQ(table.size(), 9u);
  // Symbols and marked elements sit on the cyan grid; the cursor stands out.
  EXPECT_EQ(pos(15) >> 4, 3);
  EXPECT_EQ(pos(17) >> 4, 3);
  EXPECT_NE(pos(16) >> 4, 3);
  // The record editor edits in white on blue: the card must differ from it.
  EXPECT_NE(pos(9), 0x1F);
  EXPECT_NE(pos(10), 0x1F);
}

}  // namespace
}  // namespace stk::datatest
