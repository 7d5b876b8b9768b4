// LAGERTAB.PSE as written and read: what the generator writes is read back
// whole, and a table that is not whole or not symmetric is refused with
// its line; the register's load says why there is no table.
#include <gtest/gtest.h>

#include <stdexcept>

#include "safety/storage_table_format.h"
#include "tests/support/temp_dir.h"

namespace stk::safety {
namespace {

// All 24 classes, every pair allowed but 1 apart and 3 with 5.1B under 4.
StorageTable SmallTable() {
  StorageTable t;
  t.source = "TRGS 510, Probe";
  t.classes = {"1",    "2A",   "2B",   "3",    "4.1A", "4.1B", "4.2", "4.3", "5.1A", "5.1B", "5.1C", "5.2",
               "6.1A", "6.1B", "6.1C", "6.1D", "6.2",  "7",    "8A",  "8B",  "10",   "11",   "12",   "13"};
  t.rows.assign(t.classes.size(), std::string(t.classes.size(), '+'));
  for (std::size_t i = 0; i < t.classes.size(); ++i) t.rows[0][i] = t.rows[i][0] = '-';
  t.rows[3][9] = t.rows[9][3] = '4';
  t.conditions = {{4, "Bis 1 t ohne weitere Bedingung."}};
  return t;
}

TEST(StorageTableFormat, WrittenAndReadBack) {
  const std::string text = FormatStorageTable(SmallTable());
  EXPECT_EQ(text.rfind("Quelle: TRGS 510, Probe\r\nLGK  1    2A   2B   3    4.1A ", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nBedingung 4: Bis 1 t ohne weitere Bedingung.\r\n"), std::string::npos);
  const StorageTable back = ParseStorageTable(text);
  EXPECT_EQ(back.source, "TRGS 510, Probe");
  EXPECT_EQ(back.classes, SmallTable().classes);
  EXPECT_EQ(back.rows, SmallTable().rows);
  EXPECT_EQ(back.conditions, SmallTable().conditions);
  EXPECT_EQ(FormatStorageTable(back), text);
  EXPECT_EQ(*back.Rule("3", "5.1B"), (TogetherRule{Together::Restricted, 4}));
  EXPECT_EQ(*back.Rule("13", "1"), (TogetherRule{Together::Separate, 0}));
  EXPECT_EQ(*back.Rule("8A", "8A"), TogetherRule{});
  EXPECT_FALSE(back.Rule("3", "9"));
  // Comments, blank lines and LF alone are the readable source's.
  std::string source = "# Kommentar\n\n \v\t\n" + text;
  for (std::size_t at; (at = source.find("\r\n")) != std::string::npos;) source.erase(at, 1);
  EXPECT_EQ(ParseStorageTable(source).rows, SmallTable().rows);
}

TEST(StorageTableFormat, AFaultyTableIsRefusedWithItsLine) {
  const std::string good = FormatStorageTable(SmallTable());
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const struct {
    const char* what;
    std::string text, message;
  } cases[] = {
      {"no source", replaced("Quelle: TRGS 510, Probe\r\n", ""), "keine Zeile \"Quelle:\""},
      {"unknown class", replaced("LGK  1    2A", "LGK  1    2C"), "Zeile 2: keine Lagerklasse: 2C"},
      {"class twice", replaced("LGK  1    2A", "LGK  1    1 "), "Zeile 2: Lagerklasse 1 doppelt"},
      {"cell not a symbol", replaced("\r\n2A   -    +", "\r\n2A   -    x"), "Zeile 4: LGK 2A: Zelle \"x\""},
      {"not symmetric", replaced("\r\n2A   -    +    +", "\r\n2A   -    +    -"), "Zeile 5: LGK 2B/2A nicht wie 2A/2B"},
      {"row out of order", replaced("\r\n2A ", "\r\n2B "), "Zeile 4: Zeile der LGK 2A erwartet, nicht 2B"},
      {"short row", replaced("\r\n13   -    +", "\r\n13   -"), "Zeile 26: LGK 13: 23 statt 24 Zellen"},
      {"condition without wording", replaced("Bedingung 4: Bis 1 t ohne weitere Bedingung.\r\n", ""),
       "Bedingung 4 ohne Wortlaut"},
      {"condition 9", replaced("Bedingung 4:", "Bedingung 9:"), "Zeile 27: Bedingung ohne Nummer 1 bis 8"},
      {"row missing", good.substr(0, good.find("\r\n13 ") + 2), "23 statt 24 Zeilen"},
      {"empty", "", "keine Zeile \"Quelle:\""},
  };
  for (const auto& c : cases) {
    try {
      ParseStorageTable(c.text);
      ADD_FAILURE() << c.what << ": read";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(StorageTableFormat, TheLoadSaysWhyThereIsNoTable) {
  test::TempDir dir;
  auto load = LoadStorageTable(dir.path());
  EXPECT_FALSE(load.table);
  EXPECT_EQ(load.fault, "LAGERTAB.PSE fehlt im Programmverzeichnis oder ist nicht lesbar.");
  dir.Write(kStorageTableFileName, "Quelle: x\r\nLGK 1 2A\r\n");
  load = LoadStorageTable(dir.path());
  EXPECT_FALSE(load.table);
  EXPECT_EQ(load.fault.rfind("LAGERTAB.PSE ist besch\x84" "digt (Zeile 2: 2 statt 24 Lagerklassen", 0), 0u) << load.fault;
  dir.Write(kStorageTableFileName, FormatStorageTable(SmallTable()));
  load = LoadStorageTable(dir.path());
  ASSERT_TRUE(load.table);
  EXPECT_TRUE(load.fault.empty());
}

}  // namespace
}  // namespace stk::safety
