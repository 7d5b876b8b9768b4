// Fuzz target: the key decoder on any bytes a terminal (or line noise) may
// send. The same bytes fed whole and in pieces must give the same events; a
// kept-back prefix never grows past the longest sequence; mouse cells are
// 1-based; there are never more events than bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "textui/key_decoder.h"

namespace {

using stk::textui::InputEvent;
using stk::textui::KeyDecoder;

bool Same(const InputEvent& a, const InputEvent& b) {
  return a.kind == b.kind && a.key == b.key && a.row == b.row && a.col == b.col;
}

std::vector<InputEvent> Drain(KeyDecoder& d) {
  std::vector<InputEvent> out;
  while (auto e = d.Next()) {
    if (e->kind != InputEvent::Kind::Key && (e->row < 1 || e->col < 1)) std::abort();
    out.push_back(*e);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte seeds where the stream is cut.
  unsigned seed = data[0];
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  KeyDecoder whole;
  whole.Feed(bytes);
  if (whole.PendingBytes() > KeyDecoder::kMaxPending) std::abort();
  whole.TimePassed();
  if (whole.Pending()) std::abort();
  auto expected = Drain(whole);
  if (expected.size() > bytes.size()) std::abort();

  KeyDecoder pieces;
  std::vector<InputEvent> got;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    seed = seed * 1103515245u + 12345u;
    std::size_t n = 1 + (seed >> 16) % 7;
    pieces.Feed(bytes.substr(pos, n));
    pos += n;
    if (pieces.PendingBytes() > KeyDecoder::kMaxPending) std::abort();
    for (auto& e : Drain(pieces)) got.push_back(e);
  }
  pieces.TimePassed();
  for (auto& e : Drain(pieces)) got.push_back(e);
  if (got.size() != expected.size()) std::abort();
  for (std::size_t i = 0; i < got.size(); ++i)
    if (!Same(got[i], expected[i])) std::abort();

  // With the delay passing at random points: no crash, nothing left over.
  KeyDecoder timed;
  seed = data[0];
  for (std::size_t p = 0; p < bytes.size();) {
    seed = seed * 1103515245u + 12345u;
    std::size_t n = 1 + (seed >> 16) % 5;
    timed.Feed(bytes.substr(p, n));
    p += n;
    if ((seed >> 8) % 3 == 0) timed.TimePassed();
    Drain(timed);
  }
  timed.TimePassed();
  Drain(timed);
  if (timed.Pending()) std::abort();
  return 0;
}
