#pragma once
// The yearly review: a room's containers in stock, cabinet by cabinet, one
// at a time; Space or Return confirms the one shown as reviewed today
// ("geprüft am"), PgDn passes it, PgUp goes back, Esc ends.
#include "inventory/register.h"

namespace stk::inventory {

void ReviewRoom(Register& reg);

}  // namespace stk::inventory
