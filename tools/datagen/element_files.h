#pragma once
// The three element files: the cell records, the short informations and the
// four-page screen image.
#include <string>
#include <vector>

#include "tools/datagen/element_source.h"
#include "tools/datagen/page_source.h"

namespace stk::datagen {

// The one line of PSEDATEN.PSE (app/element_format.h), without its end.
std::string CellRecordLine(const std::vector<ElementRow>& rows);

// A line of PSEINFOS.PSE, without its end.
std::string ShortInfoLine(const ElementRow& row);

// The off-screen map: every position of an element's cell holds its number
// as a PositionByte, every other position kNoElement.
Page CellMap(const std::vector<ElementRow>& rows);

// PSE_MASK.BLD (app/screen_image_format.h) from its four pages.
std::string ScreenImage(const Page& table, const Page& cellMap, const Page& energy, const Page& pressure);

// Reads SOURCE_DIR/elements.txt and the page drawings, checks that the mask
// leaves every cell free, and writes the three files into outDir.
void WriteElementFiles(const std::string& sourceDir, const std::string& outDir);

}  // namespace stk::datagen
