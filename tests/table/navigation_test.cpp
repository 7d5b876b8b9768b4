#include <gtest/gtest.h>

#include "table/table_screen.h"
#include "textui/keys.h"

namespace stk {
namespace {

using namespace textui;

struct Move {
  int from;
  int key;
  int shown;
  int to;
};

TEST(Navigation, EveryMovementRule) {
  const Move cases[] = {
      // wrapping and the End key: the last element is 118
      {105, key::Right, 1, 106}, {118, key::Right, 1, 1}, {1, key::Left, 1, 118}, {50, key::End, 1, 118},
      {50, key::Home, 1, 1}, {7, key::Space, 1, 8},
      // series rows hidden
      {57, key::Right, 0, 72}, {89, key::Right, 0, 104}, {72, key::Left, 0, 57}, {104, key::Left, 0, 89},
      {40, key::Down, 0, 72}, {72, key::Up, 0, 40}, {1, key::Left, 0, 118},
      // series rows shown
      {57, key::Right, 1, 58}, {71, key::Right, 1, 72}, {57, key::Down, 1, 89}, {58, key::Down, 1, 90},
      {90, key::Up, 1, 58}, {58, key::Up, 1, 72}, {65, key::Up, 1, 72}, {71, key::PgUp, 1, 72},
      // the step tables
      {1, key::Down, 1, 3}, {2, key::Down, 1, 10}, {12, key::Down, 1, 20}, {13, key::Down, 1, 31},
      {39, key::Down, 1, 57}, {40, key::Down, 1, 72}, {76, key::PgDn, 1, 108}, {77, key::Down, 1, 109},
      {108, key::Down, 1, 108}, {89, key::Down, 1, 89},
      {1, key::Up, 1, 1}, {2, key::Up, 1, 2}, {4, key::Up, 1, 4}, {9, key::Up, 1, 9}, {21, key::Up, 1, 21},
      {30, key::Up, 1, 30}, {3, key::Up, 1, 1}, {10, key::Up, 1, 2}, {31, key::Up, 1, 13},
      {72, key::Up, 1, 40}, {108, key::Up, 1, 76},
      // row 7 from group 9 on: along the row, and up and down to period 6
      // in the same group, with the series rows shown or hidden alike
      {108, key::Right, 1, 109}, {108, key::Space, 0, 109}, {109, key::Left, 1, 108}, {109, key::Left, 0, 108},
      {112, key::Right, 1, 113}, {118, key::Left, 1, 117}, {118, key::Right, 0, 1}, {104, key::Left, 0, 89},
      {77, key::Down, 0, 109}, {80, key::PgDn, 1, 112}, {86, key::Down, 1, 118}, {81, key::Down, 0, 113},
      {109, key::Up, 1, 77}, {112, key::PgUp, 0, 80}, {118, key::Up, 1, 86}, {113, key::Up, 0, 81},
      {109, key::Down, 1, 109}, {118, key::PgDn, 0, 118}, {114, key::Home, 1, 1}, {118, key::End, 0, 118},
  };
  for (const auto& m : cases)
    EXPECT_EQ(StepElement(m.from, m.key, m.shown), m.to)
        << "from " << m.from << " key " << m.key << " rows shown " << m.shown;
}

TEST(Navigation, NoVerticalMoveReachesHiddenSeries) {
  for (int e = 1; e <= kCellCount; ++e) {
    if ((e >= 58 && e <= 71) || (e >= 90 && e <= 103)) continue;
    for (int k : {key::Up, key::Down, key::Left, key::Right}) {
      int to = StepElement(e, k, 0);
      EXPECT_FALSE((to >= 58 && to <= 71) || (to >= 90 && to <= 103)) << e << " key " << k << " -> " << to;
    }
  }
}

TEST(InfoLine, MarkupSwitchesAttributesAndTakesTheNextCharacterLiterally) {
  struct Case { const char* text; const char* chars; const char* attrs; } cases[] = {
      {"ab", "ab", "aa"},
      {"a^bc", "abc", "abb"},
      {"a^^b", "a^b", "abb"},   // "^^" shows one "^" and switches
      {"^a^b^", "ab", "ba"},    // a last "^" appends nothing
      {"", "", ""},
  };
  for (const auto& c : cases) {
    std::string cells = MarkupToCells(c.text, 'a', 'b');
    std::string chars, attrs;
    for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
      chars += cells[i];
      attrs += cells[i + 1];
    }
    EXPECT_EQ(chars, c.chars) << c.text;
    EXPECT_EQ(attrs, c.attrs) << c.text;
  }
}

}  // namespace
}  // namespace stk
