#pragma once
// PSE_MASK.BLD: a memory image of the four text pages, as a BLOAD file.
// A header of 7 bytes (FDh, then the segment B800h and the offset 0 it was
// taken from and the length, each a word low byte first), then the pages of
// 4096 bytes: 80x25 cells of character and attribute and a filler of 96 NULs.
//
//   page 0  the periodic table without its symbols (the program paints them)
//   page 1  the cell map: every cell of an element holds its number as a
//           position byte (app/element_format.h), every other one 177
//   page 2  the energy converter, page 3 the pressure converter
//
// The generator of the shipped file and the program both go by this.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "textui/backend.h"

namespace stk {

inline constexpr const char* kScreenImageFileName = "PSE_MASK.BLD";
inline constexpr std::uint8_t kImageSignature = 0xFD;
inline constexpr std::size_t kImageHeaderBytes = 7;
inline constexpr int kImagePages = textui::kPages;
inline constexpr std::size_t kImageLength = static_cast<std::size_t>(kImagePages) * textui::kPageBytes;
// Four complete pages: the filler of the last may be left out.
inline constexpr std::size_t kShortestImageLength = kImageLength - (textui::kPageBytes - 2 * textui::kRows * textui::kCols);
inline constexpr std::uint8_t kNoElement = 177;

enum ImagePage { kTablePage = 0, kCellMapPage = 1, kEnergyPage = 2, kPressurePage = 3 };

// Header and pages; each page's bytes (up to 4096) are filled with NULs.
std::string FormatScreenImage(const std::array<std::string, kImagePages>& pages);

// What a file holds: the image bytes after the header, or why it is none.
struct ScreenImageRead {
  enum class Fault { None, NoSignature, TooShort } fault = Fault::None;
  std::string video;       // the length the header names
  std::size_t needed = 0;  // for TooShort: the bytes the image needs
};
ScreenImageRead ReadScreenImage(const std::string& file);

}  // namespace stk
