#pragma once
// The two string helpers that every record of the program is cut with.
#include <string>
#include <string_view>

namespace stk {

// Removes the trailing blanks of line (stored back), then returns the text
// between the (j-1)-th and the j-th "#". A missing j-th "#" is a ProgramError.
std::string ExtractField(std::string& line, int j);

// Puts (width - length) copies of fill in front of a shorter text, stores the
// result back and returns it.
std::string PadLeft(std::string& text, char fill, std::size_t width);

// Trailing blanks removed (a copy); the trim that ExtractField does in place.
std::string TrimRight(std::string text);
// Blanks at both ends removed (a copy).
std::string Trim(std::string text);
// Blanks, tabs and CRs off both ends: the readable sources under data/.
std::string TrimSpace(std::string_view text);

}  // namespace stk
