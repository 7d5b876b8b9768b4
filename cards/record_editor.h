#pragma once
// Editing the ten values of an information card in place and saving them:
// the card's value column becomes a form, a dialog asks whether to keep the
// changes, and on yes the record line in memory is changed and the whole
// table of record lines is written to a save file in the current directory.
#include <string>
#include <vector>

#include "app/app.h"

namespace stk {

// Edits fields 1..10 of lines[index] on a card (the top window; its values
// placed as CardValues places them from valuesTop) whose window starts at
// column `left`; on a confirmed save writes lines[1..count] to saveFile in
// the current directory. A save file that is a link or no plain file is
// refused with a message, the edit staying in memory; any other failed
// write is a ProgramError. With the shipped line the card marks the values
// the user changed.
void RecordEditor(App& app, std::vector<std::string>& lines, int index, int left,
                  const std::string& saveFile, int count, int valuesTop = 3,
                  const std::string* shipped = nullptr);

// Asks "Änderungen sichern (J/N)?" with the buttons "Nein" (Esc) and " Ja "
// (Enter): Return, J and a click on " Ja " say yes, Esc, N and a click on
// "Nein" say no (as every yes/no question of the programs); other keys are
// not taken.
bool SaveChangesDialog(App& app);

}  // namespace stk
