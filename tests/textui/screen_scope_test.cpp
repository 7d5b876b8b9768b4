#include "textui/screen_scope.h"

#include <functional>
#include <stdexcept>

#include "tests/textui/ui_fixture.h"

namespace stk::textui {
namespace {

using ScreenScopes = UiTest;

constexpr WindowSpec kDialog{5, 10, 6, 20, 0x4F, 1, 2};
constexpr WindowSpec kInner{8, 15, 5, 30, 0x1F, 2, 1};

void AddZones(Ui& ui, int n) {
  for (int i = 0; i < n; ++i) ui.AddMouseZone(10 + i, 12, 1, 4, 'a' + i, 0);
}

ScreenScope DrawnDialog(Ui& ui) {
  ScreenScope s(ui, kDialog);
  AddZones(ui, 2);
  return s;
}

// Each case starts on a patterned screen with one zone of the caller's and
// no window; it ends with the screen back as before or not, and the counts.
TEST_F(ScreenScopes, TakeDownWhatTheyPutUp) {
  struct Case {
    const char* what;
    std::function<void(Ui&)> run;
    bool screenBack;
    int windows, zones;
  } cases[] = {
      {"a window and its zones", [](Ui& ui) {
         ScreenScope s(ui, kDialog);
         AddZones(ui, 3);
         EXPECT_EQ(s.added(), 3);
         EXPECT_EQ(ui.WindowCount(), 1);
       }, true, 0, 1},
      {"zones only: the screen as drawn", [](Ui& ui) {
         ScreenScope s(ui);
         AddZones(ui, 2);
         ui.WriteAt(1, 1, "x", 0x07);
       }, false, 0, 1},
      {"nested: the inner first, then the outer", [](Ui& ui) {
         ScreenScope outer(ui, kDialog);
         AddZones(ui, 1);
         {
           ScreenScope inner(ui, kInner);
           AddZones(ui, 2);
           EXPECT_EQ(inner.added(), 2);
           EXPECT_EQ(outer.added(), 3);
         }
         EXPECT_EQ(ui.WindowCount(), 1);
         EXPECT_EQ(outer.added(), 1);
       }, true, 0, 1},
      {"zones dropped early, the window stays", [](Ui& ui) {
         ScreenScope s(ui, kDialog);
         AddZones(ui, 2);
         s.DropZones();
         EXPECT_EQ(s.added(), 0);
         EXPECT_EQ(ui.WindowCount(), 1);
       }, true, 0, 1},
      {"closed early: a window opened after it stays", [](Ui& ui) {
         ScreenScope s(ui, kDialog);
         AddZones(ui, 2);
         s.Close();
         ui.OpenWindow(2, 2, 4, 10, 0x2F, 1, 0);
         ui.AddMouseZone(3, 3, 1, 2, 'z', 0);
       }, false, 1, 2},
      {"a failure leaves window and zones as they stand", [](Ui& ui) {
         try {
           ScreenScope s(ui, kDialog);
           AddZones(ui, 2);
           throw std::runtime_error("mitten im Dialog");
         } catch (const std::runtime_error&) {
         }
       }, false, 1, 3},
      {"a scope closing in a catch of its own closes", [](Ui& ui) {
         try {
           throw std::runtime_error("vorher");
         } catch (const std::runtime_error&) {
           ScreenScope s(ui, kDialog);
           AddZones(ui, 1);
         }
       }, true, 0, 1},
      {"moved on: closes once, where it ends up", [](Ui& ui) {
         {
           ScreenScope s = DrawnDialog(ui);
           EXPECT_EQ(ui.WindowCount(), 1);
           EXPECT_EQ(s.added(), 2);
         }
         ui.AddMouseZone(3, 3, 1, 2, 'z', 0);
       }, true, 0, 2},
      {"released: the window around takes it down", [](Ui& ui) {
         ScreenScope outer(ui, kDialog);
         {
           ScreenScope inner(ui, kInner);
           AddZones(ui, 2);
           inner.Release();
         }
         EXPECT_EQ(ui.WindowCount(), 2);
         EXPECT_EQ(outer.added(), 2);
       }, true, 0, 1},
      {"adopted: a window opened and handed on closes with the adopter", [](Ui& ui) {
         ScreenScope screen(ui);
         DrawnDialog(ui).Release();
         EXPECT_EQ(ui.WindowCount(), 1);
         screen.AdoptWindows();
         AddZones(ui, 1);
       }, true, 0, 1},
      {"kept rectangles come back last kept first", [](Ui& ui) {
         ScreenScope s(ui);
         s.Keep(25, 1, 1, 80);
         ui.WriteAt(25, 1, std::string(80, '-'), 0x70);
         s.Keep(24, 1, 2, 40);
         ui.WriteAt(24, 1, std::string(40, '='), 0x1F);
         ui.WriteAt(25, 1, std::string(40, '='), 0x1F);
       }, true, 0, 1},
      {"a rectangle kept before the window comes back after it", [](Ui& ui) {
         ScreenScope s(ui);
         s.Keep(25, 1, 1, 80);
         s.Open(kDialog);
         ui.WriteAt(25, 1, "Status", 0x70);
       }, true, 0, 1},
      {"beyond the fiftieth window: none opens, none closes", [](Ui& ui) {
         for (int i = 0; i < 50; ++i) ui.OpenWindow(1 + i % 20, 1 + i, 3, 5, 0x17, 1, 0);
         ScreenScope s(ui, kDialog);
         EXPECT_EQ(ui.WindowCount(), 50);
       }, false, 50, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pattern();
    ui.AddMouseZone(25, 1, 1, 10, 27, 0);
    const ScreenRectCopy before = ui.SaveRect(1, 1, 25, 80);
    c.run(ui);
    EXPECT_EQ(ui.SaveRect(1, 1, 25, 80) == before, c.screenBack);
    EXPECT_EQ(ui.WindowCount(), c.windows);
    EXPECT_EQ(ui.MouseZoneCount(), c.zones);
    while (ui.WindowCount() > 0) ui.CloseWindow();
    ui.SetMouseZoneCount(0);
  }
}

}  // namespace
}  // namespace stk::textui
