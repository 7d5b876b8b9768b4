#include "textui/key_decoder.h"

#include <array>

#include "core/cp437.h"

namespace stk::textui {
namespace {

constexpr unsigned char kEsc = 0x1B;
// Longer "sequences" are garbage (or a paste gone wrong) and are dropped.
constexpr std::size_t kMaxSequence = 32;

// The gray cursor block, in this order; BIOS scan codes plain, with Ctrl and
// with Alt (Shift gives the plain code).
enum Cursor { kHome, kUp, kPgUp, kLeft, kRight, kEnd, kDown, kPgDn, kIns, kDel };
constexpr std::array<int, 10> kCursorPlain = {71, 72, 73, 75, 77, 79, 80, 81, 82, 83};
constexpr std::array<int, 10> kCursorCtrl = {0x77, 0x8D, 0x84, 0x73, 0x74, 0x75, 0x91, 0x76, 0x92, 0x93};
constexpr std::array<int, 10> kCursorAlt = {0x97, 0x98, 0x99, 0x9B, 0x9D, 0x9F, 0xA0, 0xA1, 0xA2, 0xA3};

// xterm's modifier parameter: 1 + (Shift 1 | Alt 2 | Ctrl 4).
struct Modifiers {
  bool shift = false, alt = false, ctrl = false;
  explicit Modifiers(int param = 1) {
    int bits = param > 1 ? param - 1 : 0;
    shift = bits & 1;
    alt = bits & 2;
    ctrl = bits & 4;
  }
};

KeyWord CursorWord(Cursor k, Modifiers m) {
  int scan = m.alt ? kCursorAlt[k] : m.ctrl ? kCursorCtrl[k] : kCursorPlain[k];
  return MakeKeyWord(scan, 0);
}

// F1..F12 as the BIOS reports them, with Shift, Ctrl or Alt.
KeyWord FunctionWord(int n, Modifiers m) {
  bool low = n <= 10;
  int scan;
  if (m.alt)
    scan = low ? 0x67 + n : 0x8B + n - 11;
  else if (m.ctrl)
    scan = low ? 0x5D + n : 0x89 + n - 11;
  else if (m.shift)
    scan = low ? 0x53 + n : 0x87 + n - 11;
  else
    return key::wF(n);
  return MakeKeyWord(scan, 0);
}

// The final letter that ends both the ESC O and the ESC [ form of the cursor
// keys and F1-F4; 0 for any other letter.
KeyWord CursorOrFunctionFinal(char fin, Modifiers m) {
  switch (fin) {
    case 'A': return CursorWord(kUp, m);
    case 'B': return CursorWord(kDown, m);
    case 'C': return CursorWord(kRight, m);
    case 'D': return CursorWord(kLeft, m);
    case 'H': return CursorWord(kHome, m);
    case 'F': return CursorWord(kEnd, m);
    case 'P': case 'Q': case 'R': case 'S': return FunctionWord(fin - 'P' + 1, m);
    default: return 0;
  }
}

// Esc and a letter or digit: the terminal's way of saying Alt. The BIOS gives
// the key's scan code and no character (Alt-1 .. Alt-0 have codes of their
// own, Alt-Space keeps its blank). Other characters after Esc stand alone.
std::optional<KeyWord> AltWord(unsigned char c) {
  if (c == ' ') return MakeKeyWord(0x39, ' ');
  bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  if (!alnum) return std::nullopt;
  int scan = ScanOf(key::wChar(c));
  if (scan >= 2 && scan <= 11) return MakeKeyWord(0x76 + scan, 0);
  return MakeKeyWord(scan, 0);
}

// Control characters as the keys that send them.
std::optional<KeyWord> ControlWord(unsigned char c) {
  switch (c) {
    case 0x0D: return key::wEnter;
    case 0x0A: return MakeKeyWord(0x1C, 0x0A);  // Ctrl-Enter
    case 0x09: return key::wTab;
    case 0x08:
    case 0x7F: return key::wBackspace;
    case 0x00: return std::nullopt;
    default: break;
  }
  if (c >= 1 && c <= 26) return MakeKeyWord(ScanOf(key::wChar(static_cast<unsigned char>('a' + c - 1))), c);
  return MakeKeyWord(0, c);  // Ctrl-\ Ctrl-] Ctrl-^ Ctrl-_
}

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Reads the decimal numbers of "12;5"; missing ones stay at their default.
void ParseParams(std::string_view p, int* out, int count) {
  int i = 0;
  int value = -1;
  for (char ch : p) {
    if (ch == ';') {
      if (i < count && value >= 0) out[i] = value;
      ++i;
      value = -1;
    } else if (IsDigit(static_cast<unsigned char>(ch))) {
      if (value < 0) value = 0;
      if (value < 100000) value = value * 10 + (ch - '0');
    }
  }
  if (i < count && value >= 0) out[i] = value;
}

}  // namespace

void KeyDecoder::Key(KeyWord word) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.key = word;
  events_.push_back(e);
}

