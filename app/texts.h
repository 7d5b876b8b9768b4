#pragma once
// Text tables that the start-up fills: status-line texts, the file-name list
// and the menu titles and item lists (all CP437).
#include <string>
#include <vector>

namespace stk {

struct FrameTexts {
  std::vector<std::string> statusText;    // StatusText, 1-based [1..7]
  std::vector<std::string> fileNameList;  // FileNameList, 1-based [1..10]
  std::vector<std::string> menuTitle;     // 1-based [1..4]
  std::vector<std::string> menuItems;     // 1-based [1..4]
};

}  // namespace stk
