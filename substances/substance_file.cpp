#include "substances/substance_file.h"

#include "core/cp437.h"
#include "core/fields.h"
#include "dos/files.h"
#include "dos/save_file.h"
#include "dos/text_file.h"

namespace stk {

void LoadSubstanceTable(const dos::Host& host, SubstanceData& data) {
  auto path = dos::ResolvePath(host.programDirectory, kSubstanceFileName);
  auto lines = dos::ReadLines(path, kSubstanceCount);
  auto& table = data.table;
  table.assign(1, std::string());
  table.insert(table.end(), lines.begin(), lines.end());
}

void LoadGhsData(const dos::Host& host, SubstanceData& data) {
  data.ghs = safety::LoadGhsTables(host.programDirectory, kSubstanceCount);
}

void BuildSubstanceLabels(SubstanceData& data) {
  static const char* const kLabels[] = {"Eintrag Nr:",     "Bezeichnung:",     "Synonym:",
                                        "Gefahren-Bez.:",  "R-Sätze:",         "S-Sätze:",
                                        "Schutzmaßnahmen:", "MAK-Werte (ppm):", "       (mg/cbm):",
                                        "Cancerogenität:"};
  auto& labels = data.labels;
  labels.assign(1, std::string());
  for (const char* text : kLabels) {
    std::string label = Cp437(text);
    labels.push_back(PadLeft(label, ' ', 16));
  }
}

void BuildSubstanceListLines(SubstanceData& data) {
  data.listLines.assign(kSubstanceCount + 1, std::string());
  for (int i = 1; i <= kSubstanceCount; ++i)
    for (int j = 1; j <= substance_field::kListed; ++j) data.listLines[i] += ExtractField(data.table[i], j) + "  ";
}

void WriteSubstanceSaveFile(const dos::Host& host, const SubstanceData& data) {
  const auto& table = data.table;
  std::vector<std::string> lines(table.begin() + 1, table.begin() + 1 + kSubstanceCount);
  dos::WriteSaveFile(host.currentDirectory + kSubstanceSaveFileName, lines);
}

}  // namespace stk
