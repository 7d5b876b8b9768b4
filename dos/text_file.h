#pragma once
// DOS text files: a line ends at CR, an LF right after the CR belongs to no
// line, Ctrl-Z ends the file.
#include <string>
#include <vector>

namespace stk::dos {

class TextReader {
 public:
  // Reads the whole file; a missing or unreadable file is ProgramError 53.
  explicit TextReader(const std::string& path);
  // The next line without its end; past the last line, ProgramError 62.
  std::string ReadLine();
  bool AtEnd() const { return pos_ >= data_.size(); }

 private:
  std::string data_;
  std::size_t pos_ = 0;
};

// The first count lines of a file (53 when missing, 62 when it holds fewer).
std::vector<std::string> ReadLines(const std::string& path, std::size_t count);

// Writes the lines, each ended by CR LF, to path. The text goes to a temporary
// file in the same directory first and replaces the old file only when it is
// complete, so a failed write never leaves a truncated file. An existing file
// whose name differs only in case is the one replaced. Failure: ProgramError
// err::WriteFailed.
void WriteSaveFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace stk::dos
