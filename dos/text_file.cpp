#include "dos/text_file.h"

#include "core/program_error.h"
#include "dos/files.h"

namespace stk::dos {

TextReader::TextReader(const std::string& path) {
  data_ = ReadDataFile(path);
  if (auto eof = data_.find('\x1a'); eof != std::string::npos) data_.resize(eof);
}

std::string TextReader::ReadLine() {
  if (AtEnd()) throw ProgramError(err::InputPastEnd);
  auto cr = data_.find('\r', pos_);
  std::string line;
  if (cr == std::string::npos) {
    line = data_.substr(pos_);
    pos_ = data_.size();
  } else {
    line = data_.substr(pos_, cr - pos_);
    pos_ = cr + 1;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  }
  return line;
}

std::vector<std::string> ReadLines(const std::string& path, std::size_t count) {
  TextReader reader(path);
  std::vector<std::string> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) lines.push_back(reader.ReadLine());
  return lines;
}

}  // namespace stk::dos
