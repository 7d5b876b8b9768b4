#include "help/help_viewer.h"

#include <algorithm>
#include <utility>

#include "core/cp437.h"
#include "dos/files.h"
#include "help/help_file.h"
#include "help/help_format.h"
#include "help/topic_layout.h"
#include "textui/field_edit.h"
#include "textui/key_wait.h"
#include "textui/screen_scope.h"

namespace stk::help {
namespace {

using textui::KeyWord;

constexpr int kLinkClickScan = 0xF1;  // the text area's zone: a click on a link
constexpr int kPromptWidth = 30;
constexpr int kMinWindowTextWidth = 40;  // room for the buttons and the prompt
constexpr const char* kNotFound = "  Kein Stichwort gefunden!";
constexpr double kNotFoundSeconds = 1.5;  // as long as the substance list's message

struct Place {
  int entry = 0;
  int first = 0;     // first visible line
  int selected = 0;  // 1-based link of the page, 0 when none
};

class Viewer {
 public:
  Viewer(textui::Ui& ui, const HelpLook& look, const HelpFile& file) : ui_(ui), file_(file) {
    outfit_ = look.outfit;
    width_ = std::clamp(file.width(), 1, kMaxTextWidth);
    int windowText = std::max(width_, kMinWindowTextWidth);
    winWidth_ = windowText + 5;
    height_ = std::clamp(look.area.height, kWindowOverheadRows + 3, textui::kRows);
    top_ = std::clamp(look.area.top, 1, textui::kRows - height_ + 1);
    left_ = (textui::kCols + 1 - winWidth_) / 2 + 1;
    visible_ = height_ - kWindowOverheadRows;
    textTop_ = top_ + 3;
    textLeft_ = left_ + 2;
    barCol_ = left_ + winWidth_ - 2;
  }

  void Run(Place start, bool legend);

 private:
  std::uint8_t Colour(CellKind k) const {
    switch (k) {
      case CellKind::Highlight: return outfit_.colours[0];
      case CellKind::Link: return outfit_.colours[2];
      default: return outfit_.colours[1];
    }
  }
  std::uint8_t Normal() const { return outfit_.colours[1]; }
  std::uint8_t SelectedColour() const { return outfit_.colours[3]; }
  std::uint8_t TitleColour() const { return outfit_.colours[4]; }
  int Highest() const { return std::max(0, static_cast<int>(topic_.lines.size()) - visible_); }
  int LinkCount() const { return static_cast<int>(links_.size()); }
  int BottomRow() const { return top_ + height_ - 1; }

  void DrawWindow(textui::ScreenScope& screen);
  void Show(Place p);  // loads the entry when it changed, then draws the page
  void DrawPage();
  void Go(int entry);  // a new topic from its first line, link 1; the old one is kept for Tab
  void Scroll(int first);
  void SelectLink(int s);
  void FollowSelected();
  void ClickAt(int row, int col);
  void Search(bool byPrefix, unsigned char firstChar);

