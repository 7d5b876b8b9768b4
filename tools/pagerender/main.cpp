// Shows the shipped screen image as a reviewer would see it: page 0 with
// every element symbol painted into its cell (in the default colours of
// GLOB_VAR.PSE), and the two converter pages.
//   stk_render_pages PROGRAM_DIR OUT_DIR
// writes table.txt, energy.txt and pressure.txt (UTF-8) and the same pages
// with ANSI colours as *.ansi (view them with "cat" in a terminal).
#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "core/cp437.h"

namespace {

constexpr int kPageBytes = 4096;
constexpr int kElements = 118;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + " cannot be read");
  return {std::istreambuf_iterator<char>(in), {}};
}

int PositionValue(unsigned char c) { return c > 110 ? c - 110 : c; }

struct Screen {
  std::array<unsigned char, 4000> bytes{};
  void Write(int row, int col, const std::string& text, unsigned char attr) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      int off = (row - 1) * 160 + (col - 1 + static_cast<int>(i)) * 2;
      bytes[off] = static_cast<unsigned char>(text[i]);
      bytes[off + 1] = attr;
    }
  }
};

std::string PlainText(const Screen& s) {
  std::string out;
  for (int r = 0; r < 25; ++r) {
    for (int c = 0; c < 80; ++c) stk::AppendUtf8(out, stk::Cp437ToUnicode(s.bytes[r * 160 + c * 2]));
    out += '\n';
  }
  return out;
}

std::string AnsiText(const Screen& s) {
  static const int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // VGA to ANSI colour numbers
  std::string out;
  for (int r = 0; r < 25; ++r) {
    int last = -1;
    for (int c = 0; c < 80; ++c) {
      int attr = s.bytes[r * 160 + c * 2 + 1];
      if (attr != last) {
        int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
        out += "\x1b[0;" + std::to_string((fg & 8 ? 90 : 30) + kAnsi[fg & 7]) + ";" +
               std::to_string(40 + kAnsi[bg]) + "m";
        last = attr;
      }
      stk::AppendUtf8(out, stk::Cp437ToUnicode(s.bytes[r * 160 + c * 2]));
    }
    out += "\x1b[0m\n";
  }
  return out;
}

void Save(const std::string& dir, const std::string& name, const Screen& s) {
  std::ofstream(dir + "/" + name + ".txt", std::ios::binary) << PlainText(s);
  std::ofstream(dir + "/" + name + ".ansi", std::ios::binary) << AnsiText(s);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: stk_render_pages PROGRAM_DIR OUT_DIR\n";
    return 2;
  }
  try {
    std::string dir = argv[1];
    std::string image = ReadFile(dir + "/PSE_MASK.BLD").substr(7);
    std::string cells = ReadFile(dir + "/PSEDATEN.PSE");
    std::string settings = ReadFile(dir + "/GLOB_VAR.PSE");
    if (image.size() < 4 * kPageBytes || cells.size() < 8 * kElements || settings.size() < 23) {
      throw std::runtime_error("data files too short");
    }
    auto symbolColour = static_cast<unsigned char>(settings[14]);
    auto markedColour = static_cast<unsigned char>(settings[16]);
    Screen pages[4];
    for (int p = 0; p < 4; ++p) std::copy_n(image.begin() + p * kPageBytes, 4000, pages[p].bytes.begin());
    for (int n = 0; n < kElements; ++n) {
      std::string rec = cells.substr(n * 8, 8);
      int row = PositionValue(rec[6]), col = PositionValue(rec[7]);
      pages[0].Write(row, col, rec.substr(3, 3), rec[2] == 'R' ? markedColour : symbolColour);
    }
    Save(argv[2], "table", pages[0]);
    Save(argv[2], "energy", pages[2]);
    Save(argv[2], "pressure", pages[3]);
    std::cout << PlainText(pages[0]) << '\n' << PlainText(pages[2]) << '\n' << PlainText(pages[3]);
  } catch (const std::exception& e) {
    std::cerr << "stk_render_pages: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
