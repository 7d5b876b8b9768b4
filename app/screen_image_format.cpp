#include "app/screen_image_format.h"

#include <algorithm>
#include <stdexcept>

namespace stk {
namespace {

constexpr int kVideoSegment = 0xB800;  // the colour text memory

void AppendWord(std::string& out, std::size_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

}  // namespace

std::string FormatScreenImage(const std::array<std::string, kImagePages>& pages) {
  std::string image;
  image += static_cast<char>(kImageSignature);
  AppendWord(image, kVideoSegment);
  AppendWord(image, 0x0000);
  AppendWord(image, kImageLength);
  for (const auto& page : pages) {
    if (page.size() > static_cast<std::size_t>(textui::kPageBytes))
      throw std::invalid_argument("a page has at most 4096 bytes");
    image += page;
    image.append(textui::kPageBytes - page.size(), '\0');
  }
  return image;
}

ScreenImageRead ReadScreenImage(const std::string& data) {
  ScreenImageRead read;
  if (data.size() < kImageHeaderBytes || static_cast<unsigned char>(data[0]) != kImageSignature) {
    read.fault = ScreenImageRead::Fault::NoSignature;
    return read;
  }
  const std::size_t length = static_cast<unsigned char>(data[5]) | (static_cast<unsigned char>(data[6]) << 8);
  if (length < kShortestImageLength || data.size() < kImageHeaderBytes + length) {
    read.fault = ScreenImageRead::Fault::TooShort;
    read.needed = kImageHeaderBytes + std::max(length, kShortestImageLength);
    return read;
  }
  read.video = data.substr(kImageHeaderBytes, length);
  return read;
}

}  // namespace stk
