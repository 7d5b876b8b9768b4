// make_security_pse SOURCE OUTPUT: SECURITY.PSE from the readable substance
// table, or nothing and a message naming the faulty line.
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/substance_format.h"
#include "tools/substance_file/security_pse.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_security_pse SOURCE OUTPUT\n";
    return 2;
  }
  const std::string source = argv[1], output = argv[2];
  std::ifstream in(source);
  if (!in) {
    std::cerr << source << ":0: cannot read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string bytes;
  try {
    bytes = stk::BuildSecurityPse(text.str(), source, stk::kSubstanceCount);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  file << bytes;
  if (!file.flush()) {
    std::cerr << output << ":0: cannot write\n";
    return 1;
  }
  return 0;
}
