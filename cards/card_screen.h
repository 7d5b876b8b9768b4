#pragma once
// The one screen of an information card, as the element card and the
// substance card show it: the backdrop, the card with its values and status
// line, then keys until Esc or the close box: F1 the help topic, F2 the
// lexicon article, F3 the record editor. The caller does what follows the
// card (restoring its own screen).
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"

namespace stk {

struct CardDescription {
  int top = 3, left = 1, width = 0;  // the card window
  int headerRows = 0;                 // rows above the labels for `extra`
  const std::vector<std::string>* labels = nullptr;  // 1-based [1..10]
  std::vector<std::string>* lines = nullptr;         // the record lines, 1-based
  const std::vector<std::string>* shipped = nullptr;  // the same as shipped (may be null)
  int index = 0;                                      // the record shown
  int count = 0;                                      // records the save file holds
  std::string helpTopic;                              // F1, in PSE_HELP.BCT
  // F2, in PSE_LEXI.BCT: the article for the record line as it is then.
  std::function<std::string(std::string& line)> lexiconTopic;
  std::string saveFile;                               // F3, in the current directory
  // What the card shows besides the ten values, drawn after them (may be empty).
  std::function<void(std::string& line)> extra;
  // The status line, when not the cards' usual one; its key fields are zones.
  std::string statusText;
  // A key the card does not know itself (may be empty).
  std::function<void(int key)> otherKey;
};

// The cards' usual status line (F1 help, F2 lexicon, F3 editor, Esc).
const std::string& CardStatusText(const App& app);

// Returns with the card window closed and no zone of its own left.
void RunCardScreen(App& app, const CardDescription& card);

}  // namespace stk
