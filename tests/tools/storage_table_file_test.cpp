// The generator of LAGERTAB.PSE: the shipped source gives the shipped file,
// and a source it cannot write in CP437 or that is no whole table is
// refused with its line.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tools/storage_table/storage_table_file.h"

namespace stk {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), {}};
}

const std::string kSourcePath = std::string(STK_SOURCE_DIR) + "data/substances/zusammenlagerung.txt";

TEST(StorageTableFile, TheShippedSourceGivesTheShippedFile) {
  const std::string source = ReadAll(kSourcePath);
  const std::string built = BuildStorageTableFile(source);
  EXPECT_EQ(built, ReadAll(std::string(STK_TEST_PROGRAM_DIR) + "LAGERTAB.PSE"));
  EXPECT_EQ(built.find('#'), std::string::npos);  // the comments stay in the source
  EXPECT_NE(built.find("unabh\x84ngigen"), std::string::npos);  // CP437
  // CR LF in the source reads the same.
  std::string crlf;
  for (char c : source) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(BuildStorageTableFile(crlf), built);
}

TEST(StorageTableFile, AFaultySourceIsRefusedWithItsLine) {
  const std::string source = ReadAll(kSourcePath);
  const struct {
    const char* what;
    std::string text, message;
  } cases[] = {
      {"no CP437 code", "# Euro €\n" + source, "Zeile 1: ein Zeichen ohne CP437-Code"},
      {"a cell too many", source + "13 +\n", "mehr Zeilen als Lagerklassen"},
      {"no table", "# nur Kommentar\n", "keine Zeile \"Quelle:\""},
  };
  for (const auto& c : cases) {
    try {
      BuildStorageTableFile(c.text);
      ADD_FAILURE() << c.what << ": built";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace stk
