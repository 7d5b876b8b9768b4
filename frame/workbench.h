#pragma once
// One running STOFFKIT: the program-wide App and beside it each feature's
// own state. The frame builds the states at start-up and hands each screen
// the one it works on.
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "substances/substance_data.h"
#include "table/table_state.h"
#include "units/conversion_table.h"

namespace stk {

struct App;

struct Workbench {
  explicit Workbench(App& a) : app(a) {}
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  App& app;
  TableState table;
  CalculatorState calculator;
  ConversionTable conversions;
  SubstanceData substances;  // the records of the safety advice
  // Messages of the start-up shown once the main screen stands (CP437).
  std::vector<std::string> startNotices;
};

}  // namespace stk
