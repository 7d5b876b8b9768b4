#pragma once
// Texts of INVENTAR.DB are UTF-8 and may hold characters CP437 has not, or
// be longer than a form field: what the program shows of them never replaces
// what the file holds. A text the user changed keeps, around the part typed
// over, the characters the file held there.
#include <string>
#include <string_view>

namespace stk::inventory {

// The stored text as the screen shows it: one CP437 byte per character, a
// character without one as "?".
std::string ShownText(std::string_view stored);

// A text of the program for the file.
std::string StoredText(std::string_view cp437);

// The stored text after the user turned its shown form into `edited`: the
// unchanged start and end are taken from `stored`, the rest from `edited`.
std::string EditedStoredText(std::string_view stored, std::string_view shown, std::string_view edited);

}  // namespace stk::inventory
