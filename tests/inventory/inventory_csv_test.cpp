#include <gtest/gtest.h>

#include "core/cp437.h"
#include "dos/save_file.h"
#include "inventory/csv_writer.h"
#include "inventory/inventory_csv.h"
#include "tests/support/temp_dir.h"

namespace stk::inventory {
namespace {

// Reads one CSV record the way a spreadsheet does.
std::vector<std::string> ReadCsvLine(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') fields.back() += '"', ++i;
      else if (c == '"') quoted = false;
      else fields.back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ';') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

TEST(CsvWriter, QuotesWhatASpreadsheetWouldSplit) {
  struct Case { const char* text; const char* field; } cases[] = {
      {"Aceton", "Aceton"},
      {"", ""},
      {"a;b", "\"a;b\""},
      {"15\" Flasche", "\"15\"\" Flasche\""},
      {"\"", "\"\"\"\""},
      {" Rand", "\" Rand\""},
      {"Rand ", "\"Rand \""},
      {"Zeile\r\nzwei", "\"Zeile\r\nzwei\""},
      {"Salzsäure", "Salzsäure"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CsvField(c.text), c.field) << c.text;
    EXPECT_EQ(ReadCsvLine(CsvField(c.text)), std::vector<std::string>{c.text}) << c.text;
  }
  EXPECT_EQ(CsvLine({"a", "b;c", ""}), "a;\"b;c\";");
}

// A text a spreadsheet would run as a formula gets an apostrophe and quotes;
// numbers the program wrote stay numbers.
TEST(CsvWriter, TextThatASpreadsheetWouldRunIsNeutralised) {
  struct Case { const char* text; const char* field; } cases[] = {
      {"=HYPERLINK(\"http://x\";\"y\")", "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
      {"=cmd|' /C calc'!A0", "\"'=cmd|' /C calc'!A0\""},
      {"+1", "\"'+1\""},
      {"-2+3", "\"'-2+3\""},
      {"@SUMME(A1)", "\"'@SUMME(A1)\""},
      {"\t=1", "\"'\t=1\""},
      {"\r=1", "\"'\r=1\""},
      {"a=b", "a=b"},
      {" =1", "\" =1\""},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CsvTextField(c.text), c.field) << c.text;
    const bool marked = std::string_view(c.field).starts_with("\"'");
    EXPECT_EQ(ReadCsvLine(CsvTextField(c.text)), std::vector<std::string>{(marked ? "'" : "") + std::string(c.text)})
        << c.text;
  }
  EXPECT_EQ(CsvLine({"-5", CsvCell::Number("-5"), CsvCell::Number("2,5")}), "\"'-5\";-5;2,5");
}

TEST(InventoryCsv, FileReadsBackFieldForField) {
  Container c;
  c.stoff = "Salzsäure; 37 %";
  c.stoffNr = 170;
  c.gefahr = "C";
  c.menge = 2.5;
  c.einheit = "l";
  c.anzahl = 3;
  c.raum = "B 1.12";
  c.pruefen = "2025-09-01";
  c.bemerkung = "\"Vorsicht\" – Deckel klemmt";
  c.geaendert = "2024-01-02T03:04:05";
  Container bare;
  bare.stoff = "Wasser";
  test::TempDir dir;
  dos::WriteSaveFile(dir.path() + kCsvFileName, InventoryCsvLines({c, bare}));
  const std::string bytes = dir.Read(kCsvFileName);
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  std::vector<std::string> lines;
  for (std::size_t pos = 3; pos < bytes.size();) {
    auto end = bytes.find("\r\n", pos);
    ASSERT_NE(end, std::string::npos);
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  ASSERT_EQ(lines.size(), 3u);
  auto header = ReadCsvLine(lines[0]);
  EXPECT_EQ(header.front(), "Stoff");
  EXPECT_EQ(header[11], "Prüfen bis");
  auto row = ReadCsvLine(lines[1]);
  ASSERT_EQ(row.size(), header.size());
  EXPECT_EQ(row[0], "Salzsäure; 37 %");
  EXPECT_EQ(row[1], "170");
  EXPECT_EQ(row[4], "2,5");
  EXPECT_EQ(row[5], "l");
  EXPECT_EQ(row[6], "3");
  EXPECT_EQ(row[11], "01.09.2025");
  EXPECT_EQ(row[13], "\"Vorsicht\" – Deckel klemmt");  // kept, though CP437 has no dash
  auto empty = ReadCsvLine(lines[2]);
  ASSERT_EQ(empty.size(), header.size());
  EXPECT_EQ(empty[0], "Wasser");
  EXPECT_EQ(empty[4], "");
}

TEST(InventoryCsv, AmountsKeepAllTheirDigits) {
  EXPECT_EQ(CsvAmount(1234567.25), "1234567,25");
  EXPECT_EQ(CsvAmount(0.001), "0,001");
  EXPECT_EQ(CsvAmount(500), "500");
}

}  // namespace
}  // namespace stk::inventory
