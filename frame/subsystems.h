#pragma once
// The entry points of the other subsystems as the frame calls them: the
// start-up builders in their order and the main-menu items.
#include "app/app.h"
#include "calc/calculator.h"
#include "substances/substance_card.h"
#include "substances/substance_file.h"
#include "units/unit_converter.h"
