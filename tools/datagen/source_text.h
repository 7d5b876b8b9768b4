#pragma once
// Reading the human-written data sources: UTF-8 text files with comment
// lines, turned into CP437 bytes strictly (a character without a CP437 byte
// is an error, never a silent '?').
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace stk::datagen {

// A fault in a source file, with file and line for the message.
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}
};

struct SourceLine {
  int number = 0;      // 1-based line number in the file
  std::string text;    // UTF-8, without the line end
};

// All lines of a UTF-8 text file (LF or CR LF ends).
std::vector<SourceLine> ReadSourceLines(const std::string& path);

// UTF-8 to CP437; throws std::invalid_argument naming the character that has
// no CP437 byte.
std::string StrictCp437(std::string_view utf8);

// Number of characters (code points) of a UTF-8 text.
std::size_t Utf8Length(std::string_view utf8);

std::vector<std::string> Split(std::string_view text, char separator);

// "30h" (hexadecimal) or "30" (decimal) to 0..255; throws std::invalid_argument.
int ParseByteValue(std::string_view text);

// Writes bytes to a file exactly as given.
void WriteBinaryFile(const std::string& path, const std::string& bytes);

}  // namespace stk::datagen
