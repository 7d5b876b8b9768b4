#include "units/unit_converter.h"

#include <cfloat>
#include <cmath>

#include "app/app.h"
#include "core/cp437.h"
#include "core/fields.h"
#include "core/number_text.h"
#include "textui/input_field.h"
#include "textui/key_wait.h"
#include "textui/keys.h"
#include "textui/screen_scope.h"

namespace stk {
namespace {

constexpr std::uint8_t kDot = 249, kSquare = 254, kArrow = 29, kShade = 177;
constexpr std::uint8_t kDotColour = 0x38;     // dark grey on cyan
constexpr std::uint8_t kCursorColour = 0x3E;  // yellow on cyan
constexpr std::uint8_t kFactorColour = 0x71;  // blue on light grey
constexpr int kLineRow = 20, kLineCol = 10, kLineWidth = 58;
constexpr int kPromptRow = 23, kPromptCol = 8;
constexpr int kGridClick = 130;  // scan code of a click in the grid

std::string Label(const textui::Ui& ui, int row, int col) {
  return TrimRight(ui.ReadChars(row, col, 4));
}

std::string FitLine(std::string line) {
  line.resize(kLineWidth, ' ');
  return line;
}

void PrintDot(App& app, int row, int column) {
  app.ui.WriteAt(CellScreenRow(row), CellScreenColumn(column), std::string(1, static_cast<char>(kDot)),
                 kDotColour);
}

// Where a value stands against the single-precision range the page shows.
enum class Range { Fits, TooLarge, TooSmall };

Range RangeOf(double d) {
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return Range::TooLarge;
  if (d != 0 && std::fabs(d) < FLT_MIN) return Range::TooSmall;
  return Range::Fits;
}

// A number typed with a digit other than 0 that still reads as 0 lies below
// even the double range (1E-400).
bool LostToZero(const std::string& text, double value) {
  if (value != 0) return false;
  std::string mantissa = text.substr(0, text.find_first_of("EeDd"));
  return mantissa.find_first_of("123456789") != std::string::npos;
}

}  // namespace

// The reason a typed value cannot be converted, or nothing when it can.
std::optional<std::string> RefusedValue(const std::string& text, double value, double factor) {
  if (!IsNumberText(text)) return Cp437("Kein Zahlenwert!");
  Range given = LostToZero(text, value) ? Range::TooSmall : RangeOf(value);
  Range result = given == Range::Fits ? RangeOf(value * factor) : given;
  if (result == Range::TooLarge) return Cp437("Zu großer Wert!");
  if (result == Range::TooSmall) return Cp437("Zu kleiner Wert!");
  return std::nullopt;
}

namespace {
}  // namespace

void DefineConverterZones(App& app) {
  auto& ui = app.ui;
  using namespace textui::key;
  ui.AddMouseZone(4, 9, 1, 3, Esc, textui::ScanOf(wEsc));
  ui.AddMouseZone(4, 13, 1, 16, Enter, textui::ScanOf(wEnter));
  ui.AddMouseZone(4, 30, 1, 3, Plus, textui::ScanOf(wChar('+')));
  ui.AddMouseZone(8, 34, 11, 35, 0, kGridClick);
  ui.AddMouseZone(25, 58, 1, 11, 0, F1);
  ui.AddMouseZone(25, 70, 1, 11, Esc, textui::ScanOf(wEsc));
}

void MoveCellCursor(App& app, const ConverterState& s) {
  PrintDot(app, s.previousRow, s.previousColumn);
  app.ui.WriteAt(CellScreenRow(s.row), CellScreenColumn(s.column), std::string(1, static_cast<char>(kSquare)),
                 kCursorColour);
}

void ShowUnitFactor(App& app, const ConversionTable& factors, ConverterState& s) {
  auto& ui = app.ui;
  s.givenLabel = Label(ui, CellScreenRow(s.row), 10);
  s.targetLabel = Label(ui, 6, CellScreenColumn(s.column) - 1);
  std::string line = " 1 " + s.givenLabel + " " + static_cast<char>(kArrow) + " " +
                     factors.factor[s.table][s.row][s.column] + " " + s.targetLabel;
  ui.WriteAt(kLineRow, kLineCol, FitLine(line), kFactorColour);
}

void SelectCellByMouse(App& app, ConverterState& s) {
  const int r = app.ui.MouseRow(), c = app.ui.MouseCol();
  if (r < 8 || r > 18 || r % 2 != 0) return;
  if (c < 34 || c > 68) return;
  const int band = (c - 34) / 6;  // bands of five columns with one gap column
  if ((c - 34) % 6 == 5) return;
  s.row = (r - 6) / 2;
  s.column = band + 1;
}

void SwitchConversionTable(App& app, ConverterState& s) {
  s.table = 1 - s.table;
  app.ui.SetPage(2 + s.table);
}

void ConvertEnteredValue(App& app, const ConversionTable& factors, const ConverterState& s) {
  auto& ui = app.ui;
  for (;;) {
    ui.WriteCharsAt(kLineRow, kLineCol, " Wert(geg.):");
    // The underscores stay while the user types: they show how long the
    // field is.
    std::string text = textui::EditDefaultText(ui, kLineRow, 22, std::string(45, '_'), '_');
    const bool escaped = ui.LastKey() == textui::key::Esc;
    std::string cleaned;
    for (char c : text) {
      if (c == '_') continue;
      cleaned += c == ',' ? '.' : c;
    }
    if (escaped) return;
    cleaned = TrimRight(std::move(cleaned));

    // In double, so that a result below the single-precision range is
    // seen as such and not shown as 0.
    const double v = ParseNumber(cleaned);
    const double f = ParseNumber(factors.factor[s.table][s.row][s.column]);
    if (auto refused = RefusedValue(cleaned, v, f)) {
      ui.WriteCharsAt(kLineRow, kLineCol, FitLine(*refused));
      ui.Sleep(2.0);
      ui.DropTypeAhead();  // keys typed during the message were not meant for the new field
      continue;
    }
    const double r = v * f;
    std::string line = FormatNumber(static_cast<float>(v), 7) + " " + s.givenLabel + " " +
                       static_cast<char>(kArrow) + FormatNumber(static_cast<float>(r), 7) + " " + s.targetLabel;
    ui.WriteCharsAt(kLineRow, kLineCol, FitLine(line));
    ui.WriteCharsAt(kPromptRow, kPromptCol, Cp437("Eine Taste drücken.."));
    ui.WaitKey();
    ui.WriteCharsAt(kPromptRow, kPromptCol, std::string(20, static_cast<char>(kShade)));
    return;
  }
}

void RunUnitConverter(App& app, const ConversionTable& factors) {
  auto& ui = app.ui;
  using namespace textui::key;
  ConverterState s;
  ui.SetPage(2 + s.table);
  for (;;) {
    textui::ScreenScope zones(ui);
    DefineConverterZones(app);
    s.row = s.column = 1;
    s.previousRow = s.previousColumn = 1;
    MoveCellCursor(app, s);
    ShowUnitFactor(app, factors, s);
    int key = 0;
    for (;;) {
      key = WaitForKey(ui, zones.added());
      if (key == Enter || key == Esc) zones.DropZones();
      const bool moves = key == Right || key == Left || key == Down || key == Up || key == End ||
                         key == Home || key == kGridClick;
      if (moves) {
        s.previousRow = s.row;
        s.previousColumn = s.column;
      }
      switch (key) {
        case Right: s.column = s.column == 6 ? 1 : s.column + 1; break;
        case Left: s.column = s.column == 1 ? 6 : s.column - 1; break;
        case Down: s.row = s.row == 6 ? 1 : s.row + 1; break;
        case Up: s.row = s.row == 1 ? 6 : s.row - 1; break;
        case End: s.row = s.column = 6; break;
        case Home: s.row = s.column = 1; break;
        case kGridClick: SelectCellByMouse(app, s); break;
        case F1: ShowHelp(app, "PSE_HELP.BCT", "Einheiten"); break;
        case Plus:
          PrintDot(app, s.row, s.column);
          SwitchConversionTable(app, s);
          break;
        default: break;
      }
      MoveCellCursor(app, s);
      ShowUnitFactor(app, factors, s);
      if (key == Enter || key == Esc) break;
    }
    if (key == Esc) {
      PrintDot(app, s.row, s.column);
      ui.SetPage(0);
      return;
    }
    ConvertEnteredValue(app, factors, s);
    PrintDot(app, s.row, s.column);
  }
}

}  // namespace stk
