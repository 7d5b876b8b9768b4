#pragma once
// The three element files: the cell records, the short informations and the
// four-page screen image.
#include <string>
#include <vector>

#include "tools/datagen/element_source.h"
#include "tools/datagen/page_source.h"

namespace stk::datagen {

// One line of 118 records of 8 characters: class, state, "R" or blank, the
// display symbol (blank, symbol in two characters), row and column.
std::string CellRecordLine(const std::vector<ElementRow>& rows);

// Fields 1..10 blank-filled to the card width, each with its "#", then the
// info-line text and its "#".
std::string ShortInfoLine(const ElementRow& row);

// The off-screen map: every position of an element's cell holds its number
// as a PositionByte, every other position 177.
Page CellMap(const std::vector<ElementRow>& rows);

// Header (FDh, segment, offset, length) and the four pages of 4096 bytes.
std::string ScreenImage(const Page& table, const Page& cellMap, const Page& energy, const Page& pressure);

// Reads SOURCE_DIR/elements.txt and the page drawings, checks that the mask
// leaves every cell free, and writes the three files into outDir.
void WriteElementFiles(const std::string& sourceDir, const std::string& outDir);

}  // namespace stk::datagen
