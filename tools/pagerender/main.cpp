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

#include "app/element_format.h"
#include "app/screen_image_format.h"
#include "app/settings_format.h"
#include "core/cp437.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + " cannot be read");
  return {std::istreambuf_iterator<char>(in), {}};
}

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
    using namespace stk;
    const ScreenImageRead image = ReadScreenImage(ReadFile(dir + "/" + kScreenImageFileName));
    std::string cells = ReadFile(dir + "/" + kCellRecordFileName);
    std::string settings = ReadFile(dir + "/" + kSettingsFileName);
    if (image.fault != ScreenImageRead::Fault::None || cells.size() < kCellRecordWidth * kCellCount ||
        settings.size() < kSettingCount) {
      throw std::runtime_error("data files too short");
    }
    const Settings colours = SettingsFromLine(settings.substr(0, kSettingCount));
    Screen pages[kImagePages];
    for (int p = 0; p < kImagePages; ++p)
      std::copy_n(image.video.begin() + p * textui::kPageBytes, pages[p].bytes.size(), pages[p].bytes.begin());
    for (int n = 0; n < kCellCount; ++n) {
      const CellRecord rec = ParseCellRecord(std::string_view(cells).substr(n * kCellRecordWidth));
      pages[kTablePage].Write(rec.row, rec.column, " " + rec.symbol + (rec.symbol.size() == 1 ? " " : ""),
                              rec.marked ? colours.markedElementColour : colours.symbolColour);
    }
    Save(argv[2], "table", pages[kTablePage]);
    Save(argv[2], "energy", pages[kEnergyPage]);
    Save(argv[2], "pressure", pages[kPressurePage]);
    std::cout << PlainText(pages[kTablePage]) << '\n' << PlainText(pages[kEnergyPage]) << '\n'
              << PlainText(pages[kPressurePage]);
  } catch (const std::exception& e) {
    std::cerr << "stk_render_pages: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
