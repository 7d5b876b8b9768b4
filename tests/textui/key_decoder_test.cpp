#include "textui/key_decoder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace stk::textui {
namespace {

// Events written compactly: "K1C0D" for a keystroke word, "P12,5" / "R12,5" /
// "M12,5" for press, release and motion at row 12, column 5.
std::string Describe(const InputEvent& e) {
  std::ostringstream out;
  switch (e.kind) {
    case InputEvent::Kind::Key: {
      char buf[8];
      std::snprintf(buf, sizeof buf, "K%04X", e.key);
      return buf;
    }
    case InputEvent::Kind::MousePress: out << 'P'; break;
    case InputEvent::Kind::MouseRelease: out << 'R'; break;
    case InputEvent::Kind::MouseMove: out << 'M'; break;
    case InputEvent::Kind::Resize: return "Z";
  }
  out << e.row << ',' << e.col;
  return out.str();
}

std::string Drain(KeyDecoder& d) {
  std::string out;
  while (auto e = d.Next()) {
    if (!out.empty()) out += ' ';
    out += Describe(*e);
  }
  return out;
}

// Feeds the bytes, lets the Esc delay pass, and lists what came out.
std::string Decode(std::string_view bytes) {
  KeyDecoder d;
  d.Feed(bytes);
  d.TimePassed();
  return Drain(d);
}

TEST(KeyDecoder, TableOfByteStrings) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* events;
  } cases[] = {
      // The keys the program compares with.
      {"Enter", "\r", "K1C0D"},
      {"Esc alone", "\x1b", "K011B"},
      {"Tab", "\t", "K0F09"},
      {"Shift-Tab", "\x1b[Z", "K0F00"},
      {"Backspace DEL", "\x7f", "K0E08"},
      {"Backspace ^H", "\b", "K0E08"},
      {"Space", " ", "K3920"},
      {"Plus", "+", "K1B2B"},
      {"F1 SS3", "\x1bOP", "K3B00"},
      {"F2 SS3", "\x1bOQ", "K3C00"},
      {"F3 SS3", "\x1bOR", "K3D00"},
      {"F4 SS3", "\x1bOS", "K3E00"},
      {"F1 vt", "\x1b[11~", "K3B00"},
      {"F5", "\x1b[15~", "K3F00"},
      {"F6", "\x1b[17~", "K4000"},
      {"F10", "\x1b[21~", "K4400"},
      {"F11", "\x1b[23~", "K8500"},
      {"F12", "\x1b[24~", "K8600"},
      {"F1 Linux console", "\x1b[[A", "K3B00"},
      {"F5 Linux console", "\x1b[[E", "K3F00"},
      {"Alt-F1", "\x1b[1;3P", "K6800"},
      {"Alt-F10", "\x1b[21;3~", "K7100"},
      {"Shift-F1", "\x1b[1;2P", "K5400"},
      {"Ctrl-F2", "\x1b[1;5Q", "K5F00"},
      {"Up", "\x1b[A", "K4800"},
      {"Down", "\x1b[B", "K5000"},
      {"Right", "\x1b[C", "K4D00"},
      {"Left", "\x1b[D", "K4B00"},
      {"Up application mode", "\x1bOA", "K4800"},
      {"Home", "\x1b[H", "K4700"},
      {"End", "\x1b[F", "K4F00"},
      {"Home vt", "\x1b[1~", "K4700"},
      {"End vt", "\x1b[4~", "K4F00"},
      {"Home rxvt", "\x1b[7~", "K4700"},
      {"End SS3", "\x1bOF", "K4F00"},
      {"Ins", "\x1b[2~", "K5200"},
      {"Del", "\x1b[3~", "K5300"},
      {"PgUp", "\x1b[5~", "K4900"},
      {"PgDn", "\x1b[6~", "K5100"},
      {"Shift-Up is Up", "\x1b[1;2A", "K4800"},
      {"Ctrl-Left", "\x1b[1;5D", "K7300"},
      {"Ctrl-PgDn", "\x1b[6;5~", "K7600"},
      {"Alt-Up", "\x1b[1;3A", "K9800"},
      {"keypad Enter", "\x1bOM", "KE00D"},
      {"keypad 7", "\x1bOw", "K4737"},
      {"keypad plus", "\x1bOk", "K4E2B"},
      // Characters, with their keys on a German keyboard.
      {"Shift+H", "H", "K2348"},
      {"h", "h", "K2368"},
      {"z is where US y is", "z", "K157A"},
      {"y", "y", "K2C79"},
      {"digit", "1", "K0231"},
      {"ä", "\xc3\xa4", "K2884"},
      {"ö", "\xc3\xb6", "K2794"},
      {"ü", "\xc3\xbc", "K1A81"},
      {"ß", "\xc3\x9f", "K0CE1"},
      {"Ä", "\xc3\x84", "K288E"},
      {"Ö", "\xc3\x96", "K2799"},
      {"Ü", "\xc3\x9c", "K1A9A"},
      {"é has no key", "\xc3\xa9", "K0082"},
      {"µ is AltGr-M", "\xc2\xb5", "K32E6"},
      {"Esc and a sign stand alone", "\x1b,", "K011B K332C"},
      {"≡ three bytes", "\xe2\x89\xa1", "K00F0"},
      {"euro sign has no CP437 byte", "\xe2\x82\xac", ""},
      {"emoji dropped", "\xf0\x9f\x98\x80", ""},
      {"club would be a control key", "\xe2\x99\xa3", ""},
      {"text around dropped chars", "a\xe2\x82\xac" "b", "K1E61 K3062"},
      // Control keys.
      {"Ctrl-A", "\x01", "K1E01"},
      {"Ctrl-Y on QWERTZ", "\x19", "K2C19"},
      {"Ctrl-Enter", "\n", "K1C0A"},
      {"NUL dropped", std::string(1, '\0'), ""},
      // Esc with a printable character is Alt.
      {"Alt-x", "\x1bx", "K2D00"},
      {"Alt-1", "\x1b" "1", "K7800"},
      {"Alt-0", "\x1b" "0", "K8100"},
      {"Esc Esc", "\x1b\x1b", "K011B K011B"},
      {"Esc then Up", "\x1b\x1b[A", "K011B K4800"},
      {"Esc then Enter", "\x1b\r", "K011B K1C0D"},
      {"Esc O alone is Alt-O", "\x1bO", "K1800"},
      {"Esc [ alone", "\x1b[", "K011B K095B"},
      // Several at once.
      {"burst", "ab\x1b[A\r", "K1E61 K3062 K4800 K1C0D"},
      // Mouse reports: column first, then row, both 1-based.
      {"SGR press", "\x1b[<0;12;5M", "P5,12"},
      {"SGR release", "\x1b[<0;12;5m", "R5,12"},
      {"SGR motion with button", "\x1b[<32;13;5M", "M5,13"},
      {"SGR motion no button", "\x1b[<35;1;1M", "M1,1"},
      {"SGR right button only moves", "\x1b[<2;7;8M", "M8,7"},
      {"SGR wheel ignored", "\x1b[<64;7;8M", ""},
      {"SGR with Ctrl still left", "\x1b[<16;3;4M", "P4,3"},
      {"SGR big coordinates", "\x1b[<0;200;100M", "P100,200"},
      {"SGR zero clamps to 1", "\x1b[<0;0;0M", "P1,1"},
      {"SGR missing field", "\x1b[<0;5M", ""},
      {"X10 press", std::string("\x1b[M") + char(32) + char(33 + 11) + char(33 + 4), "P5,12"},
      {"X10 release", std::string("\x1b[M") + char(35) + char(33 + 11) + char(33 + 4), "R5,12"},
      {"click then key", "\x1b[<0;3;4M\x1b[<0;3;4mq", "P4,3 R4,3 K1071"},
      // What no key sends is dropped without eating what follows.
      {"unknown CSI", "\x1b[99~x", "K2D78"},
      {"focus report", "\x1b[Ix", "K2D78"},
      {"device answer", "\x1b[?62;1cx", "K2D78"},
      {"CSI broken by a control byte", "\x1b[1\rx", "K1C0D K2D78"},
      {"SGR broken", "\x1b[<0;1x", "K2D78"},
      {"lone continuation byte", "\x80x", "K2D78"},
      {"bad UTF-8 lead", "\xffx", "K2D78"},
      {"overlong UTF-8", "\xc0\xafx", "K2D78"},
      {"surrogate", "\xed\xa0\x80x", "K2D78"},
      {"UTF-8 cut short by ASCII", "\xc3x", "K2D78"},
      {"cut-off sequence at the end", "\x1b[1;", ""},
      {"cut-off UTF-8 at the end", "\xe2\x89", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.bytes), c.events) << c.name;
}