  textui::Ui& ui_;
  const HelpFile& file_;
  HelpOutfit outfit_;
  int width_, winWidth_, height_, top_, left_, visible_, textTop_, textLeft_, barCol_;
  int trackZone_ = 0;
  Place cur_, prev_;
  int loaded_ = -1;
  HelpTopic topic_;
  struct PageLink {
    int row;  // 0-based row of the page
    LaidLink link;
  };
  std::vector<PageLink> links_;
  int maxPerLine_ = 0;
};

void Viewer::DrawWindow(textui::ScreenScope& screen) {
  screen.Open({top_, left_, height_, winWidth_, outfit_.windowColour, outfit_.frameStyle, outfit_.shadow});
  std::string rule(winWidth_ - 2, static_cast<char>(outfit_.ruleChar));
  // A single rule meets single or double sides with the joints that fit.
  if (outfit_.ruleChar == 0xC4) {
    int f = outfit_.frameStyle;
    if (f == 1 || f == 4) rule = "\xC3" + rule + "\xB4";
    else if (f == 2 || f == 3) rule = "\xC7" + rule + "\xB6";
  }
  int ruleCol = rule.size() == static_cast<std::size_t>(winWidth_) ? left_ : left_ + 1;
  ui_.WriteAt(top_ + 2, ruleCol, rule, outfit_.windowColour);
  int buttonRow = BottomRow() - 3;
  ui_.WriteAt(buttonRow, ruleCol, rule, outfit_.windowColour);
  ui_.DrawButton(buttonRow, left_ + 2, "F1", " Index ", 0, textui::key::F1);
  ui_.DrawButton(buttonRow, left_ + winWidth_ / 2 - 4, "Tab", " Swap ", 9, textui::key::ShiftTab);
  ui_.DrawButton(buttonRow, left_ + winWidth_ - 10, "Esc", " Exit ", 27, 1);
  // The scroll bar: its arrows scroll the text one line, like "-" and "+".
  ui_.AddMouseZone(textTop_, barCol_, 1, 1, '-', 0x0C);
  ui_.AddMouseZone(textTop_ + 1, barCol_, visible_ - 2, 1, 0, 0);
  trackZone_ = ui_.MouseZoneCount();
  ui_.AddMouseZone(textTop_ + visible_ - 1, barCol_, 1, 1, '+', 0x1B);
  ui_.AddMouseZone(textTop_, textLeft_, visible_, width_, 0, kLinkClickScan);
  ui_.WriteAt(textTop_, barCol_, "\x1E", outfit_.windowColour);
  ui_.WriteAt(textTop_ + visible_ - 1, barCol_, "\x1F", outfit_.windowColour);
  ui_.FillRect(textTop_ + 1, barCol_, visible_ - 2, 1, 0xB1, outfit_.windowColour);
}

void Viewer::Show(Place p) {
  if (p.entry != loaded_) {
    topic_ = file_.LoadTopic(p.entry);
    loaded_ = p.entry;
    int fieldWidth = winWidth_ - 3;  // W + 2 with the window at its narrowest
    std::string title = topic_.title.substr(0, fieldWidth);
    ui_.FillRect(top_ + 1, left_ + 1, 1, fieldWidth, ' ', TitleColour());
    ui_.WriteCentred(top_ + 1, left_ + 1, left_ + fieldWidth, title, TitleColour());
  }
  cur_ = p;
  cur_.first = std::clamp(cur_.first, 0, Highest());
  DrawPage();
}

void Viewer::DrawPage() {
  links_.clear();
  maxPerLine_ = 0;
  std::vector<LaidLine> rows;
  for (int r = 0; r < visible_; ++r) {
    int index = cur_.first + r;
    rows.push_back(index < static_cast<int>(topic_.lines.size()) ? LayoutLine(topic_.lines[index], width_)
                                                                  : LayoutLine({}, width_));
    for (const auto& l : rows.back().links) links_.push_back({r, l});
    maxPerLine_ = std::max(maxPerLine_, static_cast<int>(rows.back().links.size()));
  }
  if (links_.empty()) cur_.selected = 0;
  else cur_.selected = std::clamp(cur_.selected, 1, LinkCount());
  int firstLink = 0;
  for (int r = 0; r < visible_; ++r) {
    std::string pairs;
    pairs += ' ';
    pairs += static_cast<char>(Normal());
    for (const auto& cell : rows[r].cells) {
      std::uint8_t attr = Colour(cell.kind);
      if (cell.link >= 0 && firstLink + cell.link + 1 == cur_.selected) attr = SelectedColour();
      pairs += static_cast<char>(cell.ch);
      pairs += static_cast<char>(attr);
    }
    for (int c = textLeft_ + width_; c < barCol_; ++c) {
      pairs += ' ';
      pairs += static_cast<char>(Normal());
    }
    ui_.WriteCells(textTop_ + r, textLeft_ - 1, pairs);
    firstLink += static_cast<int>(rows[r].links.size());
  }
  int highest = Highest();
  ui_.DrawSliderMark(trackZone_, highest > 0 ? cur_.first * 100 / highest : 100);
}

void Viewer::Go(int entry) {
  if (entry < 0 || entry >= file_.EntryCount()) {
    ui_.Beep();  // a link into nowhere in a damaged file
    return;
  }
  prev_ = cur_;
  Show({entry, 0, 1});
}

void Viewer::Scroll(int first) {
  first = std::clamp(first, 0, Highest());
  if (first == cur_.first) return;
  cur_.first = first;
  DrawPage();
}

void Viewer::SelectLink(int s) {
  if (links_.empty()) return;
  // Before the first link comes the last, after the last the first.
  int n = LinkCount();
  cur_.selected = s < 1 ? n : s > n ? 1 : s;
  DrawPage();
}

void Viewer::FollowSelected() {
  if (links_.empty()) return;
  Go(links_[cur_.selected - 1].link.target);
}

void Viewer::ClickAt(int row, int col) {
  int r = row - textTop_, c = col - textLeft_;
  for (int i = 0; i < LinkCount(); ++i) {
    const auto& l = links_[i];
    // The link text and the blank cell on either side.
    if (l.row == r && c >= l.link.col - 1 && c <= l.link.col + l.link.length) {
      SelectLink(i + 1);
      FollowSelected();
      while (ui_.MouseLeftDown()) ui_.PollInput(0);  // one click follows one link
      return;
    }
  }
}

void Viewer::Search(bool byPrefix, unsigned char firstChar) {
  int row = BottomRow();
  textui::ScreenScope promptRow(ui_);
  promptRow.Keep(row, left_, 1, winWidth_);
  std::string prompt = byPrefix ? "  Finde: " : "  Suche: ";
  ui_.WriteAt(row, left_ + 1, prompt, TitleColour());
  int fieldCol = left_ + 1 + static_cast<int>(prompt.size());
  textui::FieldBuffer buf;
  buf.mask = std::string(kPromptWidth, 'l');
  buf.text = byPrefix ? std::string(1, static_cast<char>(firstChar)) : std::string();
  buf.pos = byPrefix ? 1 : 0;
  textui::FieldOptions opt;
  opt.onlyEnterEsc = true;
  opt.attr = SelectedColour();
  bool insert = true;
  KeyWord end = textui::RunField(ui_, row, fieldCol, buf, opt, insert);
  ui_.HideCursor();
  int found = 0;  // 0: nothing found
  if (textui::AsciiOf(end) == 13) {
    ui_.WriteAt(row, left_ + 1, "  moment.. ", TitleColour());
    ui_.Flush();
    // Entry 0 is reached by F1 only: a search that meets it has found nothing.
    found = (byPrefix ? file_.FindPrefix(buf.text) : file_.FindTopic(buf.text)).value_or(0);
    if (found == 0) {
      // Said, not only left unchanged: a pupil would think the key went astray.
      ui_.WriteAt(row, left_ + 1, std::string(fieldCol - left_ - 1 + kPromptWidth, ' '), TitleColour());
      ui_.WriteAt(row, left_ + 1, kNotFound, TitleColour());
      ui_.Flush();
      ui_.Sleep(kNotFoundSeconds);
    }
  }
  promptRow.Close();
  if (found > 0) Go(found);
}

void Viewer::Run(Place start, bool legend) {
  textui::ScreenScope screen(ui_);
  if (legend) {
    screen.Keep(textui::kRows, 1, 1, textui::kCols);
    ui_.WriteStatusLine(textui::kRows, HelpKeyLegend(), 0, 0);
  }
  DrawWindow(screen);
  Show(start);
  prev_ = cur_;
  namespace key = textui::key;
  for (;;) {
    WaitForKey(ui_, screen.added());
    KeyWord w = ui_.LastKeyWord();
    int ascii = textui::AsciiOf(w), scan = textui::ScanOf(w);
    if (w == 0) {  // a click in the scroll bar's track
      Scroll(ui_.SliderValue() * Highest() / 100);
      continue;
    }
    if (ascii != 0 && ascii != 0xE0) {
      if (ascii == key::Esc) break;
      if (ascii == key::Enter) FollowSelected();
      else if (ascii == key::Tab) Show(std::exchange(prev_, cur_));
      else if (ascii == key::Space) Search(false, 0);
      else if (ascii == '-' || (ascii == '8' && scan == key::Up)) Scroll(cur_.first - 1);
      else if (ascii == '+' || (ascii == '2' && scan == key::Down)) Scroll(cur_.first + 1);
      else if (ascii > ' ' && ascii != 127) Search(true, static_cast<unsigned char>(ascii));
      continue;
    }
    switch (scan) {
      case key::F1: Go(0); break;
      case key::AltF1: Show(std::exchange(prev_, cur_)); break;
      case key::Left:
      case key::ShiftTab: SelectLink(cur_.selected - 1); break;
      case key::Right: SelectLink(cur_.selected + 1); break;
      case key::Up: SelectLink(cur_.selected - maxPerLine_); break;
      case key::Down: SelectLink(cur_.selected + maxPerLine_); break;
      case key::Home: SelectLink(1); break;
      case key::End: SelectLink(LinkCount()); break;
      case key::PgUp: Scroll(cur_.first - visible_); break;
      case key::PgDn: Scroll(cur_.first + visible_); break;
      case kLinkClickScan: ClickAt(ui_.MouseRow(), ui_.MouseCol()); break;
      default: break;
    }
  }
}

}  // namespace

std::string HelpKeyLegend() {
  return Cp437(" ^F1^-Index   ^←→↑↓^-Wählen   ^<┘^-Weiter   ^TAB^-Zurück   ^LEER^-Suche   ^ESC^-Beenden");
}

void ShowHelp(textui::Ui& ui, const HelpLook& look, const std::string& dir, const std::string& fileName,
              const std::string& topic, bool keyLegend) {
  auto file = OpenHelpFile(dos::ResolvePath(dir, fileName));
  if (file) ShowHelpFile(ui, look, *file, topic, keyLegend);
}

void ShowHelpFile(textui::Ui& ui, const HelpLook& look, const HelpFile& file, const std::string& topic,
                  bool keyLegend) {
  // A name not in the index shows entry 1 (entry 0 when it is the only one).
  int entry = file.FindTopic(topic).value_or(file.EntryCount() > 1 ? 1 : 0);
  Viewer(ui, look, file).Run({entry, 0, 1}, keyLegend);
}

}  // namespace stk::help
