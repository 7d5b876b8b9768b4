// The generator of the element files, the screen image, the settings record
// and the calculator's masses, run in-process on copies of the real sources
// with one thing changed: good sources build, every fault is refused with
// its file and line, and nothing is written then.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/element_format.h"
#include "app/screen_image_format.h"
#include "tests/support/temp_dir.h"
#include "tools/datagen/element_files.h"
#include "tools/datagen/formula_masses.h"
#include "tools/datagen/settings_source.h"
#include "tools/datagen/source_text.h"

namespace stk::datagen {
namespace {

namespace fs = std::filesystem;

const char* const kSourceFiles[] = {"elements/elements.txt", "elements/page_table.txt", "elements/page_energy.txt",
                                    "elements/page_pressure.txt", "settings/glob_var.txt"};

// Binary mode keeps the UTF-8 bytes and line ends as they stand. A file that won't open marks the
// test failed but still gives an empty string, since a fatal assertion can't be used in a function
// that returns a value.
std::string SourceText(const std::string& name) {
  std::ifstream in(std::string(STK_SOURCE_DIR) + "data/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), {}};
}

// A copy of the real sources in in/ and an empty out/.
class Sources {
 public:
  // out/ is created as well as in/, because fs::is_empty throws on a path that doesn't exist and
  // the emptiness checks rely on it.
  Sources() {
    fs::create_directories(in());
    fs::create_directories(out());
    for (const char* name : kSourceFiles) dir_.Write("in/" + fs::path(name).filename().string(), SourceText(name));
  }
  std::string in() const { return dir_.path() + "in"; }
  std::string out() const { return dir_.path() + "out"; }
  // Replaces the first `from` in a source by `to`.
  void Change(const std::string& file, const std::string& from, const std::string& to) const {
    std::string text = dir_.Read("in/" + file);
    auto at = text.find(from);
    // A text that no longer occurs in the source fails here rather than leaving a case without its
    // fault. The assertion only leaves Change, not the calling test, which goes on with the
    // unchanged copy.
    ASSERT_NE(at, std::string::npos) << file << " has no " << from;
    dir_.Write("in/" + file, text.replace(at, from.size(), to));
  }
  bool OutEmpty() const { return fs::is_empty(out()); }

 private:
  test::TempDir dir_;
};

TEST(Datagen, TheRealSourcesBuildTheElementFilesAsDescribed) {
  Sources s;
  WriteElementFiles(s.in(), s.out());
  std::ifstream records(s.out() + "/" + kCellRecordFileName, std::ios::binary);
  std::string line;
  std::getline(records, line);
  // The stream is binary, so getline takes off the LF and leaves the CR; that is the one byte
  // beyond the fixed-width records.
  ASSERT_EQ(line.size(), kCellCount * kCellRecordWidth + 1u);  // and the CR
  // Records follow the atomic number from 1, so iron, number 26, starts after 25 whole records.
  const CellRecord iron = ParseCellRecord(std::string_view(line).substr(25 * kCellRecordWidth));
  EXPECT_EQ(iron.symbol, "Fe");
  EXPECT_EQ(iron.classLetter, 'M');
  EXPECT_EQ(iron.stateLetter, 'S');
  EXPECT_EQ(iron.row, 11);
  EXPECT_EQ(iron.column, 35);

  std::ifstream image(s.out() + "/" + kScreenImageFileName, std::ios::binary);
  const ScreenImageRead read = ReadScreenImage({std::istreambuf_iterator<char>(image), {}});
  ASSERT_EQ(read.fault, ScreenImageRead::Fault::None);
  ASSERT_EQ(read.video.size(), kImageLength);
  // Iron's three cells on the cell map name it; the cell before does not.
  const std::size_t at = kCellMapPage * textui::kPageBytes + (11 - 1) * 160 + (35 - 1) * 2;
  // Rows and columns count from 1 and a cell takes two bytes, character first. Row 11, column 35
  // is therefore byte 10 * 160 + 34 * 2 = 1668 of the page, and steps of two stay on character
  // bytes.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(PositionByteValue(read.video[at + 2 * k]), 26);
  // Two bytes back is the character in column 34. The cast keeps a byte above 127 from comparing
  // as a negative number where char is signed.
  EXPECT_EQ(static_cast<unsigned char>(read.video[at - 2]), kNoElement);
}

// Each case makes one edit in an otherwise good set of sources. Putting # before helium, for
// example, takes its row out, so 1 is followed by 3 and the numbers no longer run.
TEST(Datagen, FaultyElementSourcesAreRefusedWithTheirLine) {
  struct Case {
    const char* fault;
    const char* file;
    // The message is only a part of the expected text; cases that give no file and line check the
    // reason alone.
    std::string from, to, message;
  } cases[] = {
      {"wide field", "elements.txt", "| 1.008       |", "| 1.0079400000000000 |", "elements.txt:29: field 4 is wider than the card"},
      {"hash in a field", "elements.txt", "| Eisen         |", "| Ei#sen        |", "elements.txt:54: \"#\" in a field"},
      {"missing row", "elements.txt", "  2   | He  | Helium", "# 2   | He  | Helium", "numbers must run"},
      {"bad class", "elements.txt", "| Eisen         | 4   | 8  | M  |", "| Eisen         | 4   | 8  | X  |",
       "elements.txt:54: class must be one of MNH-"},
      {"series group", "elements.txt", "| Lanthan       | 6   | 3  |", "| Lanthan       | 6   | f  |", "series rows"},
      {"no CP437 byte", "elements.txt", "Wasserstoff  ", "Wasserstoff€ ", "no code page 437 character for \"€\""},
      {"fifteen columns", "elements.txt", "| 13.5984 |", "", "expected 16 columns"},
      {"drawn cell", "page_table.txt", "  1  │   │", "  1  │ X │", "page_table.txt:5: the cell of element 1 is not blank"},
      {"unknown colour key", "page_energy.txt", "bbbbbw", "bbbbbq", "colour key \"q\" is not listed"},
      {"long line", "page_pressure.txt", "umrechnen: Druck\n", "umrechnen: Druck" + std::string(60, 'x') + "\n",
       "page_pressure.txt:20: line longer than 80 characters"},
      {"no colour map", "page_energy.txt", "[attributes]", "[colour map]", "expected [attributes]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A fresh copy for each case, so that edits don't add up and an earlier fault can't hide a
    // later one.
    Sources s;
    s.Change(c.file, c.from, c.to);
    try {
      WriteElementFiles(s.in(), s.out());
      ADD_FAILURE() << "accepted";
    } catch (const SourceError& e) {
      // Only SourceError is caught. An exception of another type leaves the loop and fails the
      // whole test.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    // This also holds for faults in the page sources, so no element file may be written before all
    // the sources have been checked.
    EXPECT_TRUE(s.OutEmpty());
  }
}

TEST(Datagen, CalculatorMassesHaveTwoDecimalsRoundedOnTheDigitsAsWritten) {
  Sources s;
  // The first item looked for below carries the opening quote and the last one the closing quote,
  // so both ends of the list are checked along with the masses. 55.845 has to give 55.85, and the
  // whole number 267 becomes 267.00.
  const std::string list = FormulaMassList(ReadElementSource(s.in() + "/elements.txt"));
  // 55.845 has no exact binary form; mass numbers become whole masses.
  for (const char* item : {"\"H, 1.01, ", " Fe, 55.85, ", " Cd, 112.41, ", " Pt, 195.08, ", " Rf, 267.00, ",
                           " Og, 294.00, ##, 0\""})
    EXPECT_NE(list.find(item), std::string::npos) << item;
  // The list above was built before this edit, so the same copy can serve for the refusal.
  s.Change("elements.txt", "| 55.845      |", "| 55,845      |");
  try {
    WriteFormulaMasses(s.in() + "/elements.txt", s.out() + "/masses.inc");
    ADD_FAILURE() << "a comma mass accepted";
  } catch (const SourceError& e) {
    EXPECT_NE(std::string(e.what()).find("mass \"55,845\" is not a number"), std::string::npos) << e.what();
  }
  // The mass must be refused before masses.inc is created; even an empty file left in out/ would
  // fail here.
  EXPECT_TRUE(s.OutEmpty());
}

TEST(Datagen, FaultySettingsSourcesAreRefusedWithTheirLine) {
  struct Case {
    const char* fault;
    std::string from, to, message;
  } cases[] = {
      {"code 13", "   1   70h", "   1   0Dh", "glob_var.txt:8: 13 and 26 cannot stand in a text line"},
      {"help scheme", "   8   2 ", "   8   6 ", "position 8 (Farbschema) must be 1..5"},
      {"frame style", "   6   2 ", "   6   10", "position 6 (Menürahmen) must be 0..9"},
      {"shadow", "   7   2 ", "   7   3 ", "position 7 (Menüschatten) must be 0..2"},
      {"a 24th", "auf rot\n", "auf rot\n  24   1\n", "glob_var.txt:31: more than 23"},
      {"a gap", "   5   1Fh", "#  5   1Fh", "in order"},
      {"only 22", "  23   4Fh", "# 23   4Fh", "glob_var.txt:0: expected 23 positions"},
      {"no number", "   1   70h", "   1   70x", "glob_var.txt:8: not a byte value: \"70x\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    Sources s;
    // The search texts include the blanks around position and value, so that the first match is
    // the numbered row and not the same digits elsewhere.
    s.Change("glob_var.txt", c.from, c.to);
    try {
      // This call takes no output path, so there is no check of out/ here.
      ReadSettingsSource(s.in() + "/glob_var.txt");
      ADD_FAILURE() << "accepted";
    } catch (const SourceError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // The unedited copy has to be read in full, which shows that the refusals above come from the
  // edits.
  Sources good;
  EXPECT_EQ(ReadSettingsSource(good.in() + "/glob_var.txt").size(), 23u);
}

}  // namespace
}  // namespace stk::datagen
