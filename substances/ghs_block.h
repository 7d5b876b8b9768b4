#pragma once
// Today's classification at the top of the substance card: pictograms with
// their names, the signal word in its own colour, the H statements, the CMR
// marks, what pupils may not do, and the source; under it the title of the
// former EU label that follows.
#include <string>
#include <vector>

#include "safety/ghs_tables.h"
#include "safety/risu.h"

namespace stk {

struct App;

// Rows of the block on the card, its title row of the former label included.
inline constexpr int kGhsBlockRows = 9;

// Attributes of the signal words: white on red, white on brown.
inline constexpr std::uint8_t kDangerColour = 0x4F, kWarningColour = 0x6F;

// Draws the block from screen row `top`, the card's interior running from
// column left + 1 to left + width - 2.
void ShowGhsBlock(App& app, const safety::GhsTables& ghs, int record, int top, int left, int width);

// The pupils' line of a record: the rules that apply, or that none forbids.
std::string RisuText(const safety::RisuRestriction& restriction);

// The German name of each pictogram, "GHS02 Flamme" (CP437).
std::vector<std::string> PictogramTexts(const std::vector<std::string>& codes);

}  // namespace stk
