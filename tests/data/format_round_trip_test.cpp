// Every record of the shipped files, read through its format description
// and written again, gives the same bytes: the description the program
// reads with is the one the files were written by.
#include <gtest/gtest.h>

#include "app/element_format.h"
#include "app/screen_image_format.h"
#include "app/substance_format.h"
#include "tests/data/shipped_files.h"

namespace stk::datatest {
namespace {

TEST(ShippedFormats, SubstanceRecordsReadAndWriteBackUnchanged) {
  const auto lines = ShippedLines(kSubstanceFileName);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kSubstanceCount));
  for (int n = 1; n <= kSubstanceCount; ++n) {
    SCOPED_TRACE(n);
    const SubstanceRecord r = ParseSubstanceLine(lines[n - 1]);
    EXPECT_EQ(r.number, n);
    EXPECT_EQ(FormatSubstanceLine(r), lines[n - 1]);
  }
}

TEST(ShippedFormats, ElementRecordsReadAndWriteBackUnchanged) {
  const auto records = ShippedLines(kCellRecordFileName);
  ASSERT_EQ(records.size(), 1u);
  ASSERT_EQ(records[0].size(), static_cast<std::size_t>(kCellCount * kCellRecordWidth));
  for (int n = 1; n <= kCellCount; ++n) {
    SCOPED_TRACE(n);
    const std::string record = records[0].substr((n - 1) * kCellRecordWidth, kCellRecordWidth);
    EXPECT_EQ(FormatCellRecord(ParseCellRecord(record)), record);
  }
  const auto infos = ShippedLines(kShortInfoFileName);
  ASSERT_EQ(infos.size(), static_cast<std::size_t>(kCellCount));
  for (int n = 1; n <= kCellCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(FormatShortInfoLine(ParseShortInfoLine(infos[n - 1])), infos[n - 1]);
  }
}

TEST(ShippedFormats, TheScreenImageReadsAndWritesBackUnchanged) {
  const std::string file = ReadShipped(kScreenImageFileName);
  const ScreenImageRead read = ReadScreenImage(file);
  ASSERT_EQ(read.fault, ScreenImageRead::Fault::None);
  std::array<std::string, kImagePages> pages;
  for (int p = 0; p < kImagePages; ++p) pages[p] = read.video.substr(p * textui::kPageBytes, textui::kPageBytes);
  EXPECT_EQ(FormatScreenImage(pages), file);
}

}  // namespace
}  // namespace stk::datatest
