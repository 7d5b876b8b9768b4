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

}  // namespace stk::dos
