#pragma once
// The substance card ("KURZINFORMATION" with the ten safety-data fields of
// one substance) and the safety-advice loop of the main menu.
#include "substances/substance_data.h"

namespace stk {

struct App;

// Card geometry: rows 2-24, columns 2-78; today's classification first
// (rows 5-12), then the former EU label, values from column 21.
inline constexpr int kSubstanceCardTop = 2, kSubstanceCardLeft = 2, kSubstanceCardWidth = 77;

// Shows the card of record 1..239 and runs its key loop: F1 help, F2 the
// lexicon article "Sicherheit", F3 the record editor (saving "Security.dat"),
// F4 the whole GHS entry, F5 the lexicon article "RiSU", Esc or the close
// box leave it.
void SubstanceCard(App& app, SubstanceData& data, int record);

// Main-menu item "SicherheitsRatschläge": list, card, list ... until Esc in
// the list. Every showing of the list starts at record 1.
void RunSafetyAdvice(App& app, SubstanceData& data);

}  // namespace stk
