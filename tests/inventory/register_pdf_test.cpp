// The PDF sets its lines itself from one glyph table and one run per page:
// read back with pdftotext, no character may go missing, change or repeat,
// and every row stands once on its page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/cp437.h"
#include "inventory/register_pdf.h"
#include "tests/support/temp_dir.h"

namespace stk::inventory {
namespace {

// The file's text in the order it was drawn, one line per drawn line.
std::string PdfText(const test::TempDir& dir, const std::vector<LegalRow>& rows, int& pages) {
  std::string error;
  pages = WriteRegisterPdf(dir.path() + kRegisterPdfName, rows, "Schule", "15.06.2024", error);
  EXPECT_GT(pages, 0) << error;
  const std::string command = "pdftotext -raw '" + dir.path() + kRegisterPdfName + "' '" + dir.path() + "text'";
  EXPECT_EQ(std::system(command.c_str()), 0) << "pdftotext (poppler-utils) is installed by scripts/setup.sh";
  return dir.Read("text");
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(RegisterPdf, AWordWiderThanItsColumnGoesOverLinesWhole) {
  std::string word = "W";
  for (int i = 0; i < 40; ++i) word += std::to_string(i);  // no two pieces alike
  test::TempDir dir;
  int pages = 0;
  const std::string text = PdfText(dir, {{{word + " Ende", "-", "< 1 kg", "B 1", ""}}}, pages);
  // The pieces stand on lines of their own, one after the other.
  std::string joined;
  std::size_t at = text.find("W0123");
  ASSERT_NE(at, std::string::npos) << text;
  int pieces = 0;
  while (joined.size() < word.size()) {
    const std::size_t end = text.find('\n', at);
    ASSERT_NE(end, std::string::npos) << text;
    joined += text.substr(at, end - at);
    at = end + 1;
    ++pieces;
  }
  EXPECT_EQ(joined, word) << text;
  EXPECT_GE(pieces, 2) << text;
  EXPECT_EQ(text.substr(at, 4), "Ende") << text;
}

TEST(RegisterPdf, CharactersBeyondAsciiReadBackAsTheyWere) {
  test::TempDir dir;
  int pages = 0;
  // The arrow is in CP437's control range, the others above 127.
  const std::string name = Cp437("Natronlauge → ± µ Ω ß Äther ½");
  const std::string text = PdfText(dir, {{{name, "H314", "< 1 kg", Cp437("Raum 3–4"), ""}}}, pages);
  EXPECT_NE(text.find("Natronlauge → ± µ Ω ß Äther ½"), std::string::npos) << text;
  EXPECT_NE(text.find("Gefahrstoffverzeichnis - Schule"), std::string::npos) << text;
}

TEST(RegisterPdf, EveryRowOnceAndEveryPageNumbered) {
  std::vector<LegalRow> rows;
  for (int i = 0; i < 120; ++i) {
    const std::string n = std::to_string(1000 + i);
    rows.push_back({{"Stoff " + n, i % 3 ? "H225" : "H225 H319 H336 GHS02 GHS07 und noch viel mehr Text", "< 1 kg",
                     "B " + n, ""}});
  }
  test::TempDir dir;
  int pages = 0;
  const std::string text = PdfText(dir, rows, pages);
  ASSERT_GE(pages, 3);
  for (int p = 1; p <= pages; ++p)
    EXPECT_EQ(Count(text, "Seite " + std::to_string(p) + " von " + std::to_string(pages)), 1u) << p;
  for (int i = 0; i < 120; ++i) EXPECT_EQ(Count(text, "Stoff " + std::to_string(1000 + i)), 1u) << i;
  // Rows keep their order across the pages.
  EXPECT_LT(text.find("Stoff 1000"), text.find("Seite 2 von"));
  EXPECT_GT(text.find("Stoff 1119"), text.find("Seite " + std::to_string(pages) + " von"));
}

}  // namespace
}  // namespace stk::inventory
