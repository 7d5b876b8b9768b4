#pragma once
// The form's texts and the values they stand for: dates as TT.MM.JJJJ,
// amounts and counts by STOFFKIT's number rules (ParseNumber), read strictly
// so that "12,5" or "zwei" is refused rather than taken as 12 or 0.
#include <optional>
#include <string>
#include <string_view>

namespace stk::inventory {

// A date typed as T.M.JJJJ or TT.MM.JJJJ, as ISO "JJJJ-MM-TT"; nullopt when
// it is not a date of the calendar.
std::optional<std::string> IsoDateOf(std::string_view german);
// "JJJJ-MM-TT" shown as "TT.MM.JJJJ"; other texts as they are.
std::string GermanDateOf(std::string_view iso);
// "JJJJ-MM-TTTHH:MM:SS" shown as "TT.MM.JJJJ HH:MM"; other texts as they are.
std::string GermanDateTimeOf(std::string_view iso);

// The whole text (blanks around it aside) must be one number of the syntax
// ParseNumber reads: sign, digits with at most one point, an exponent.
bool IsNumberText(std::string_view text);
// An amount: a number >= 0 as ParseNumber reads it, with a decimal comma
// or point ("2,5", "2.5"); nullopt when refused.
std::optional<double> AmountOf(std::string_view text);
// A count: a whole number 1..999999.
std::optional<long long> CountOf(std::string_view text);

// The value with the decimal comma: printf's %.*f (fixed) or %.*g.
std::string DecimalComma(double value, int precision, bool fixed);

// The amount as the register shows it: 6 significant digits, the decimal
// comma and a leading zero ("2,5", "0,05"); "zu groß" beyond what it can show.
std::string AmountText(double amount);

}  // namespace stk::inventory
