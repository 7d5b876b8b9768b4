// make_ghs_files GHS STATEMENTS RISU SECURITY.PSE OUTDIR: writes
// GHSDATEN.PSE, GHSSAETZ.PSE and GHSRISU.PSE into OUTDIR, or nothing and a
// message naming the faulty line.
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/substance_format.h"
#include "safety/ghs_format.h"
#include "tools/ghs_files/ghs_files.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out.flush()) throw std::runtime_error(path + ": cannot write");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::cerr << "usage: make_ghs_files GHS STATEMENTS RISU SECURITY.PSE OUTDIR\n";
    return 2;
  }
  try {
    const stk::GhsSources sources{ReadAll(argv[1]), ReadAll(argv[2]), ReadAll(argv[3]), ReadAll(argv[4])};
    const auto files = stk::BuildGhsFiles(sources, stk::kSubstanceCount);
    const std::string dir = std::string(argv[5]) + "/";
    Write(dir + stk::safety::kGhsDataFileName, files.data);
    Write(dir + stk::safety::kGhsStatementFileName, files.statements);
    Write(dir + stk::safety::kRisuFileName, files.risu);
  } catch (const std::exception& e) {
    std::cerr << "make_ghs_files: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
