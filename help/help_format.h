#pragma once
// The help file (.BCT) as the help compiler writes it and the viewer reads it.
//
//   47 bytes   signature (typing the file on a console shows only its text line)
//    1 byte    text width W (the viewer window is W + 5 columns wide)
//    2 bytes   number of index entries minus 1
//              index entries: L, L bytes name in capitals, 4 bytes offset, 1 byte lines
//              topics: T, T bytes title, then per line: n, n bytes of line data
//
// Numbers are little-endian; texts are CP437. Line data hold characters and
//   7Eh         switch between normal and highlight colour (one blank cell)
//   09h         tab to the next multiple of 8 columns (link cells not counted)
//   00h k text  a link: k bytes of link text, then the target entry (16 bits)
#include <cstdint>
#include <string_view>

namespace stk::help {

inline constexpr std::string_view kHelpSignature =
    "STOFFKIT Hilfedatei - Hypertext Version 1.0\r\n\x07\x1A";
static_assert(kHelpSignature.size() == 47);

inline constexpr std::size_t kHeaderSize = 50;  // signature, width, entry count
inline constexpr int kDefaultTextWidth = 64;
inline constexpr int kMaxTextWidth = 75;        // W + 5 columns must fit on the screen
inline constexpr int kMaxTopicLines = 249;
inline constexpr int kMaxPageLinks = 166;
inline constexpr int kLineSlack = 20;           // a stored line holds at most W + 20 bytes
inline constexpr int kPageRows = 14;            // text rows of the standard 21-row window
inline constexpr int kWindowOverheadRows = 7;   // frame, title, rules and buttons

inline constexpr std::uint8_t kHighlightSwitch = 0x7E;
inline constexpr std::uint8_t kTab = 0x09;
inline constexpr std::uint8_t kLinkStart = 0x00;
inline constexpr int kTabStop = 8;

}  // namespace stk::help
