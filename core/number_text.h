#pragma once
// The number output and input of the calculator and the unit converter.
#include <string>

namespace stk {

// The single-precision value with at most `digits` significant digits: a blank
// in front of a positive value, "-" in front of a negative one, no zero before
// the decimal point (.5), trailing zeros dropped, and the scientific form
// (6.022E+23, 2.23214E-2) when the plain one would need more digits.
std::string FormatNumber(float value, int digits);

// The number at the start of the text, as BASIC's VAL reads it: leading
// blanks, tabs and line feeds skipped, an optional sign, digits with at most
// one point, an optional exponent E, e, D or d; the rest is ignored, and a
// text without a number gives 0. "&H" hexadecimal, "&B" binary, "&O", "&Q" or
// "&" with digits octal.
double ParseNumber(const std::string& text);

// Whether the whole text, blanks around it aside, is one decimal number as
// ParseNumber reads it: a sign, digits with at most one point (at least one
// digit), an exponent with its digits. For fields that must refuse "abc",
// "1.5.2" or "" instead of reading them as some number.
bool IsNumberText(const std::string& text);

}  // namespace stk
