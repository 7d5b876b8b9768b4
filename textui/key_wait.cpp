#include "textui/key_wait.h"

#include "textui/keys.h"

namespace stk::textui {

int WaitForKey(Ui& ui, int zones) {
  while (!ui.PollInput(zones)) {
  }
  ui.WaitKey();
  return ui.LastKey();
}

bool WaitForYesNo(Ui& ui, int zones) {
  for (;;) {
    const int k = WaitForKey(ui, zones);
    if (k == key::Enter || k == 'J' || k == 'j') return true;
    if (k == key::Esc || k == 'N' || k == 'n') return false;
  }
}

}  // namespace stk::textui
