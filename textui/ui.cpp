#include "textui/ui.h"

#include <algorithm>
#include <cstring>

namespace stk::textui {
namespace {

// Top-left, top, top-right, left, right, bottom-left, bottom, bottom-right.
constexpr std::uint8_t kFrames[10][8] = {
    {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
    {0xDA, 0xC4, 0xBF, 0xB3, 0xB3, 0xC0, 0xC4, 0xD9},
    {0xC9, 0xCD, 0xBB, 0xBA, 0xBA, 0xC8, 0xCD, 0xBC},
    {0xD6, 0xC4, 0xB7, 0xBA, 0xBA, 0xD3, 0xC4, 0xBD},
    {0xD5, 0xCD, 0xB8, 0xB3, 0xB3, 0xD4, 0xCD, 0xBE},
    {0xDB, 0xDC, 0xDB, 0xDB, 0xDB, 0xDB, 0xDF, 0xDB},
    {0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1, 0xB1},
    {'_', '_', '_', ' ', ' ', '_', '_', '_'},
    {0xD6, 0xC4, 0xBF, 0xBA, 0xB3, 0xC8, 0xCD, 0xBE},
    {0xDA, 0xC4, 0xB7, 0xB3, 0xBA, 0xD4, 0xCD, 0xBC},
};

}  // namespace

const std::uint8_t* FrameChars(int style) {
  if (style < 0) style = 0;
  return kFrames[std::min(style, 9)];
}

namespace {

// While the button is held on a zone, a poll with nothing new waits this
// long, so that the key repeats at this pace; every other wait has no
// deadline of its own.
constexpr double kHeldStep = 0.02;
constexpr double kFlushInterval = 1.0 / 60;

bool OnScreen(int row, int col) { return row >= 1 && row <= kRows && col >= 1 && col <= kCols; }

}  // namespace

Ui::Ui(Backend& backend) : backend_(backend) {
  for (int p = 0; p < kPages; ++p)
    for (int i = 0; i < kRows * kCols; ++i) {
      video_[p * kPageBytes + i * 2] = ' ';
      video_[p * kPageBytes + i * 2 + 1] = 0x07;
    }
  lastFlush_ = backend_.Now();
}

Ui::~Ui() {
  // Menus still open when the program ends are not drawn away any more: the
  // terminal may be gone or already hold the end message.
  for (auto& menu : toolkit_.openMenus) menu.window.Release();
}

std::uint8_t* Ui::CellPtr(int page, int row, int col) {
  return &video_[page * kPageBytes + ScreenOffset(row, col)];
}
const std::uint8_t* Ui::CellPtr(int page, int row, int col) const {
  return &video_[page * kPageBytes + ScreenOffset(row, col)];
}

void Ui::LoadVideoImage(const std::string& bytes) {
  std::size_t n = std::min(bytes.size(), video_.size());
  std::memcpy(video_.data(), bytes.data(), n);
}

void Ui::SetPage(int page) {
  if (page < 0 || page >= kPages) return;
  visiblePage_ = activePage_ = page;
}

void Ui::Put(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (!OnScreen(row, col)) return;
  auto* p = CellPtr(activePage_, row, col);
  p[0] = ch;
  p[1] = attr;
}

void Ui::MaybeFlush() {
  double now = backend_.Now();
  if (now - lastFlush_ >= kFlushInterval) Flush();
}

void Ui::Flush() {
  Frame f;
  f.page = &video_[visiblePage_ * kPageBytes];
  f.cursorVisible = cursorVisible_;
  f.cursorRow = cursorRow_;
  f.cursorCol = cursorCol_;
  f.pointerVisible = pointerShown_ && HasMouse();
  f.pointerRow = mouseRow_;
  f.pointerCol = mouseCol_;
  backend_.Present(f);
  lastFlush_ = backend_.Now();
}

// ---- screen output ------------------------------------------------------

void Ui::WriteAt(int row, int col, const std::string& text, std::uint8_t attr) {
  int pos = (row - 1) * kCols + (col - 1);
  for (char c : text) {
    if (pos >= 0 && pos < kRows * kCols) Put(pos / kCols + 1, pos % kCols + 1, static_cast<std::uint8_t>(c), attr);
    ++pos;
  }
  MaybeFlush();
}

void Ui::WriteCharsAt(int row, int col, const std::string& text) {
  int pos = (row - 1) * kCols + (col - 1);
  for (char c : text) {
    if (pos >= 0 && pos < kRows * kCols)
      CellPtr(activePage_, pos / kCols + 1, pos % kCols + 1)[0] = static_cast<std::uint8_t>(c);
    ++pos;
  }
  MaybeFlush();
}

void Ui::WriteCentred(int row, int leftCol, int rightCol, const std::string& text, std::uint8_t attr) {
  int len = static_cast<int>(text.size());
  int free = leftCol + rightCol - len;
  // floor division, also for negative values
  int start = (free >= 0 ? free / 2 : -((-free + 1) / 2)) + 1;
  WriteAt(row, start, text, attr);
}

void Ui::WriteCells(int row, int col, const std::string& pairs) {
  int pos = (row - 1) * kCols + (col - 1);
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2, ++pos) {
    if (pos >= 0 && pos < kRows * kCols)
      Put(pos / kCols + 1, pos % kCols + 1, static_cast<std::uint8_t>(pairs[i]),
          static_cast<std::uint8_t>(pairs[i + 1]));
  }
  MaybeFlush();
}

void Ui::FillRect(int row, int col, int height, int width, std::uint8_t ch, std::uint8_t attr) {
  for (int r = row; r < row + height; ++r)
    for (int c = col; c < col + width; ++c) Put(r, c, ch, attr);
  MaybeFlush();
}

void Ui::ColourRect(int row, int col, int height, int width, std::uint8_t attr) {
  for (int r = row; r < row + height; ++r)
    for (int c = col; c < col + width; ++c)
      if (OnScreen(r, c)) CellPtr(activePage_, r, c)[1] = attr;
  MaybeFlush();
}

void Ui::ReplaceAttr(int row, int col, int height, int width, std::uint8_t from, std::uint8_t to) {
  for (int r = row; r < row + height; ++r)
    for (int c = col; c < col + width; ++c)
      if (OnScreen(r, c) && CellPtr(activePage_, r, c)[1] == from) CellPtr(activePage_, r, c)[1] = to;
  MaybeFlush();
}

ScreenRectCopy Ui::SaveRect(int row, int col, int height, int width) const {
  ScreenRectCopy copy;
  copy.height = std::max(height, 0);
  copy.width = std::max(width, 0);
  copy.cells.reserve(copy.height * copy.width);
  for (int r = row; r < row + copy.height; ++r)
    for (int c = col; c < col + copy.width; ++c) copy.cells.push_back(OnScreen(r, c) ? CellAt(r, c) : Cell{});
  return copy;
}

void Ui::RestoreRect(int row, int col, const ScreenRectCopy& copy) {
  std::size_t i = 0;
  for (int r = row; r < row + copy.height; ++r)
    for (int c = col; c < col + copy.width; ++c, ++i)
      if (i < copy.cells.size()) Put(r, c, copy.cells[i].ch, copy.cells[i].attr);
  MaybeFlush();
}

void Ui::WriteStatusLine(int row, const std::string& text, std::uint8_t attrNormal, std::uint8_t attrHigh) {
  if (attrNormal == 0 && attrHigh == 0) {
    attrNormal = statusNormal_;
    attrHigh = statusHigh_;
  } else {
    statusNormal_ = attrNormal;
    statusHigh_ = attrHigh;
  }
  for (int col = WriteMarkup(row, 1, text, attrNormal, attrHigh); col <= kCols; ++col)
    Put(row, col, ' ', attrNormal);
  MaybeFlush();
}

int Ui::WriteMarkup(int row, int col, const std::string& text, std::uint8_t attrNormal, std::uint8_t attrHigh) {
  std::uint8_t current = attrNormal;
  for (char c : text) {
    if (c == '^') {
      current = current == attrNormal ? attrHigh : attrNormal;
      continue;
    }
    if (col <= kCols) Put(row, col, static_cast<std::uint8_t>(c), current);
    ++col;
  }
  MaybeFlush();
  return col;
}

void Ui::ClearScreen() {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) Put(r, c, ' ', 0x07);
  cursorRow_ = cursorCol_ = 1;
  MaybeFlush();
}

