// The editing core under long random key sequences: whatever is typed, the
// text keeps the mask's width, the cursor stays in the field, capitals
// positions hold no small letters and refused characters never get in.
#include <gtest/gtest.h>

#include <random>

#include "textui/field_edit.h"

namespace stk::textui {
namespace {

using namespace key;

TEST(FieldEdit, RandomKeysKeepTheFieldsInvariants) {
  const KeyWord editing[] = {wLeft, wRight, wHome, wEnd, wBackspace, wDel, wIns,
                             MakeKeyWord(0x4B, 0xE0), MakeKeyWord(0x53, 0xE0)};
  const std::string masks[] = {"", "l", "L", "llllllll", "LLLL", "lLlLlL"};
  std::mt19937 rng(20261221);
  for (const auto& mask : masks) {
    for (bool replace : {false, true}) {
      FieldBuffer buf{mask, FitToWidth("AB#", mask.size()), 0};
      FieldOptions opt;
      opt.refused = "#";
      opt.replaceOnFirstChar = replace;
      bool insert = false, fresh = true;
      for (int step = 0; step < 20000; ++step) {
        KeyWord w = editing[rng() % std::size(editing)];
        if (rng() % 3 != 0) {
          auto c = static_cast<unsigned char>(32 + rng() % 224);
          if (c != 127) w = wChar(c);
        }
        auto result = ApplyEditKey(buf, w, opt, insert, fresh);
        ASSERT_NE(result, EditResult::NotEditing) << std::hex << w;
        ASSERT_EQ(buf.text.size(), mask.size());
        ASSERT_GE(buf.pos, 0);
        ASSERT_LE(buf.pos, buf.Width());
        if (step > 0 && buf.text.find('#') != std::string::npos) {
          // Only the "#" of the starting text may remain, never a typed one.
          ASSERT_LE(std::count(buf.text.begin(), buf.text.end(), '#'), 1);
        }
        for (std::size_t i = 0; i < mask.size(); ++i) {
          if (mask[i] == 'L') {
            ASSERT_FALSE(buf.text[i] >= 'a' && buf.text[i] <= 'z') << buf.text;
          }
        }
      }
    }
  }
}

TEST(FieldEdit, KeysThatAreNotEditingKeys) {
  FieldBuffer buf{"llll", "abcd", 2};
  FieldOptions opt;
  bool insert = false, fresh = true;
  for (KeyWord w : {wEnter, wEsc, wTab, wShiftTab, wUp, wDown, wPgUp, wPgDn, wF(1), wF(6), wF(10),
                    MakeKeyWord(0x48, 0xE0), MakeKeyWord(0x2E, 3), MakeKeyWord(0, 0)}) {
    EXPECT_EQ(ApplyEditKey(buf, w, opt, insert, fresh), EditResult::NotEditing) << std::hex << w;
    EXPECT_EQ(buf.text, "abcd");
    EXPECT_EQ(buf.pos, 2);
  }
  // Letters with the codes of cursor keys are characters.
  EXPECT_EQ(ApplyEditKey(buf, wChar('H'), opt, insert, fresh), EditResult::Edited);
  EXPECT_EQ(buf.text, "abHd");
}

}  // namespace
}  // namespace stk::textui
