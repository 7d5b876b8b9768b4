// STKT_INV.OVL: the inventory of the chemicals collection.
#include "app/app.h"
#include "companion/companion_main.h"
#include "inventory/inventory_program.h"
#include "textui/screen_backend.h"

int main() {
  return stk::companion::RunCompanion("STKT_INV.OVL", stk::textui::UserScreen(),
                                      [](stk::textui::Ui& ui, stk::dos::Host& host) {
                                        stk::App app(ui, host);
                                        stk::inventory::RunInventory(app);
                                      });
}