void Ui::ScrollRectUp(int row, int col, int height, int width, std::uint8_t attr) {
  if (height < 1) return;
  for (int r = row; r < row + height - 1; ++r)
    for (int c = col; c < col + width; ++c) {
      Cell below = CellAt(r + 1, c);
      Put(r, c, below.ch, below.attr);
    }
  for (int c = col; c < col + width; ++c) Put(row + height - 1, c, ' ', attr);
  MaybeFlush();
}

void Ui::ScrollRectDown(int row, int col, int height, int width, std::uint8_t attr) {
  if (height < 1) return;
  for (int r = row + height - 1; r > row; --r)
    for (int c = col; c < col + width; ++c) {
      Cell above = CellAt(r - 1, c);
      Put(r, c, above.ch, above.attr);
    }
  for (int c = col; c < col + width; ++c) Put(row, c, ' ', attr);
  MaybeFlush();
}

void Ui::ClearRect(int row, int col, int height, int width, std::uint8_t attr) {
  FillRect(row, col, height, width, ' ', attr);
}

Cell Ui::CellAt(int row, int col) const { return CellAt(activePage_, row, col); }

Cell Ui::CellAt(int page, int row, int col) const {
  if (!OnScreen(row, col) || page < 0 || page >= kPages) return {};
  const auto* p = CellPtr(page, row, col);
  return {p[0], p[1]};
}

