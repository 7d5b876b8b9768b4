#include "textui/status_zones.h"

#include <gtest/gtest.h>

#include "core/cp437.h"
#include "textui/keys.h"

namespace stk::textui {
namespace {

using namespace key;

struct Field {
  int col, width, ascii, scan;
};

struct Case {
  const char* what;
  std::string text;
  std::vector<Field> fields;
};

// The status lines of the table, the list, the cards and the editors: each
// key field is clickable over its whole width, the blanks beside its bars
// included; fields that name no key have no zone.
TEST(StatusZones, EveryKeyFieldOfAStatusLineIsItsZone) {
  const std::vector<Case> cases = {
      {"table",
       Cp437(" ^F1^-Hilfe │ ^F2^-Typ │ ^F3^-Phase │ ^F4^-Reihen │ ^F5^-Menue │ ^F10^-Ende │"),
       {{1, 10, 0, F1}, {12, 8, 0, F2}, {21, 10, 0, F3}, {32, 11, 0, F4}, {44, 10, 0, F5}, {55, 10, 0, F10}}},
      {"card, last field to the row's end",
       Cp437(" ^F1^-Hilfe │ ^F2^-Lexikon │ ^F3^-Setup │                                  │ ^Esc^-Exit"),
       {{1, 10, 0, F1}, {12, 12, 0, F2}, {25, 10, 0, F3}, {71, 10, Esc, 0}}},
      {"list", Cp437(" ^F1^-Hilfe │ ^F2^-Suchen  │ ^Esc^-Exit │ ^<┘^-Wählen │"),
       {{1, 10, 0, F1}, {12, 12, 0, F2}, {25, 10, Esc, 0}, {36, 11, Enter, 0}}},
      {"highlights that name no key", Cp437(" ^Ändern:^ Cursortasten <┘ │ ^Verlassen:^ Escape  F6  │"), {}},
      {"key names spelt out", Cp437(" Eingabe beenden mit ^Return^ oder ^Escape^ │"), {{1, 40, Enter, 0}}},
      {"no bars at all", " ^F12^-Mehr", {{1, 80, 0, ScanOf(wF(12))}}},
      {"F13 and F1x are no keys", Cp437(" ^F13^ │ ^F1x^ │ ^F^"), {}},
      {"empty", "", {}},
  };
  for (const auto& c : cases) {
    const auto got = StatusKeyFields(c.text);
    ASSERT_EQ(got.size(), c.fields.size()) << c.what;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].col, c.fields[i].col) << c.what << " field " << i;
      EXPECT_EQ(got[i].width, c.fields[i].width) << c.what << " field " << i;
      EXPECT_EQ(got[i].asciiKey, c.fields[i].ascii) << c.what << " field " << i;
      EXPECT_EQ(got[i].scanKey, c.fields[i].scan) << c.what << " field " << i;
    }
  }
}

// A text longer than the row: fields past column 80 are not there.
TEST(StatusZones, NothingPastTheRow) {
  const std::string text = std::string(78, ' ') + Cp437("│ ^F1^-Hilfe │ ^F2^-Typ");
  EXPECT_TRUE(StatusKeyFields(text).empty());
}

}  // namespace
}  // namespace stk::textui
