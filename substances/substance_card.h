#pragma once
// The substance card ("KURZINFORMATION" with the ten safety-data fields of
// one substance) and the safety-advice loop of the main menu.
#include "app/app.h"

namespace stk {

// Card geometry: rows 3-16, columns 15-66; values from column 34.
inline constexpr int kSubstanceCardTop = 3, kSubstanceCardLeft = 15, kSubstanceCardWidth = 52;

// Shows the card of record 1..239 and runs its key loop: F1 help, F2 the
// lexicon article "Sicherheit", F3 the record editor (saving "Security.dat"),
// Esc or the close box leave it.
void SubstanceCard(App& app, int record);

// Main-menu item "SicherheitsRatschläge": list, card, list ... until Esc in
// the list. Every showing of the list starts at record 1.
void RunSafetyAdvice(App& app);

}  // namespace stk
