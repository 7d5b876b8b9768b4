// make_storage_table SOURCE OUT: writes LAGERTAB.PSE from the readable
// table (UTF-8), or nothing and a message naming the faulty line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "core/cp437.h"
#include "safety/storage_table_format.h"

namespace {

// The text line by line in CP437 (the line ends are no characters of it);
// a character without a CP437 code is refused, not turned into "?".
std::string Cp437Lines(const std::string& utf8) {
  std::string out;
  std::istringstream in(utf8);
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string cp437 = stk::Cp437(line);
    if (stk::Utf8FromCp437(cp437) != line)
      throw std::invalid_argument("Zeile " + std::to_string(n) + ": ein Zeichen ohne CP437-Code");
    out += cp437 + "\n";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_storage_table SOURCE OUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "make_storage_table: " << argv[1] << ": cannot read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    const auto table = stk::safety::ParseStorageTable(Cp437Lines(text.str()));
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << stk::safety::FormatStorageTable(table);
    if (!out.flush()) throw std::runtime_error(std::string(argv[2]) + ": cannot write");
  } catch (const std::exception& e) {
    std::cerr << "make_storage_table: " << argv[1] << " " << stk::Utf8FromCp437(e.what()) << "\n";
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
