// helpc SOURCE_FOLDER OUTPUT.BCT: compiles the *.txt help sources of a folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/helpc/help_compiler.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Aufruf: helpc QUELLORDNER AUSGABE.BCT\n";
    return 2;
  }
  std::string folder = argv[1], output = argv[2];
  try {
    auto result = stk::help::CompileHelp(stk::help::ReadHelpSources(folder));
    for (const auto& w : result.warnings) std::cerr << w << " (Warnung)\n";
    std::string temp = output + ".tmp";
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      out.write(result.bytes.data(), static_cast<std::streamsize>(result.bytes.size()));
      if (!out) {
        std::cerr << output << ": kann nicht geschrieben werden\n";
        return 1;
      }
    }
    std::filesystem::rename(temp, output);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    std::error_code ec;
    std::filesystem::remove(output, ec);  // no stale file after a refused source
    return 1;
  }
}
