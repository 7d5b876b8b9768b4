#pragma once
// The screen layer: video memory with four pages, windows, buttons, status
// lines, the keyboard queue and the mouse zones. One Ui object holds all the
// state of a running program's screen and is passed explicitly.
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "textui/backend.h"
#include "textui/screen_scope.h"
#include "textui/screen_types.h"

namespace stk::textui {

// State kept by the components (menus, form editor) for the whole run.
struct ToolkitState {
  std::array<std::uint8_t, 15> menuPalette = {0x70, 0x7F, 0x0F, 0x70, 0x74, 0x07, 0x74,
                                              2,    0x70, 2,    0x70, 0x70, 0x74, 0x1F, 0x78};
  std::map<std::string, int> menuCurrent;  // per item list: the item last current
  struct OpenMenuState {
    std::string items;
    int choice = 1;
    ScreenScope window;  // the menu's, and those opened over it
  };
  std::vector<OpenMenuState> openMenus;
};

// The eight characters of a frame style: top-left, top, top-right, left,
// right, bottom-left, bottom, bottom-right (9 and above: style 9).
const std::uint8_t* FrameChars(int style);

class Ui {
 public:
  explicit Ui(Backend& backend);
  ~Ui();
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  Backend& backend() { return backend_; }
  ToolkitState& toolkit() { return toolkit_; }

  // --- video memory ------------------------------------------------------
  // All four pages, laid out like the colour text memory.
  std::array<std::uint8_t, kPages * kPageBytes>& video() { return video_; }
  static int ScreenOffset(int row, int col) { return (row - 1) * 160 + (col - 1) * 2; }
  // Copies an image into video memory from offset 0 (as many bytes as fit).
  void LoadVideoImage(const std::string& bytes);
  // The page shown and the page written to (the converter switches both).
  void SetPage(int page);
  int visiblePage() const { return visiblePage_; }
  int activePage() const { return activePage_; }

  // --- screen output (absolute, 1-based, on the active page) --------------
  void WriteAt(int row, int col, const std::string& text, std::uint8_t attr);
  void WriteCharsAt(int row, int col, const std::string& text);
  void WriteCentred(int row, int leftCol, int rightCol, const std::string& text, std::uint8_t attr);
  // Character/attribute pairs, one per cell, from (row, col) on.
  void WriteCells(int row, int col, const std::string& pairs);
  void FillRect(int row, int col, int height, int width, std::uint8_t ch, std::uint8_t attr);
  void ColourRect(int row, int col, int height, int width, std::uint8_t attr);
  // Every cell of the rectangle in attribute from becomes attribute to.
  void ReplaceAttr(int row, int col, int height, int width, std::uint8_t from, std::uint8_t to);
  ScreenRectCopy SaveRect(int row, int col, int height, int width) const;
  void RestoreRect(int row, int col, const ScreenRectCopy& copy);
  // Status-line markup: each "^" switches between the two colours. Clipped
  // at the row's end; returns the column after the text.
  int WriteMarkup(int row, int col, const std::string& text, std::uint8_t attrNormal, std::uint8_t attrHigh);
  void WriteStatusLine(int row, const std::string& text, std::uint8_t attrNormal, std::uint8_t attrHigh);
  void ClearScreen();  // blanks in 07h, cursor to 1,1
  // The video-BIOS scroll of a rectangle: up or down one line, or cleared;
  // new cells are blanks in attr.
  void ScrollRectUp(int row, int col, int height, int width, std::uint8_t attr);
  void ScrollRectDown(int row, int col, int height, int width, std::uint8_t attr);
  void ClearRect(int row, int col, int height, int width, std::uint8_t attr);

  // --- reading the screen back ------------------------------------------
  Cell CellAt(int row, int col) const;
  Cell CellAt(int page, int row, int col) const;
  std::string ReadChars(int row, int col, int count) const;  // from the active page

  // --- windows and buttons ------------------------------------------------
  // Screens open and close windows through a ScreenScope, which pairs them.
  void OpenWindow(int row, int col, int height, int width, std::uint8_t colour, int frameStyle, int shadow);
  void CloseWindow();
  // Forgets the windows above depth without putting back what lay under
  // them: a failure left them open, and its report has cleared the screen.
  void ForgetWindows(int depth);
  void WindowPrint(int row, int col, const std::string& text);
  void WindowCentre(int row, const std::string& text);
  void WindowTitle(int position, const std::string& text, std::uint8_t attr);
  void ClearWindow();
  void SetWindowColour(std::uint8_t colour);
  int WindowCount() const { return static_cast<int>(windows_.size()); }
  const TextWindow* TopWindow() const { return windows_.empty() ? nullptr : &windows_.back(); }
  void DrawButton(int row, int col, const std::string& label, const std::string& caption,
                  int asciiKey, int scanKey);
  // The frame of a rectangle in a style, keeping or setting attributes.
  void DrawFrame(int row, int col, int height, int width, int frameStyle);
  void DrawFrame(int row, int col, int height, int width, int frameStyle, std::uint8_t attr);

