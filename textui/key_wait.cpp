#include "textui/key_wait.h"

namespace stk::textui {

int WaitForKey(Ui& ui, int zones) {
  while (!ui.PollInput(zones)) {
  }
  ui.WaitKey();
  return ui.LastKey();
}

}  // namespace stk::textui
