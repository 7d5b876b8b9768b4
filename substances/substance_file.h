#pragma once
// SECURITY.PSE: the 239 substance records read at start-up, the card labels
// and the list lines built from them, and the save file "Security.dat".
#include "app/app.h"
#include "app/save_files.h"

namespace stk {

// Reads the first 239 lines of ProgramDirectory + "SECURITY.PSE" into the
// substance table (1-based). Missing file: ProgramError 53; fewer lines: 62.
void LoadSubstanceTable(App& app);

// Reads GHSDATEN.PSE, GHSSAETZ.PSE and GHSRISU.PSE from the program
// directory. Missing: ProgramError 53; damaged or short: 62.
void LoadGhsData(App& app);

// The ten card labels, each right-aligned to 16 characters.
void BuildSubstanceLabels(App& app);

// Fields 1-4 of every record, each followed by two blanks. Cuts the records
// with ExtractField, so their trailing blanks go; a record with fewer than
// four "#" is a ProgramError.
void BuildSubstanceListLines(App& app);

// Writes the 239 records as held in memory, each ended by CR LF, to
// "Security.dat" in the current directory.
void WriteSubstanceSaveFile(const App& app);

}  // namespace stk