TEST(KeyDecoder, EscWaitsForTheTimeToPass) {
  KeyDecoder d;
  d.Feed("\x1b");
  EXPECT_FALSE(d.HasEvent());
  EXPECT_TRUE(d.Pending());
  d.TimePassed();
  EXPECT_EQ(Drain(d), "K011B");
  EXPECT_FALSE(d.Pending());
  // Without the time passing an Esc that grows into a sequence is one key.
  d.Feed("\x1b");
  d.Feed("[");
  d.Feed("1");
  d.Feed("5~");
  EXPECT_EQ(Drain(d), "K3F00");
}

TEST(KeyDecoder, SequencesSplitAnywhereDecodeTheSame) {
  const std::string stream =
      "a\x1b[A\xc3\xbc\x1b[<0;10;3M\x1b[<0;10;3m\x1bOP\x1b[21~\xe2\x89\xa1\x1b[1;3P\r";
  const std::string whole = Decode(stream);
  EXPECT_EQ(whole, "K1E61 K4800 K1A81 P3,10 R3,10 K3B00 K4400 K00F0 K6800 K1C0D");
  for (std::size_t cut = 1; cut < stream.size(); ++cut) {
    KeyDecoder d;
    d.Feed(stream.substr(0, cut));
    d.Feed(stream.substr(cut));
    d.TimePassed();
    EXPECT_EQ(Drain(d), whole) << "cut at " << cut;
  }
  // Byte by byte.
  KeyDecoder d;
  for (char ch : stream) d.Feed(std::string_view(&ch, 1));
  d.TimePassed();
  EXPECT_EQ(Drain(d), whole);
}

TEST(KeyDecoder, GarbageNeverGrowsTheBuffer) {
  KeyDecoder d;
  d.Feed("\x1b[<");
  for (int i = 0; i < 1000; ++i) d.Feed("1;");
  // Past the longest sequence the report is given up; what follows is typed
  // keys, so nothing is kept back.
  EXPECT_FALSE(d.Pending());
  d.Feed("x");
  std::string out = Drain(d);
  EXPECT_EQ(out.substr(out.size() - 5), "K2D78");
}

}  // namespace
}  // namespace stk::textui
