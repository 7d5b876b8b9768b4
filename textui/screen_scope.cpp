#include "textui/screen_scope.h"

#include <exception>
#include <utility>

#include "textui/ui.h"

namespace stk::textui {

ScreenScope::ScreenScope(Ui& ui)
    : ui_(&ui),
      zonesBefore_(ui.MouseZoneCount()),
      windowsBefore_(ui.WindowCount()),
      failuresBefore_(std::uncaught_exceptions()) {}

ScreenScope::ScreenScope(Ui& ui, const WindowSpec& window) : ScreenScope(ui) { Open(window); }

ScreenScope::ScreenScope(ScreenScope&& other) noexcept
    : ui_(other.ui_),
      zonesBefore_(other.zonesBefore_),
      windowsBefore_(other.windowsBefore_),
      failuresBefore_(other.failuresBefore_),
      engaged_(std::exchange(other.engaged_, false)),
      undo_(std::move(other.undo_)) {}

ScreenScope::~ScreenScope() {
  if (std::uncaught_exceptions() > failuresBefore_) return;
  Close();
}

int ScreenScope::added() const { return ui_->MouseZoneCount() - zonesBefore_; }

void ScreenScope::DropZones() {
  // Only when there are some: dropping also ends the repeat of a held zone.
  if (engaged_ && added() > 0) ui_->SetMouseZoneCount(zonesBefore_);
}

void ScreenScope::Keep(int row, int col, int height, int width) {
  undo_.push_back({0, row, col, ui_->SaveRect(row, col, height, width)});
}

void ScreenScope::Open(const WindowSpec& w) {
  const int before = ui_->WindowCount();
  ui_->OpenWindow(w.row, w.col, w.height, w.width, w.colour, w.frameStyle, w.shadow);
  if (ui_->WindowCount() > before) undo_.push_back({ui_->WindowCount(), 1, 1, {}});
}

void ScreenScope::Close() {
  if (!engaged_) return;
  DropZones();
  engaged_ = false;
  for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
    if (it->windowDepth == 0) {
      ui_->RestoreRect(it->row, it->col, it->cells);
      continue;
    }
    // Windows opened inside this one and left open go with it.
    while (ui_->WindowCount() >= it->windowDepth) ui_->CloseWindow();
  }
  undo_.clear();
}

void ScreenScope::AdoptWindows() {
  if (engaged_ && ui_->WindowCount() > windowsBefore_) undo_.push_back({windowsBefore_ + 1, 1, 1, {}});
}

void ScreenScope::Release() {
  engaged_ = false;
  undo_.clear();
}

}  // namespace stk::textui
