// The description of the element files and the screen image that their
// generator and the program share: what is written is what is read, the
// bytes a text line cannot hold never stand in one, damaged images are told
// apart.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/element_format.h"
#include "app/screen_image_format.h"

namespace stk {
namespace {

TEST(ElementFormat, PositionBytesReadBackAsTheirValueAndAvoidTheLineEnds) {
  for (int v = 1; v <= 145; ++v) {
    SCOPED_TRACE(v);
    const auto b = static_cast<unsigned char>(PositionByte(v));
    EXPECT_EQ(PositionByteValue(b), v);
    EXPECT_NE(b, 13);
    EXPECT_NE(b, 26);
  }
  EXPECT_EQ(PositionByte(13), static_cast<char>(123));
  EXPECT_EQ(PositionByte(111), static_cast<char>(221));
  EXPECT_THROW(PositionByte(0), std::invalid_argument);
  EXPECT_THROW(PositionByte(146), std::invalid_argument);
}

TEST(ElementFormat, ACellRecordWrittenIsTheRecordRead) {
  struct Case {
    CellRecord record;
    std::string bytes;
  } cases[] = {
      {{'M', 'S', false, "Fe", 11, 35}, "MS  Fe\x0B\x23"},
      {{'N', 'G', false, "H", 5, 7}, "NG  H \x05\x07"},
      // Row 13 and column 26 would end the line or the file: raised.
      {{' ', ' ', true, "Og", 13, 26}, "  R Og\x7B\x88"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record.symbol);
    EXPECT_EQ(FormatCellRecord(c.record), c.bytes);
    const CellRecord back = ParseCellRecord(c.bytes);
    EXPECT_EQ(back.classLetter, c.record.classLetter);
    EXPECT_EQ(back.stateLetter, c.record.stateLetter);
    EXPECT_EQ(back.marked, c.record.marked);
    EXPECT_EQ(back.symbol, c.record.symbol);
    EXPECT_EQ(back.row, c.record.row);
    EXPECT_EQ(back.column, c.record.column);
  }
  EXPECT_THROW(FormatCellRecord({'M', 'S', false, "Uue", 5, 7}), std::invalid_argument);
  EXPECT_THROW(FormatCellRecord({'M', 'S', false, "", 5, 7}), std::invalid_argument);
  EXPECT_THROW(FormatCellRecord({'\r', 'S', false, "Fe", 5, 7}), std::invalid_argument);
  EXPECT_THROW(ParseCellRecord("MS  Fe\x0B"), std::invalid_argument);
}

TEST(ElementFormat, AShortInfoLineWrittenIsTheLineRead) {
  ShortInfo info;
  info.values = {"Eisen", "Fe", "26", "55.845", "7.874", "1538", "2861", "5.63", "1.83", "7.9024"};
  info.infoText = "^\x9a""bergangsmetall^, fest";
  const std::string line = FormatShortInfoLine(info);
  EXPECT_EQ(line.substr(0, 2 * (kCardFieldWidth + 1)), "Eisen          #Fe             #");
  EXPECT_EQ(line.size(), 10u * (kCardFieldWidth + 1) + info.infoText.size() + 1);
  const ShortInfo back = ParseShortInfoLine(line);
  EXPECT_EQ(back.values, info.values);
  EXPECT_EQ(back.infoText, info.infoText);

  ShortInfo wide = info;
  wide.values[3] = std::string(kCardFieldWidth + 1, '1');
  EXPECT_THROW(FormatShortInfoLine(wide), std::invalid_argument);
  ShortInfo hash = info;
  hash.infoText = "Metall#";
  EXPECT_THROW(FormatShortInfoLine(hash), std::invalid_argument);
  EXPECT_THROW(ParseShortInfoLine("Eisen#Fe#26#"), std::invalid_argument);
}

TEST(ScreenImageFormat, AnImageWrittenIsTheImageRead) {
  std::array<std::string, kImagePages> pages = {std::string(4000, 'a'), std::string(4000, 'b'), "c", ""};
  const std::string file = FormatScreenImage(pages);
  ASSERT_EQ(file.size(), kImageHeaderBytes + kImageLength);
  EXPECT_EQ(file.substr(0, kImageHeaderBytes), std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7));
  const ScreenImageRead read = ReadScreenImage(file);
  ASSERT_EQ(read.fault, ScreenImageRead::Fault::None);
  EXPECT_EQ(read.video.substr(4096, 4000), pages[1]);
  EXPECT_EQ(read.video[4000], '\0');  // the filler
  EXPECT_EQ(read.video[2 * 4096], 'c');
  EXPECT_THROW(FormatScreenImage({std::string(4097, 'x'), "", "", ""}), std::invalid_argument);
}

TEST(ScreenImageFormat, DamagedImagesAreToldApart) {
  const std::string good = FormatScreenImage({"", "", "", ""});
  using F = ScreenImageRead::Fault;
  auto withLength = [&](std::size_t length) {
    std::string s = good;
    s[5] = static_cast<char>(length & 0xFF);
    s[6] = static_cast<char>(length >> 8);
    return s;
  };
  struct Case {
    const char* what;
    std::string file;
    F fault;
    std::size_t needed;
  } cases[] = {
      {"empty", "", F::NoSignature, 0},
      {"no signature", "x" + good.substr(1), F::NoSignature, 0},
      {"header cut", good.substr(0, 6), F::NoSignature, 0},
      {"cut in the last page", good.substr(0, 5000), F::TooShort, kImageHeaderBytes + kImageLength},
      {"the length of three pages", withLength(3 * 4096), F::TooShort, kImageHeaderBytes + kShortestImageLength},
      // The last page's filler may be missing.
      {"four pages without the last filler", withLength(kShortestImageLength).substr(0, 7 + 16288), F::None, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenImageRead read = ReadScreenImage(c.file);
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_EQ(read.needed, c.needed);
    if (c.fault == F::None) {
      EXPECT_EQ(read.video.size(), kShortestImageLength);
    }
  }
}

}  // namespace
}  // namespace stk
