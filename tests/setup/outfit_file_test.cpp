#include "setup/outfit_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/program_error.h"
#include "setup/outfits.h"
#include "tests/support/as_nobody.h"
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
      {"\r\n\x1a", "\r\n\x1a"},                // kept exactly, no line end added
      {"\r\nno end", "\r\nno end"},
      {"", ""},
      {"\x1a", "\x1a"},
      {"\x1a\r\n\x1a\x00\xff", "\x1a\r\n\x1a\x00\xff"},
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

// A file that is there but cannot be read is not a missing one, and what
// it holds is never replaced.
TEST(OutfitFile, AFileThatIsThereButUnreadableIsNeverReplaced) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
  } cases[] = {
      {"directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
      {"dangling link", [](const std::string& p) { std::filesystem::create_symlink("nowhere", p); }},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    const std::string path = dir.path() + "GLOB_VAR.PSE";
    c.make(path);
    auto f = ReadOutfitFile(path);
    EXPECT_EQ(f.found, OutfitFile::Found::Unreadable) << c.name;
    EXPECT_NE(FoundNote(f.found).find("nicht lesbar"), std::string::npos) << c.name;
    EXPECT_THROW(WriteOutfitFile(path, f), ProgramError) << c.name;
    const auto type = std::filesystem::symlink_status(path).type();
    EXPECT_NE(type, std::filesystem::file_type::not_found) << c.name;
    EXPECT_NE(type, std::filesystem::file_type::regular) << c.name;
  }
}

// The user's own file without read right (as root: nobody's file, read as nobody).
TEST(OutfitFile, AFileWithoutReadRightIsNeverReplaced) {
  namespace fs = std::filesystem;
  test::TempDir dir;
  const std::string path = dir.path() + "GLOB_VAR.PSE";
  std::ofstream(path) << "secret";
  fs::permissions(path, fs::perms::owner_write);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dir.path().c_str(), test::kNobody, test::kNobody), 0);
    ASSERT_EQ(chown(path.c_str(), test::kNobody, test::kNobody), 0);
  }
  std::string seen;
  auto kept = [&] {
    const auto f = ReadOutfitFile(path);
    seen = "found " + std::to_string(static_cast<int>(f.found)) + ": " + FoundNote(f.found);
    if (f.found != OutfitFile::Found::Unreadable || FoundNote(f.found).find("nicht lesbar") == std::string::npos)
      return false;
    try {
      WriteOutfitFile(path, f);
      seen += "; written";
      return false;
    } catch (const ProgramError&) {
      return true;
    }
  };
  test::ExpectAsNobody(kept, [&] { return seen; });
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(dir.Read("GLOB_VAR.PSE"), "secret");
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
