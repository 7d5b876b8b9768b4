#include "frame/subsystems.h"

#include "dos/files.h"
#include "dos/text_file.h"

namespace stk {

void LoadSubstanceLines(App& app) {
  auto lines = dos::ReadLines(dos::ResolvePath(app.host.programDirectory, "SECURITY.PSE"), kSubstanceCount);
  app.substances.table.assign(1, std::string());
  app.substances.table.insert(app.substances.table.end(), lines.begin(), lines.end());
}
void BuildSubstanceLabels(App&) {}
void BuildSubstanceListLines(App&) {}

void RunSafetyAdvice(App&) {}

}  // namespace stk
