#pragma once
// The information card shared by the element card and the substance card: a
// window of 14 rows with a close box, the title "KURZINFORMATION", a
// separator and ten labels, and beside them the ten values of a record line.
#include <string>
#include <vector>

#include "app/app.h"

namespace stk {

// Opens the card window at (top, left), `width` columns wide, and writes its
// title, separator and labels[1..10]. headerRows more rows between the
// separator and the labels are left for what the card shows first.
void CardFrame(App& app, int top, int left, int width, const std::vector<std::string>& labels,
               int headerRows = 0);

// Writes fields 1..10 of the record line beside the labels of a card opened at
// (top, left) (top plus its header rows), with the blanks that fill them. The
// line loses its trailing blanks (ExtractField stores it back). With the
// shipped line, a value the user changed is marked with a "*" before it and
// the card's lower edge explains the mark.
void CardValues(App& app, std::string& line, int top, int left, const std::string* shipped = nullptr);

}  // namespace stk