  // --- keyboard ----------------------------------------------------------
  std::string ReadKeyNoWait();
  int LastKey() const { return KeyCodeOf(lastKeyWord_); }
  KeyWord LastKeyWord() const { return lastKeyWord_; }
  void WaitKey();
  bool KeyWaiting();  // takes in what the terminal has, does not wait
  // Puts a keystroke into the queue (as a mouse zone does).
  void PushKey(KeyWord word);
  void ClearKeys() { keys_.clear(); }
  // Drops every keystroke typed ahead, those still in the terminal too: for
  // a screen that gives up the keyboard after an error, so that keys meant
  // for what no longer follows do not act on the screen that comes next.
  void DropTypeAhead();

  // --- mouse -------------------------------------------------------------
  bool PollInput(int n);
  void AddMouseZone(int row, int col, int height, int width, int asciiKey, int scanKey);
  int MouseZoneCount() const { return static_cast<int>(zones_.size()); }
  // Screens drop their zones through a ScreenScope, which marks the count.
  void SetMouseZoneCount(int n);
  const std::vector<MouseZone>& zones() const { return zones_; }
  void ShowMouse();
  void HideMouse();
  bool MouseLeftDown() const { return mouseDown_; }
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  bool HasMouse() const;
  void DrawSliderMark(int zoneNumber, int percent);  // zone number 1-based
  int SliderValue() const { return sliderValue_; }

  // --- text cursor, sound, time -------------------------------------------
  void ShowCursor(int row, int col);
  void HideCursor();
  bool CursorVisible() const { return cursorVisible_; }
  int CursorRow() const { return cursorRow_; }
  int CursorCol() const { return cursorCol_; }
  void Beep();
  int BeepCount() const { return beeps_; }
  void Sleep(double seconds);
  double Now() { return backend_.Now(); }
  static constexpr double kTicksPerSecond = 18.2065;  // the PC clock
  long Ticks() { return static_cast<long>(backend_.Now() * kTicksPerSecond); }
  bool HasColours() const { return backend_.HasColours(); }

  // Sends what was drawn to the terminal now.
  void Flush();
  // Hands the terminal to a child program and takes it back with a repaint.
  void Suspend();
  void Resume();

 private:
  std::uint8_t* CellPtr(int page, int row, int col);
  const std::uint8_t* CellPtr(int page, int row, int col) const;
  void Put(int row, int col, std::uint8_t ch, std::uint8_t attr);
  void MaybeFlush();
  // Takes events from the backend into the key queue and mouse state; waits
  // at most `seconds` for the first. Stops after a button press so that a
  // quick click is seen with the button down.
  void Pump(double seconds);
  // How long a poll may wait for input: kForever when nothing is due,
  // negative when it must not wait at all.
  double IdleWait(int n) const;
  void PumpUntilTick(long tick);
  // The first of the n most recent zones under the pointer, or -1.
  int ZoneUnderPointer(int n) const;
  void HandleEvent(const InputEvent& ev);
  void DrawShadow(const TextWindow& w);

  Backend& backend_;
  std::array<std::uint8_t, kPages * kPageBytes> video_{};
  int visiblePage_ = 0;
  int activePage_ = 0;
  std::vector<TextWindow> windows_;
  std::vector<MouseZone> zones_;
  std::deque<KeyWord> keys_;
  KeyWord lastKeyWord_ = 0;
  std::uint8_t statusNormal_ = 0x07, statusHigh_ = 0x0F;
  bool mouseDown_ = false;
  bool pressPending_ = false;  // a press taken in that no poll has looked at yet
  int mouseRow_ = 1, mouseCol_ = 1;
  bool pointerShown_ = false;
  int sliderValue_ = 0;
  int lastZone_ = -1;       // zone index that produced the last keystroke
  long lastZoneTick_ = -100;
  bool holding_ = false;
  bool cursorVisible_ = false;
  int cursorRow_ = 1, cursorCol_ = 1;
  int beeps_ = 0;
  double lastFlush_ = 0;
  ToolkitState toolkit_;
};

}  // namespace stk::textui