std::string Ui::ReadChars(int row, int col, int count) const {
  std::string out;
  int pos = (row - 1) * kCols + (col - 1);
  for (int i = 0; i < count; ++i, ++pos) {
    if (pos < 0 || pos >= kRows * kCols) break;
    out += static_cast<char>(CellAt(pos / kCols + 1, pos % kCols + 1).ch);
  }
  return out;
}

// ---- windows and buttons --------------------------------------------------

void Ui::DrawFrame(int row, int col, int height, int width, int frameStyle) {
  const auto* f = FrameChars(frameStyle);
  auto setCh = [&](int r, int c, std::uint8_t ch) {
    if (OnScreen(r, c)) CellPtr(activePage_, r, c)[0] = ch;
  };
  int bottom = row + height - 1, right = col + width - 1;
  for (int c = col + 1; c < right; ++c) {
    setCh(row, c, f[1]);
    setCh(bottom, c, f[6]);
  }
  for (int r = row + 1; r < bottom; ++r) {
    setCh(r, col, f[3]);
    setCh(r, right, f[4]);
  }
  setCh(row, col, f[0]);
  setCh(row, right, f[2]);
  setCh(bottom, col, f[5]);
  setCh(bottom, right, f[7]);
  MaybeFlush();
}

void Ui::DrawFrame(int row, int col, int height, int width, int frameStyle, std::uint8_t attr) {
  ColourRect(row, col, 1, width, attr);
  ColourRect(row + height - 1, col, 1, width, attr);
  ColourRect(row, col, height, 1, attr);
  ColourRect(row, col + width - 1, height, 1, attr);
  DrawFrame(row, col, height, width, frameStyle);
}

void Ui::DrawShadow(const TextWindow& w) {
  int bottom = w.top + w.height;  // the row below the window
  if (w.shadow == 1) {
    ColourRect(w.top + 1, w.left - 2, w.height, 2, 0x07);
    ColourRect(bottom, w.left - 2, 1, w.width, 0x07);
  } else if (w.shadow >= 2) {
    ColourRect(w.top + 1, w.left + w.width, w.height, 2, 0x07);
    ColourRect(bottom, w.left + 2, 1, w.width, 0x07);
  }
}

void Ui::OpenWindow(int row, int col, int height, int width, std::uint8_t colour, int frameStyle, int shadow) {
  if (windows_.size() >= 50) return;
  TextWindow w;
  w.top = row;
  w.left = col;
  w.height = height;
  w.width = width;
  w.colour = colour;
  w.frameStyle = frameStyle;
  w.shadow = shadow;
  int saveCol = col, saveWidth = width, saveHeight = height;
  if (shadow == 1) {
    saveCol -= 2;
    saveWidth += 2;
    saveHeight += 1;
  } else if (shadow >= 2) {
    saveWidth += 2;
    saveHeight += 1;
  }
  w.savedRow = row;
  w.savedCol = saveCol;
  w.saved = SaveRect(row, saveCol, saveHeight, saveWidth);
  windows_.push_back(std::move(w));
  if (colour != 0) {
    FillRect(row, col, height, width, ' ', colour);
    DrawFrame(row, col, height, width, frameStyle);
    DrawShadow(windows_.back());
  }
}

void Ui::CloseWindow() {
  if (windows_.empty()) return;
  const auto& w = windows_.back();
  RestoreRect(w.savedRow, w.savedCol, w.saved);
  windows_.pop_back();
}

void Ui::ForgetWindows(int depth) {
  if (depth < 0) depth = 0;
  if (static_cast<int>(windows_.size()) > depth) windows_.resize(static_cast<std::size_t>(depth));
}

void Ui::WindowPrint(int row, int col, const std::string& text) {
  if (windows_.empty()) return;
  const auto& w = windows_.back();
  WriteCharsAt(w.top + row, w.left + col, text);
}

void Ui::WindowCentre(int row, const std::string& text) {
  if (windows_.empty()) return;
  const auto& w = windows_.back();
  WriteCentred(w.top + row, w.left, w.left + w.width - 1, text, w.colour);
}

