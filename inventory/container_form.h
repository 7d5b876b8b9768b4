#pragma once
// The form of one container: sixteen fields in the form editor (typing
// replaces a field's value, Ctrl+Y empties it), F4 in the Stoff field picks
// a substance from the substance list, F6 or Esc end the form and
// "Änderungen sichern (J/N)?" decides; Esc on a form left as it was asks
// nothing. Bad input is named at its field and nothing is stored; a row
// that another copy changed meanwhile is not overwritten: its current values
// are shown instead.
#include <optional>
#include <string>
#include <vector>

#include "inventory/register.h"

namespace stk::inventory {

inline constexpr int kFormFieldCount = 16;

// The texts of the form for a container, field by field.
std::vector<std::string> FormTexts(const Container& c);
// The same as the fields show them: a text longer than its field is cut and
// ends in this mark, and cannot be changed in the form.
inline constexpr const char* kTooLongMark = "\xAF";  // »
std::vector<std::string> ShownFormTexts(const Container& c);

struct FormProblem {
  int field = 1;        // 1-based
  std::string message;  // CP437
};

// The container the texts describe, based on `base`: a field whose text is
// as ShownFormTexts(base) keeps base's value; or the first field that is not
// right. The substance link is made from a changed name (case ignored). A
// date of purchase, review or SDS typed after todayIso is refused.
struct FormResult {
  std::optional<Container> container;
  FormProblem problem;
};
FormResult ReadForm(const SubstanceData& data, const Container& base, const std::vector<std::string>& texts,
                    const std::string& todayIso);

// Runs the form for c (a new container when c.id is 0). Returns the
// container as saved, or nothing.
std::optional<Container> EditContainer(Register& reg, Container c);

}  // namespace stk::inventory