void KeyDecoder::Mouse(InputEvent::Kind kind, int row, int col) {
  InputEvent e;
  e.kind = kind;
  e.row = row < 1 ? 1 : row;
  e.col = col < 1 ? 1 : col;
  events_.push_back(e);
}

void KeyDecoder::AltOrEsc(unsigned char c) {
  if (auto w = AltWord(c)) {
    Key(*w);
  } else {
    Key(key::wEsc);
    Key(key::wChar(c));
  }
}

void KeyDecoder::Feed(std::string_view bytes) {
  buffer_.append(bytes);
  Decode(false);
}

void KeyDecoder::TimePassed() { Decode(true); }

std::optional<InputEvent> KeyDecoder::Next() {
  if (events_.empty()) return std::nullopt;
  InputEvent e = events_.front();
  events_.pop_front();
  return e;
}

void KeyDecoder::Decode(bool final) {
  std::size_t pos = 0;
  while (pos < buffer_.size()) {
    std::size_t used = DecodeOne(std::string_view(buffer_).substr(pos), final);
    if (used == 0) break;
    pos += used;
  }
  buffer_.erase(0, pos);
}

std::size_t KeyDecoder::DecodeOne(std::string_view s, bool final) {
  auto c = static_cast<unsigned char>(s[0]);
  if (c == kEsc) return DecodeEscape(s, final);
  if (c < 0x20 || c == 0x7F) {
    if (auto w = ControlWord(c)) Key(*w);
    return 1;
  }
  if (c < 0x80) {
    Key(key::wChar(c));
    return 1;
  }
  return DecodeUtf8(s, final);
}

