#pragma once
// The data files as they lie in the built program directory, read for the
// data tests.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/element_format.h"
#include "app/screen_image_format.h"

namespace stk::datatest {

inline std::string ReadShipped(const std::string& name) {
  std::ifstream in(std::string(STK_TEST_PROGRAM_DIR) + name, std::ios::binary);
  EXPECT_TRUE(in) << name << " is not in the program directory";
  return {std::istreambuf_iterator<char>(in), {}};
}

// The CR LF lines of a shipped text file.
inline std::vector<std::string> ShippedLines(const std::string& name) {
  std::string all = ReadShipped(name);
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < all.size()) {
    auto end = all.find("\r\n", pos);
    if (end == std::string::npos) {
      ADD_FAILURE() << name << ": last line without CR LF";
      break;
    }
    lines.push_back(all.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// The elements of the table, 1 to 118.
inline constexpr int kElements = kCellCount;

// One cell of a page of PSE_MASK.BLD.
struct MaskCell {
  unsigned char ch = 0, attr = 0;
};

class ScreenImage {
 public:
  ScreenImage() : bytes_(ReadShipped(kScreenImageFileName)) {}
  const std::string& bytes() const { return bytes_; }
  MaskCell At(int page, int row, int col) const {
    std::size_t off = kImageHeaderBytes + page * textui::kPageBytes + (row - 1) * 160 + (col - 1) * 2;
    if (off + 1 >= bytes_.size()) return {};
    return {static_cast<unsigned char>(bytes_[off]), static_cast<unsigned char>(bytes_[off + 1])};
  }
  std::string Text(int page, int row, int col, int length) const {
    std::string s;
    for (int i = 0; i < length; ++i) s += static_cast<char>(At(page, row, col + i).ch);
    return s;
  }

 private:
  std::string bytes_;
};

// Atomic number, row and column of each cell record, 1-based.
struct CellPlace {
  int row = 0, column = 0;
};

inline std::vector<CellPlace> CellPlaces(const std::string& records) {
  std::vector<CellPlace> places(kElements + 1);
  for (int n = 1; n <= kElements && n * kCellRecordWidth <= static_cast<int>(records.size()); ++n) {
    const CellRecord r = ParseCellRecord(std::string_view(records).substr((n - 1) * kCellRecordWidth));
    places[n] = {r.row, r.column};
  }
  return places;
}

}  // namespace stk::datatest
