#include "dos/text_file.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/program_error.h"
#include "dos/files.h"

namespace stk::dos {

TextReader::TextReader(const std::string& path) {
  auto data = ReadBinaryFile(path);
  if (!data) throw ProgramError(err::FileNotFound, "cannot open " + path);
  data_ = std::move(*data);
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

void WriteSaveFile(const std::string& path, const std::vector<std::string>& lines) {
  namespace fs = std::filesystem;
  fs::path target(path);
  fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string dirText = dir.string() + "/";
  if (auto existing = FindFile(dirText, target.filename().string())) target = *existing;
  fs::path temp = dir / (".stk-save-" + std::to_string(::getpid()) + ".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw ProgramError(err::WriteFailed, "cannot create " + temp.string());
    for (const auto& line : lines) out << line << "\r\n";
    out.flush();
    if (!out) {
      out.close();
      std::error_code ec;
      fs::remove(temp, ec);
      throw ProgramError(err::WriteFailed, "cannot write " + temp.string());
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw ProgramError(err::WriteFailed, "cannot replace " + target.string());
  }
}

}  // namespace stk::dos
