// STKT_INV.OVL: the inventory of the chemicals collection.
#include "companion/companion_main.h"
#include "app/app.h"
#include "inventory/inventory_program.h"

int main() {
  return stk::companion::RunCompanion("STKT_INV.OVL", [](stk::textui::Ui& ui, stk::dos::Host& host) {
    stk::App app(ui, host);
    stk::inventory::RunInventory(app);
  });
}
