#include "setup/outfit_file.h"

#include <gtest/gtest.h>

#include "core/program_error.h"
#include "setup/outfits.h"
#include "tests/support/temp_dir.h"

namespace stk::setup {
namespace {

const std::string kRecord = "ABCDEFGHIJKLMNOPQRSTUVW";

TEST(OutfitFile, ReadsTheRecordAndWritesEveryByteAfterItBack) {
  struct Case {
    std::string file;     // what follows the record
    std::string written;  // what follows the record once saved
  } cases[] = {
      {"\r\n", "\r\n"},
      {"more on line one\r\nline two\r\n", "more on line one\r\nline two\r\n"},
      {"\r\n\r\nthird\r\n", "\r\n\r\nthird\r\n"},
      {"\r\nlone\rCR and lone\nLF\r\n", "\r\nlone\rCR and lone\nLF\r\n"},
      {"\r\n\x1a", "\r\n\x1a\r\n"},          // the last line gets its end
      {"\r\nno end", "\r\nno end\r\n"},
      {"", "\r\n"},                           // a record alone becomes a whole line
      {"\x1a", "\r\n\x1a\r\n"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    dir.Write("GLOB_VAR.PSE", kRecord + c.file);
    auto f = ReadOutfitFile(dir.path() + "GLOB_VAR.PSE");
    EXPECT_EQ(f.found, OutfitFile::Found::Whole);
    EXPECT_EQ(f.record, kRecord);
    f.record[0] = 'Z';
    WriteOutfitFile(dir.path() + "GLOB_VAR.PSE", f);
    EXPECT_EQ(dir.Read("GLOB_VAR.PSE"), "Z" + kRecord.substr(1) + c.written) << c.file;
  }
}

TEST(OutfitFile, AFileThatIsNotWholeStartsOnTheStandardOutfit) {
  const std::string standard = StandardRecord();
  struct Case {
    const char* name;
    bool present;
    std::string bytes;
    OutfitFile::Found found;
    std::string record, tail;
  } cases[] = {
      {"missing", false, "", OutfitFile::Found::Missing, standard, ""},
      {"empty", true, "", OutfitFile::Found::Empty, standard, ""},
      {"only Ctrl-Z", true, "\x1a", OutfitFile::Found::Empty, standard, "\x1a"},
      {"short", true, "ABCDE\r\nrest\r\n", OutfitFile::Found::Short, "ABCDE" + standard.substr(5),
       "\r\nrest\r\n"},
      {"empty first line", true, "\r\nrest", OutfitFile::Found::Short, standard, "\r\nrest"},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    if (c.present) dir.Write("GLOB_VAR.PSE", c.bytes);
    auto f = ReadOutfitFile(dir.path() + "GLOB_VAR.PSE");
    EXPECT_EQ(f.found, c.found) << c.name;
    EXPECT_EQ(f.record, c.record) << c.name;
    EXPECT_EQ(f.tail, c.tail) << c.name;
    EXPECT_FALSE(FoundNote(c.found).empty()) << c.name;
  }
  EXPECT_TRUE(FoundNote(OutfitFile::Found::Whole).empty());
}

TEST(OutfitFile, AFileThatCannotBeWrittenIsAWriteError) {
  OutfitFile f;
  f.record = kRecord;
  try {
    WriteOutfitFile("/nonexistent-stk-dir/GLOB_VAR.PSE", f);
    FAIL() << "no error";
  } catch (const ProgramError& e) {
    EXPECT_EQ(e.number(), err::WriteFailed);
  }
}

}  // namespace
}  // namespace stk::setup
