#include "textui/status_zones.h"

#include "textui/keys.h"

namespace stk::textui {
namespace {

constexpr char kBar = '\xB3';  // │

// The zone keys of a key name, or nothing for a text that names no key.
bool KeyOfName(const std::string& name, StatusKeyField& field) {
  if (name == "Esc" || name == "ESC" || name == "Escape") {
    field.asciiKey = key::Esc;
    return true;
  }
  if (name == "<\xD9" || name == "Return") {  // <┘
    field.asciiKey = key::Enter;
    return true;
  }
  if (name == "TAB") {
    field.asciiKey = key::Tab;
    return true;
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
    int n = name[1] - '0';
    if (name.size() == 3) {
      if (name[2] < '0' || name[2] > '9') return false;
      n = n * 10 + (name[2] - '0');
    }
    if (n > 12) return false;
    field.scanKey = ScanOf(key::wF(n));
    return true;
  }
  return false;
}

}  // namespace

std::vector<StatusKeyField> StatusKeyFields(const std::string& text) {
  std::vector<StatusKeyField> fields;
  int col = 1, fieldStart = 1;
  bool high = false, named = false;
  std::string highlighted;
  auto close = [&](int end) {  // end: the field's last column
    StatusKeyField field;
    field.col = fieldStart;
    field.width = end - fieldStart + 1;
    if (named && field.width > 0 && KeyOfName(highlighted, field)) fields.push_back(field);
    highlighted.clear();
    named = false;
  };
  for (char c : text) {
    if (c == '^') {
      if (high) named = true;  // the first highlighted text ends here
      high = !high;
      continue;
    }
    if (col > kCols) break;
    if (c == kBar) {
      close(col - 1);
      fieldStart = col + 1;
    } else if (high && !named) {
      highlighted += c;
    }
    ++col;
  }
  if (fieldStart <= kCols) close(kCols);
  return fields;
}

int AddStatusLineZones(Ui& ui, int row, const std::string& text) {
  const auto fields = StatusKeyFields(text);
  for (const auto& f : fields) ui.AddMouseZone(row, f.col, 1, f.width, f.asciiKey, f.scanKey);
  return static_cast<int>(fields.size());
}

}  // namespace stk::textui
