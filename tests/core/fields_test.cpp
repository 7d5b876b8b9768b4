#include <gtest/gtest.h>

#include "core/cp437.h"
#include "core/fields.h"
#include "core/program_error.h"

namespace stk {
namespace {

TEST(ExtractField, CutsFieldsAndTrimsTheLineInPlace) {
  std::string line = "A#B#   ";
  EXPECT_EQ(ExtractField(line, 2), "B");
  EXPECT_EQ(line, "A#B#");
  EXPECT_EQ(ExtractField(line, 1), "A");
  std::string empty = "x##y#";
  EXPECT_EQ(ExtractField(empty, 2), "");
  std::string padded = "Eisen          #Fe#";
  EXPECT_EQ(ExtractField(padded, 1), "Eisen          ");
}

TEST(ExtractField, MissingClosingHashIsAProgramError) {
  for (auto [text, field] : {std::pair<const char*, int>{"A#B", 2}, {"", 1}, {"A#", 2}, {"A#", 0}}) {
    std::string line = text;
    EXPECT_THROW(ExtractField(line, field), ProgramError) << text << " field " << field;
  }
}

TEST(PadLeft, RightAlignsAndStoresBack) {
  struct Case { const char* in; std::size_t width; const char* out; } cases[] = {
      {"Elementname:", 16, "    Elementname:"},
      {"Anteil (%):", 16, "     Anteil (%):"},
      {"1. Ion.En. (eV):", 16, "1. Ion.En. (eV):"},
      {"Synonym:", 16, "        Synonym:"},
      {"longer than width", 4, "longer than width"},
  };
  for (const auto& c : cases) {
    std::string t = c.in;
    EXPECT_EQ(PadLeft(t, ' ', c.width), c.out);
    EXPECT_EQ(t, c.out);
  }
  std::string s = Cp437("Schutzmaßnahmen:");
  EXPECT_EQ(s.size(), 16u);
  EXPECT_EQ(PadLeft(s, ' ', 16), Cp437("Schutzmaßnahmen:"));
}

TEST(Trim, RemovesBlanksAtTheEndsOnly) {
  struct Case { const char* in; const char* right; const char* both; } cases[] = {
      {"  Raum B 1  ", "  Raum B 1", "Raum B 1"},
      {"Raum", "Raum", "Raum"},
      {"   ", "", ""},
      {"", "", ""},
      {"\tx\t", "\tx\t", "\tx\t"},  // only blanks
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimRight(c.in), c.right) << c.in;
    EXPECT_EQ(Trim(c.in), c.both) << c.in;
  }
}

TEST(Cp437, CapitalsOfTextTakeTheUmlautsAlong) {
  EXPECT_EQ(UpperCp437(Cp437("Säure, Öl, Fuß: ñ é 1.12")), Cp437("SÄURE, ÖL, FUß: Ñ É 1.12"));
  EXPECT_EQ(UpperCp437(std::string()), "");
  // A host path in UTF-8 keeps its bytes: "ä" is C3 A4, and A4 is CP437's ñ.
  EXPECT_EQ(UpperAscii("/home/j\xC3\xA4ger/chemie"), "/HOME/J\xC3\xA4GER/CHEMIE");
}

TEST(Cp437, RoundTripsEveryByteThroughUnicode) {
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Cp437(Utf8FromCp437(one)), one) << b;
  }
  EXPECT_EQ(Cp437ToUnicode(5), U'♣');
  EXPECT_EQ(Cp437ToUnicode(29), U'↔');
  EXPECT_EQ(Cp437ToUnicode(240), U'≡');
  EXPECT_EQ(Cp437ToUnicode(249), U'∙');
  EXPECT_EQ(Cp437ToUnicode(254), U'■');
  EXPECT_EQ(Cp437("äöüßÄÖÜ"), "\x84\x94\x81\xE1\x8E\x99\x9A");
  EXPECT_EQ(Cp437("€"), "?");
}

}  // namespace
}  // namespace stk
