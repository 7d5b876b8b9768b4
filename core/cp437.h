#pragma once
// Code page 437: every text inside the program is a string of CP437 bytes.
// Texts written in the source are UTF-8 and are turned into CP437 once, with
// Cp437(), where the tables are built.
#include <optional>
#include <string>
#include <string_view>

namespace stk {

// The glyph of a CP437 byte, the control-range pictures included (5 is the club).
char32_t Cp437ToUnicode(unsigned char byte);

// The CP437 byte of a Unicode character, if it has one.
std::optional<unsigned char> UnicodeToCp437(char32_t ch);

// The capital of a CP437 small letter (a-z and the accented letters that have
// one: ä ö ü é å ç æ ñ); any other byte unchanged.
unsigned char UpperCp437(unsigned char c);

// CP437 text with every such small letter as its capital.
std::string UpperCp437(std::string text);

// Only a-z as capitals, every other byte unchanged: for names that may hold
// a host path in UTF-8, whose bytes UpperCp437 would take for umlauts.
std::string UpperAscii(std::string text);

// The small letter of a CP437 capital; any other byte unchanged.
unsigned char LowerCp437(unsigned char c);

// UTF-8 source text to CP437 bytes; a character without a CP437 byte becomes '?'.
std::string Cp437(std::string_view utf8);

// CP437 bytes to UTF-8, byte by byte through the glyph table.
std::string Utf8FromCp437(std::string_view cp437);

// One UTF-8 encoded character; appended to out.
void AppendUtf8(std::string& out, char32_t ch);

// Decodes the UTF-8 character at text[pos], advancing pos; invalid bytes give U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace stk
