#pragma once
// What a screen puts up it takes down again: its window with what lay under
// it, the rectangles it draws over and the mouse zones it adds. Leaving the
// scope takes them down in the reverse order. A failure passing through
// leaves the screen, its windows and zones as they stand: whoever catches
// it clears the screen to report it, and what the failure met stays in view
// until then.
#include <cstdint>
#include <vector>

#include "textui/screen_types.h"

namespace stk::textui {

class Ui;

// Where a window goes and how it looks (as Ui::OpenWindow takes them).
struct WindowSpec {
  int row = 1, col = 1, height = 3, width = 3;
  std::uint8_t colour = 0x07;
  int frameStyle = 1;
  int shadow = 0;
};

class ScreenScope {
 public:
  // A mark in the zone list, without a window.
  explicit ScreenScope(Ui& ui);
  // And a window, opened at once.
  ScreenScope(Ui& ui, const WindowSpec& window);
  ~ScreenScope();
  // A screen that draws its window hands the scope on to the one that runs it.
  ScreenScope(ScreenScope&& other) noexcept;
  ScreenScope(const ScreenScope&) = delete;
  ScreenScope& operator=(const ScreenScope&) = delete;
  ScreenScope& operator=(ScreenScope&&) = delete;

  Ui& ui() { return *ui_; }
  // The zones added since the scope began (the n of PollInput).
  int added() const;
  // Removes them; windows and rectangles stay.
  void DropZones();
  // Saves a rectangle, to come back when the scope closes.
  void Keep(int row, int col, int height, int width);
  // Opens a window (as Ui::OpenWindow; beyond the fiftieth none opens).
  void Open(const WindowSpec& window);
  // Takes everything down now; the scope is done with afterwards.
  void Close();
  // Gives the zones and windows over to the screen around: nothing is taken
  // down by this scope any more.
  void Release();
  // Takes over the windows opened since the scope began and handed on by
  // whoever opened them: they close with this scope.
  void AdoptWindows();

 private:
  // A window (the window count with it open) or a saved rectangle.
  struct Undo {
    int windowDepth = 0;
    int row = 1, col = 1;
    ScreenRectCopy cells;
  };

  Ui* ui_;
  int zonesBefore_;
  int windowsBefore_;
  int failuresBefore_;  // exceptions in flight when the scope began
  bool engaged_ = true;
  std::vector<Undo> undo_;
};

}  // namespace stk::textui
