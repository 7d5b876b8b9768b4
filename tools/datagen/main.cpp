// Builds the shipped data files from their readable sources:
//   stk_datagen elements SOURCE_DIR OUT_DIR   PSEDATEN.PSE, PSEINFOS.PSE, PSE_MASK.BLD
//   stk_datagen settings SOURCE_FILE OUT_FILE  GLOB_VAR.PSE
//   stk_datagen formula ELEMENTS_FILE OUT_FILE the calculator's mass list
#include <iostream>
#include <string>

#include "tools/datagen/element_files.h"
#include "tools/datagen/formula_masses.h"
#include "tools/datagen/settings_source.h"
#include "tools/datagen/source_text.h"

int main(int argc, char** argv) {
  using namespace stk::datagen;
  if (argc != 4) {
    std::cerr << "usage: stk_datagen elements SOURCE_DIR OUT_DIR | settings SOURCE OUT | formula SOURCE OUT\n";
    return 2;
  }
  std::string what = argv[1];
  try {
    if (what == "elements") {
      WriteElementFiles(argv[2], argv[3]);
    } else if (what == "formula") {
      WriteFormulaMasses(argv[2], argv[3]);
    } else if (what == "settings") {
      WriteBinaryFile(argv[3], ReadSettingsSource(argv[2]) + "\r\n");
    } else {
      std::cerr << "stk_datagen: unknown file set " << what << "\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << "stk_datagen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