void Ui::WindowTitle(int position, const std::string& text, std::uint8_t attr) {
  if (windows_.empty() || position < 1 || position > 6) return;
  const auto& w = windows_.back();
  int len = static_cast<int>(text.size());
  int row = position <= 3 ? w.top : w.top + w.height - 1;
  int place = (position - 1) % 3;
  int col = place == 0 ? w.left + 2 : place == 1 ? w.left + w.width / 2 - len / 2 : w.left + w.width - 2 - len;
  WriteAt(row, col, text, attr);
}

void Ui::ClearWindow() {
  if (windows_.empty()) return;
  const auto& w = windows_.back();
  FillRect(w.top + 1, w.left + 1, w.height - 2, w.width - 2, ' ', w.colour);
}

void Ui::SetWindowColour(std::uint8_t colour) {
  if (!windows_.empty()) windows_.back().colour = colour;
}

void Ui::DrawButton(int row, int col, const std::string& label, const std::string& caption, int asciiKey,
                    int scanKey) {
  int width = static_cast<int>(caption.size()) + 2;
  DrawFrame(row, col, 3, width, 9);
  AddMouseZone(row, col, 3, width, asciiKey, scanKey);
  if (!label.empty()) WriteCharsAt(row, col + 1, label);
  for (std::size_t i = 0; i < caption.size(); ++i) {
    int c = col + 1 + static_cast<int>(i);
    if (!OnScreen(row + 1, c)) continue;
    std::uint8_t attr = CellAt(row + 1, c).attr;
    auto ch = static_cast<std::uint8_t>(caption[i]);
    if (asciiKey != 0 && ch == asciiKey) attr |= 0x08;
    Put(row + 1, c, ch, attr);
  }
  MaybeFlush();
}

// ---- keyboard ---------------------------------------------------------------

void Ui::HandleEvent(const InputEvent& ev) {
  switch (ev.kind) {
    case InputEvent::Kind::Key:
      if (keys_.size() < 16) keys_.push_back(ev.key);
      break;
    case InputEvent::Kind::MousePress:
      mouseRow_ = ev.row;
      mouseCol_ = ev.col;
      mouseDown_ = true;
      pressPending_ = true;
      break;
    case InputEvent::Kind::MouseRelease:
      mouseRow_ = ev.row;
      mouseCol_ = ev.col;
      mouseDown_ = false;
      break;
    case InputEvent::Kind::MouseMove:
      mouseRow_ = ev.row;
      mouseCol_ = ev.col;
      break;
    case InputEvent::Kind::Resize:
      break;
  }
}

void Ui::Pump(double seconds) {
  if (seconds > 0)
    Flush();
  else
    MaybeFlush();
  auto ev = backend_.WaitEvent(seconds);
  while (ev) {
    HandleEvent(*ev);
    if (ev->kind == InputEvent::Kind::MousePress) break;
    if (keys_.size() >= 16) break;  // the rest waits in the backend instead of being lost
    ev = backend_.WaitEvent(0);
  }
}

bool Ui::KeyWaiting() {
  // A press taken in with other events is left for the next poll to see,
  // before its release is taken in too.
  if (keys_.empty()) {
    if (pressPending_)
      pressPending_ = false;
    else
      Pump(0);
  }
  return !keys_.empty();
}

std::string Ui::ReadKeyNoWait() {
  if (!KeyWaiting()) return {};
  KeyWord w = keys_.front();
  keys_.pop_front();
  lastKeyWord_ = w;
  int ascii = AsciiOf(w);
  if (ascii != 0 && ascii != 0xE0) return std::string(1, static_cast<char>(ascii));
  return std::string{'\0', static_cast<char>(ScanOf(w))};
}

void Ui::WaitKey() {
  while (keys_.empty()) Pump(kForever);
  ReadKeyNoWait();
}

void Ui::DropTypeAhead() {
  for (auto ev = backend_.WaitEvent(0); ev; ev = backend_.WaitEvent(0)) HandleEvent(*ev);
  keys_.clear();
  pressPending_ = false;
}

void Ui::PushKey(KeyWord word) {
  if (keys_.size() < 16) keys_.push_back(word);
}

// ---- mouse -------------------------------------------------------------------

bool Ui::HasMouse() const { return backend_.HasMouse(); }

void Ui::ShowMouse() { pointerShown_ = true; }
void Ui::HideMouse() { pointerShown_ = false; }

void Ui::AddMouseZone(int row, int col, int height, int width, int asciiKey, int scanKey) {
  zones_.push_back({row, col, height, width, static_cast<std::uint8_t>(asciiKey), static_cast<std::uint8_t>(scanKey)});
}

