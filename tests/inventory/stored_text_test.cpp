#include <gtest/gtest.h>

#include "core/cp437.h"
#include "inventory/stored_text.h"

namespace stk::inventory {
namespace {

TEST(StoredText, ShownWithAStandInStoredWhole) {
  EXPECT_EQ(ShownText("Raum 3–4 Altbau"), "Raum 3?4 Altbau");
  EXPECT_EQ(ShownText("Säure →"), Cp437("Säure →"));
  EXPECT_EQ(StoredText(Cp437("Säure →")), "Säure →");
  EXPECT_EQ(StoredText("plain"), "plain");
  EXPECT_EQ(StoredText("\x1a Lager"), "→ Lager");  // the arrow's glyph, never the control byte
  EXPECT_EQ(ShownText("a\tb"), "a?b");
}

TEST(StoredText, AnEditKeepsWhatTheFileHeldAroundIt) {
  struct Case { const char* stored; const char* edited; const char* result; } cases[] = {
      {"Raum 3–4 Altbau", "Raum 3?4 Altbau", "Raum 3–4 Altbau"},    // untouched
      {"Raum 3–4 Altbau", "Raum 3?4 Neubau", "Raum 3–4 Neubau"},    // changed after it
      {"Raum 3–4 Altbau", "Zimmer 3?4 Altbau", "Zimmer 3–4 Altbau"},  // before it
      {"Raum 3–4 Altbau", "Raum 3?4", "Raum 3–4"},                  // cut behind it
      {"Raum 3–4 Altbau", "Raum 3-4 Altbau", "Raum 3-4 Altbau"},    // typed over it
      {"a–b–c", "a?b", "a–b"},
      {"–", "", ""},
      {"", "Süd", "Süd"},
      {"x☢y", "x?yz", "x☢yz"},
      {"Säure → Lager", "Säure → Keller", "Säure → Keller"},
  };
  for (const auto& c : cases) {
    const std::string edited = Cp437(c.edited);
    EXPECT_EQ(EditedStoredText(c.stored, ShownText(c.stored), edited), c.result) << c.stored << " / " << c.edited;
  }
}

}  // namespace
}  // namespace stk::inventory
