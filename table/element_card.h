#pragma once
// The short-information card of an element and the two colour views.
#include "table/table_state.h"

namespace stk {

struct App;

void ShowElementCard(App& app, TableState& table, int element);
// The two colour views of F2 and F3; the numbers are those of their menus.
enum class PropertyKind { Character = 1, State = 2 };
void PropertyView(App& app, TableState& table, PropertyKind kind);
void OpenPropertyMenu(App& app, PropertyKind kind);
void ClosePropertyMenu(App& app, TableState& table);

}  // namespace stk