void Ui::SetMouseZoneCount(int n) {
  if (n < 0) n = 0;
  if (n < MouseZoneCount()) zones_.resize(n);
  lastZone_ = -1;
}

void Ui::DrawSliderMark(int zoneNumber, int percent) {
  if (zoneNumber < 1 || zoneNumber > MouseZoneCount()) return;
  const auto& z = zones_[zoneNumber - 1];
  bool vertical = z.width == 1;
  int length = vertical ? z.height : z.width;
  percent = std::clamp(percent, 0, 100);
  // Rounded, so that a click on the track puts the mark on the cell clicked.
  int mark = length > 1 ? (percent * (length - 1) + 50) / 100 : 0;
  for (int i = 0; i < length; ++i) {
    int r = vertical ? z.row + i : z.row;
    int c = vertical ? z.col : z.col + i;
    if (OnScreen(r, c)) CellPtr(activePage_, r, c)[0] = i == mark ? 0xFE : 0xB1;
  }
  MaybeFlush();
}

int Ui::ZoneUnderPointer(int n) const {
  int count = MouseZoneCount();
  n = std::clamp(n, 0, count);
  for (int i = count - n; i < count; ++i)
    if (zones_[i].Contains(mouseRow_, mouseCol_)) return i;
  return -1;
}

double Ui::IdleWait(int n) const {
  if (!mouseDown_) return keys_.empty() ? kForever : -1;
  // The button is down: a held zone repeats its key, and a key typed
  // meanwhile must not hide the release.
  int hit = ZoneUnderPointer(n);
  bool repeats = hit >= 0 && !zones_[hit].IsSlider();
  return repeats || !keys_.empty() ? kHeldStep : kForever;
}

void Ui::PumpUntilTick(long tick) {
  double until = static_cast<double>(tick) / kTicksPerSecond;
  Pump(std::max(until - Now(), 0.001));
}

bool Ui::PollInput(int n) {
  // Wait for input only when nothing is pending: a press taken in must be
  // judged before anything else is read, or its release (often in the same
  // burst) would be seen first and the click lost. While the button is
  // down, input is taken in even with keys waiting, so that a screen
  // waiting for the release sees it. With nothing to do the wait has no
  // deadline: a screen that only waits costs nothing.
  if (!pressPending_) {
    double wait = IdleWait(n);
    if (wait >= 0) Pump(wait);
  }
  if (!keys_.empty()) {
    HideMouse();
    return true;
  }
  pressPending_ = false;
  if (!HasMouse()) return false;
  ShowMouse();
  if (!mouseDown_) {
    holding_ = false;
    return false;
  }
  int hit = ZoneUnderPointer(n);
  if (hit < 0) return false;
  const MouseZone zone = zones_[hit];
  if (zone.IsSlider()) {
    while (mouseDown_) Pump(kForever);
    bool vertical = zone.width == 1;
    int length = vertical ? zone.height : zone.width;
    int offset = vertical ? mouseRow_ - zone.row : mouseCol_ - zone.col;
    int pct = offset <= 0 ? 0 : offset >= length - 1 ? 100 : offset * 100 / (length - 1);
    sliderValue_ = pct;
    DrawSliderMark(hit + 1, pct);
    keys_.clear();
    keys_.push_back(0);
    HideMouse();
    lastZone_ = -1;
    return true;
  }
  long now = Ticks();
  if (hit == lastZone_ && now - lastZoneTick_ <= 5) {
    if (!holding_) {
      long start = Ticks();
      while (mouseDown_ && Ticks() - start < 7) PumpUntilTick(start + 7);
      holding_ = true;
    }
    if (!mouseDown_) {
      lastZone_ = -1;
      holding_ = false;
      return false;
    }
  } else {
    holding_ = false;
  }
  keys_.clear();
  keys_.push_back(MakeKeyWord(zone.scan, zone.ascii));
  lastZone_ = hit;
  lastZoneTick_ = Ticks();
  HideMouse();
  return true;
}

// ---- cursor, sound, time -----------------------------------------------------

void Ui::ShowCursor(int row, int col) {
  cursorVisible_ = true;
  cursorRow_ = row;
  cursorCol_ = col;
}

void Ui::HideCursor() { cursorVisible_ = false; }

void Ui::Beep() {
  ++beeps_;
  backend_.Bell();
}

void Ui::Sleep(double seconds) {
  Flush();
  backend_.Sleep(seconds);
}

void Ui::Suspend() {
  Flush();
  backend_.Suspend();
}

void Ui::Resume() {
  backend_.Resume();
  Flush();
}

}  // namespace stk::textui
