#include "setup/preview.h"

#include <algorithm>
#include <cstdint>

#include "core/cp437.h"
#include "help/help_schemes.h"
#include "setup/setting_table.h"

namespace stk::setup {

using namespace preview;

namespace {

class Painter {
 public:
  Painter(textui::Ui& ui, const std::string& record) : ui_(ui), record_(record) {}

  std::uint8_t At(int position) const { return static_cast<std::uint8_t>(record_[position - 1]); }

  void Backdrop() {
    ui_.FillRect(kTop, kLeft, kBottom - kTop + 1, kRight - kLeft + 1, At(pos::BackdropChar),
                 At(pos::BackdropColour));
  }

  void TablePiece() {
    static const char* kSymbols[] = {"Rb", "Sr", "Y", "Zr", "Nb", "Mo", "Tc", "Ru"};
    for (int i = 0; i < 8; ++i) {
      std::uint8_t attr = At(pos::Symbol);
      if (i + 1 == kCursorCell) attr = At(pos::Cursor);
      if (i + 1 == kMarkedCell) attr = At(pos::Marked);
      Cell(kTableRow, kTableCol + i * kCellWidth, kSymbols[i], attr);
    }
    // The views: metals, non-metals, semi-metals, gaseous, solid, liquid.
    static const char* kViews[] = {"Fe", "C", "Si", "He", "Cu", "Hg"};
    static const char* kLetters = "MNHGSL";
    for (int i = 0; i < 6; ++i) {
      int col = kViewCol + i * (kCellWidth + 1);
      Cell(kViewRow, col, kViews[i], At(pos::Metal + i));
      ui_.WriteAt(kViewRow + 1, col + 1, std::string(1, kLetters[i]), At(pos::BackdropColour));
    }
  }

  void Menu() {
    const std::uint8_t window = At(pos::MenuWindow);
    Window(kMenuTop, kMenuLeft, kMenuHeight, kMenuWidth, window, At(pos::MenuFrame),
           At(pos::MenuShadow));
    ui_.WriteCentred(kMenuTop, kMenuLeft, kMenuLeft + kMenuWidth - 1, " Charakter ",
                     At(pos::MenuTitle));
    static const char* kItems[] = {"Metalle", "Nichtmetalle", "Halbmetalle"};
    for (int i = 0; i < 3; ++i) {
      std::string line = std::string(" ") + kItems[i];
      line.resize(kMenuWidth - 2, ' ');
      const int row = kMenuTop + 1 + i;
      const bool bar = i == 1;
      ui_.WriteAt(row, kMenuLeft + 1, line, bar ? At(pos::SelectionBar) : At(pos::MenuItem));
      if (!bar) ui_.ColourRect(row, kMenuLeft + 2, 1, 1, At(pos::HotKey));
    }
  }

  void Card() {
    const std::uint8_t colour = At(pos::Card);
    Window(kCardTop, kCardLeft, kCardHeight, kCardWidth, colour, 8, 2);
    ui_.WriteCentred(kCardTop + 1, kCardLeft, kCardLeft + kCardWidth - 1, "Eisen", colour);
    ui_.WriteAt(kCardTop + 2, kCardLeft + 2, "Dichte:", colour);
    ui_.WriteAt(kCardTop + 2, kCardLeft + 11, "7,874", At(pos::CardValue));
    ui_.WriteAt(kCardTop + 3, kCardLeft + 2, "Masse:", colour);
    ui_.WriteAt(kCardTop + 3, kCardLeft + 11, "55,85", At(pos::CardValue));
  }

  void StatusLine() {
    const std::uint8_t normal = At(pos::Status);
    const int col = ui_.WriteMarkup(kStatusRow, kLeft, Cp437(" ^F1^-Hilfe │ ^F2^-Typ │ ^Esc^-Ende"), normal,
                                    At(pos::StatusHighlight));
    ui_.FillRect(kStatusRow, col, 1, kRight - col + 1, ' ', normal);
  }

  void Help() {
    // The viewer is always drawn without a shadow.
    const help::HelpOutfit o = help::HelpScheme(std::clamp<int>(At(pos::HelpScheme), 1, 5));
    const std::uint8_t highlight = o.colours[0], normal = o.colours[1], link = o.colours[2],
                       selected = o.colours[3], title = o.colours[4];
    Window(kHelpTop, kHelpLeft, kHelpHeight, kHelpWidth, o.windowColour, o.frameStyle, 0);
    const int inner = kHelpLeft + 1, width = kHelpWidth - 2;
    ui_.FillRect(kHelpTop + 1, inner, 1, width, ' ', title);
    ui_.WriteCentred(kHelpTop + 1, inner, inner + width - 1, "Eisen", title);
    ui_.FillRect(kHelpTop + 2, inner, 1, width, o.ruleChar, o.windowColour);
    int row = kHelpTop + 3;
    ui_.FillRect(row, inner, 2, width, ' ', normal);
    ui_.WriteAt(row, inner + 1, "Ein", normal);
    ui_.WriteAt(row, inner + 5, "Metall", highlight);
    ui_.WriteAt(row, inner + 12, "der 8. Gruppe.", normal);
    ++row;
    ui_.WriteAt(row, inner + 1, "Siehe", normal);
    ui_.WriteAt(row, inner + 7, "Kobalt", selected);
    ui_.WriteAt(row, inner + 15, "Nickel", link);
  }

 private:
  // A table cell: the symbol after one blank, four columns in one colour.
  void Cell(int row, int col, const std::string& symbol, std::uint8_t attr) {
    std::string text = " " + symbol;
    text.resize(kCellWidth, ' ');
    ui_.WriteAt(row, col, text, attr);
  }

  // A window as the screen layer draws it: filled, framed, with its shadow.
  void Window(int top, int left, int height, int width, std::uint8_t colour, int frame,
              int shadow) {
    ui_.FillRect(top, left, height, width, ' ', colour);
    ui_.DrawFrame(top, left, height, width, frame, colour);
    const int bottom = top + height;
    if (shadow == 1) {
      ui_.ColourRect(top + 1, left - 2, height, 2, 0x07);
      ui_.ColourRect(bottom, left - 2, 1, width, 0x07);
    } else if (shadow >= 2) {
      ui_.ColourRect(top + 1, left + width, height, 2, 0x07);
      ui_.ColourRect(bottom, left + 2, 1, width, 0x07);
    }
  }

  textui::Ui& ui_;
  const std::string& record_;
};

}  // namespace

void DrawPreview(textui::Ui& ui, const std::string& record) {
  Painter p(ui, record);
  p.Backdrop();
  p.TablePiece();
  p.Menu();
  p.Card();
  p.StatusLine();
  p.Help();
}

}  // namespace stk::setup
