#pragma once
// SECURITY.PSE from the readable substance table data/substances/substances.txt
// (UTF-8, ten "|"-separated columns per substance): the records sorted by
// German name, numbered and laid out as app/substance_format.h describes.
#include <stdexcept>
#include <string>

namespace stk {

// A fault of the source, as "source:line: what" (line 0: the whole source).
class SubstanceSourceError : public std::runtime_error {
 public:
  SubstanceSourceError(const std::string& source, int line, const std::string& what)
      : std::runtime_error(source + ":" + std::to_string(line) + ": " + what) {}
};

// The file's bytes (CP437, CR LF) from the source's text; sourceName names
// it in the messages. Anything that would not fit the card or the list, a
// name given twice, a CAS number that fails its check digit and any other
// count of substances than `count` throw SubstanceSourceError.
std::string BuildSecurityPse(const std::string& sourceText, const std::string& sourceName, int count);

}  // namespace stk
