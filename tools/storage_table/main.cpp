// make_storage_table SOURCE OUT: writes LAGERTAB.PSE from the readable
// table (UTF-8), or nothing and a message naming the faulty line.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "core/cp437.h"
#include "tools/storage_table/storage_table_file.h"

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
    const std::string bytes = stk::BuildStorageTableFile(text.str());
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) throw std::runtime_error(std::string(argv[2]) + ": cannot write");
  } catch (const std::exception& e) {
    std::cerr << "make_storage_table: " << argv[1] << " " << stk::Utf8FromCp437(e.what()) << "\n";
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
