#include "core/fields.h"

#include "core/program_error.h"

namespace stk {

std::string TrimRight(std::string text) {
  auto end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

std::string Trim(std::string text) {
  text = TrimRight(std::move(text));
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::string TrimSpace(std::string_view text) {
  const auto b = text.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) return {};
  return std::string(text.substr(b, text.find_last_not_of(" \t\r") - b + 1));
}

std::string ExtractField(std::string& line, int j) {
  line = TrimRight(std::move(line));
  std::size_t start = 0;
  for (int k = 1; k < j; ++k) {
    auto hash = line.find('#', start);
    if (hash == std::string::npos) throw ProgramError(err::MissingField);
    start = hash + 1;
  }
  auto end = line.find('#', start);
  if (j < 1 || end == std::string::npos) throw ProgramError(err::MissingField);
  return line.substr(start, end - start);
}

std::string PadLeft(std::string& text, char fill, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), fill);
  return text;
}

}  // namespace stk
