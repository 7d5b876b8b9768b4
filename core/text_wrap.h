#pragma once
// Breaking a message into lines of a box: at blanks, a word longer than a
// line cut.
#include <string>
#include <vector>

namespace stk {

std::vector<std::string> WrapWords(const std::string& text, std::size_t width);

}  // namespace stk
