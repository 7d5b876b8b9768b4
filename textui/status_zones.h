#pragma once
// A status line carries its own click zones: the line is split at its bars
// ("│"), and a field whose highlighted text names a key gives a zone for
// that key over the whole field.
#include <string>
#include <vector>

#include "textui/ui.h"

namespace stk::textui {

struct StatusKeyField {
  int col = 1;  // first column of the field
  int width = 0;
  int asciiKey = 0, scanKey = 0;  // as AddMouseZone takes them
};

// The fields of a status-line text (markup: "^" toggles the highlight) that
// name a key: F1-F12, Esc (also ESC, Escape), <┘ (also Return), TAB. A field
// runs from the column after the bar before it to the column before the bar
// after it; the last one to the end of the row.
std::vector<StatusKeyField> StatusKeyFields(const std::string& text);

// Adds a zone on the given row for each key field; returns how many.
int AddStatusLineZones(Ui& ui, int row, const std::string& text);

}  // namespace stk::textui