std::size_t KeyDecoder::DecodeEscape(std::string_view s, bool final) {
  if (s.size() < 2) {
    if (!final) return 0;
    Key(key::wEsc);
    return 1;
  }
  auto c = static_cast<unsigned char>(s[1]);
  if (c == '[') return DecodeCsi(s, final);
  if (c == 'O') {
    // SS3: application cursor keys, F1-F4, the keypad.
    std::size_t i = 2;
    while (i < s.size() && i < kMaxSequence && IsDigit(static_cast<unsigned char>(s[i]))) ++i;
    if (i >= s.size()) {
      if (!final) return 0;
      if (s.size() == 2) AltOrEsc('O');
      return s.size();
    }
    Modifiers m(i > 2 ? s[i - 1] - '0' : 1);
    if (KeyWord w = CursorOrFunctionFinal(s[i], m)) {
      Key(w);
      return i + 1;
    }
    switch (s[i]) {
      case 'M': Key(MakeKeyWord(0xE0, 0x0D)); break;  // keypad Enter
      case 'j': Key(MakeKeyWord(0x37, '*')); break;
      case 'k': Key(MakeKeyWord(0x4E, '+')); break;
      case 'm': Key(MakeKeyWord(0x4A, '-')); break;
      case 'n': Key(MakeKeyWord(0x53, ',')); break;  // the German keypad's decimal key
      case 'o': Key(MakeKeyWord(0xE0, '/')); break;
      default: {
        static constexpr int kPadScan[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
        if (s[i] >= 'p' && s[i] <= 'y') Key(MakeKeyWord(kPadScan[s[i] - 'p'], '0' + (s[i] - 'p')));
        break;
      }
    }
    return i + 1;
  }
  if (c == kEsc) {
    Key(key::wEsc);
    return 1;
  }
  if (c >= 0x20 && c < 0x7F) {
    if (auto w = AltWord(c)) {
      Key(*w);
      return 2;
    }
  }
  // Esc followed by something that is no Alt combination: both stand alone.
  Key(key::wEsc);
  return 1;
}

std::size_t KeyDecoder::DecodeCsi(std::string_view s, bool final) {
  if (s.size() < 3) {
    if (!final) return 0;
    AltOrEsc('[');
    return s.size();
  }
  auto first = static_cast<unsigned char>(s[2]);
  if (first == '<') return DecodeSgrMouse(s, final);
  if (first == 'M') {
    // The old mouse report: three bytes of button, column, row, each + 32.
    if (s.size() < 6) return final ? s.size() : 0;
    int b = static_cast<unsigned char>(s[3]) - 32;
    int col = static_cast<unsigned char>(s[4]) - 32;
    int row = static_cast<unsigned char>(s[5]) - 32;
    if (b & 64) return 6;  // the wheel
    if (b & 32)
      Mouse(InputEvent::Kind::MouseMove, row, col);
    else if ((b & 3) == 3)
      Mouse(InputEvent::Kind::MouseRelease, row, col);
    else if ((b & 3) == 0)
      Mouse(InputEvent::Kind::MousePress, row, col);
    else
      Mouse(InputEvent::Kind::MouseMove, row, col);
    return 6;
  }
  if (first == '[') {
    // The Linux console's F1-F5.
    if (s.size() < 4) return final ? s.size() : 0;
    if (s[3] >= 'A' && s[3] <= 'E') Key(key::wF(s[3] - 'A' + 1));
    return 4;
  }
  // ESC [ parameters (0x30-0x3F) intermediates (0x20-0x2F) final (0x40-0x7E).
  std::size_t i = 2;
  while (i < s.size() && i < kMaxSequence && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
  std::size_t paramsEnd = i;
  while (i < s.size() && i < kMaxSequence && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
  if (i >= kMaxSequence) return i;  // too long for a key: dropped
  if (i >= s.size()) return final ? s.size() : 0;
  auto fin = static_cast<unsigned char>(s[i]);
  if (fin < 0x40 || fin > 0x7E) return i;  // broken off: drop it, the byte starts anew
  std::string_view params = s.substr(2, paramsEnd - 2);
  std::size_t used = i + 1;
  bool privateParams = !params.empty() && !IsDigit(static_cast<unsigned char>(params[0])) && params[0] != ';';
  if (privateParams || paramsEnd != i) return used;  // answers and reports we never asked for
  int p[2] = {1, 1};
  ParseParams(params, p, 2);
  Modifiers m(p[1]);
  if (KeyWord w = CursorOrFunctionFinal(fin, m)) {
    Key(w);
    return used;
  }
  switch (fin) {
    case 'Z': Key(key::wShiftTab); break;
    case '~':
      switch (p[0]) {
        case 1: case 7: Key(CursorWord(kHome, m)); break;
        case 2: Key(CursorWord(kIns, m)); break;
        case 3: Key(CursorWord(kDel, m)); break;
        case 4: case 8: Key(CursorWord(kEnd, m)); break;
        case 5: Key(CursorWord(kPgUp, m)); break;
        case 6: Key(CursorWord(kPgDn, m)); break;
        case 11: case 12: case 13: case 14: case 15: Key(FunctionWord(p[0] - 10, m)); break;
        case 17: case 18: case 19: case 20: case 21: Key(FunctionWord(p[0] - 11, m)); break;
        case 23: case 24: Key(FunctionWord(p[0] - 12, m)); break;
        default: break;
      }
      break;
    default: break;  // focus reports, keypad 5 and the like
  }
  return used;
}

std::size_t KeyDecoder::DecodeSgrMouse(std::string_view s, bool final) {
  // ESC [ < button ; column ; row  M (press, motion) or m (release)
  std::size_t i = 3;
  while (i < s.size() && (IsDigit(static_cast<unsigned char>(s[i])) || s[i] == ';')) {
    if (i >= kMaxSequence) return i;
    ++i;
  }
  if (i >= s.size()) return final ? s.size() : 0;
  if (s[i] != 'M' && s[i] != 'm') return i;  // broken off
  int p[3] = {-1, -1, -1};
  ParseParams(s.substr(3, i - 3), p, 3);
  if (p[0] < 0 || p[1] < 0 || p[2] < 0) return i + 1;
  int b = p[0], col = p[1], row = p[2];
  bool release = s[i] == 'm';
  if (b & 64) return i + 1;  // the wheel
  if (b & 32)
    Mouse(InputEvent::Kind::MouseMove, row, col);
  else if ((b & 3) == 0)
    Mouse(release ? InputEvent::Kind::MouseRelease : InputEvent::Kind::MousePress, row, col);
  else
    Mouse(InputEvent::Kind::MouseMove, row, col);  // other buttons only tell where the mouse is
  return i + 1;
}

std::size_t KeyDecoder::DecodeUtf8(std::string_view s, bool final) {
  auto c = static_cast<unsigned char>(s[0]);
  std::size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (len == 0) return 1;  // no lead byte: dropped
  char32_t cp = c & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    if (k >= s.size()) return final ? s.size() : 0;
    auto b = static_cast<unsigned char>(s[k]);
    unsigned char lo = 0x80, hi = 0xBF;
    if (k == 1) {
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    }
    if (b < lo || b > hi) return k;  // broken: drop what came so far
    cp = (cp << 6) | (b & 0x3F);
  }
  auto byte = UnicodeToCp437(cp);
  // The control-range pictures (♣ is 5) would read as control keys: dropped
  // like every character the code page lacks.
  if (byte && *byte >= 0x80) Key(key::wChar(*byte));
  return len;
}

}  // namespace stk::textui
