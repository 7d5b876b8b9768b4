#pragma once
// SECURITY.PSE: the 239 substance records read at start-up, the card labels
// and the list lines built from them, and the save file "Security.dat".
#include "app/save_files.h"
#include "dos/host.h"
#include "substances/substance_data.h"

namespace stk {

// Reads the first 239 lines of ProgramDirectory + "SECURITY.PSE" into the
// substance table (1-based). Missing file: ProgramError 53; fewer lines: 62.
void LoadSubstanceTable(const dos::Host& host, SubstanceData& data);

// Reads GHSDATEN.PSE, GHSSAETZ.PSE and GHSRISU.PSE from the program
// directory. Missing: ProgramError 53; damaged or short: 62.
void LoadGhsData(const dos::Host& host, SubstanceData& data);

// The ten card labels, each right-aligned to 16 characters.
void BuildSubstanceLabels(SubstanceData& data);

// Fields 1-4 of every record, each followed by two blanks. Cuts the records
// with ExtractField, so their trailing blanks go; a record with fewer than
// four "#" is a ProgramError.
void BuildSubstanceListLines(SubstanceData& data);

// Writes the 239 records as held in memory, each ended by CR LF, to
// "Security.dat" in the current directory.
void WriteSubstanceSaveFile(const dos::Host& host, const SubstanceData& data);

}  // namespace stk
