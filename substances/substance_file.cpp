#include "substances/substance_file.h"

#include "core/cp437.h"
#include "core/fields.h"
#include "dos/files.h"
#include "dos/save_file.h"
#include "dos/text_file.h"

namespace stk {

void LoadSubstanceTable(App& app) {
  auto path = dos::ResolvePath(app.host.programDirectory, kSubstanceFileName);
  auto lines = dos::ReadLines(path, kSubstanceCount);
  auto& table = app.substances.table;
  table.assign(1, std::string());
  table.insert(table.end(), lines.begin(), lines.end());
}

void LoadGhsData(App& app) {
  app.substances.ghs = safety::LoadGhsTables(app.host.programDirectory, kSubstanceCount);
}

void BuildSubstanceLabels(App& app) {
  static const char* const kLabels[] = {"Eintrag Nr:",     "Bezeichnung:",     "Synonym:",
                                        "Gefahren-Bez.:",  "R-Sätze:",         "S-Sätze:",
                                        "Schutzmaßnahmen:", "MAK-Werte (ppm):", "       (mg/cbm):",
                                        "Cancerogenität:"};
  auto& labels = app.substances.labels;
  labels.assign(1, std::string());
  for (const char* text : kLabels) {
    std::string label = Cp437(text);
    labels.push_back(PadLeft(label, ' ', 16));
  }
}

void BuildSubstanceListLines(App& app) {
  auto& data = app.substances;
  data.listLines.assign(kSubstanceCount + 1, std::string());
  for (int i = 1; i <= kSubstanceCount; ++i)
    for (int j = 1; j <= substance_field::kListed; ++j) data.listLines[i] += ExtractField(data.table[i], j) + "  ";
}

void WriteSubstanceSaveFile(const App& app) {
  const auto& table = app.substances.table;
  std::vector<std::string> lines(table.begin() + 1, table.begin() + 1 + kSubstanceCount);
  dos::WriteSaveFile(app.host.currentDirectory + kSubstanceSaveFileName, lines);
}

}  // namespace stk
