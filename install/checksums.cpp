#include "install/checksums.h"

#include <nettle/sha2.h>

#include <filesystem>
#include <set>

#include "dos/files.h"

namespace stk::install {
namespace {

bool IsHex(std::string_view s) {
  return s.size() == 2 * SHA256_DIGEST_SIZE &&
         s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  sha256_ctx ctx;
  sha256_init(&ctx);
  sha256_update(&ctx, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&ctx, sizeof digest, digest);
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : digest) {
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  return hex;
}

ChecksumList ReadChecksumList(const std::string& path) {
  ChecksumList list;
  auto text = dos::ReadBinaryFile(path);
  if (!text) {
    list.problem = "Die Prüfsummenliste STKT_.SHA fehlt auf dem Quell-Laufwerk!";
    return list;
  }
  std::size_t pos = 0;
  while (pos < text->size()) {
    std::size_t end = text->find('\n', pos);
    if (end == std::string::npos) end = text->size();
    std::string line = text->substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::string sum = line.substr(0, 64), name = line.size() > 66 ? line.substr(66) : std::string();
    if (!IsHex(sum) || line.compare(64, 2, "  ") != 0 || name.empty() || name.find('/') != std::string::npos) {
      list.problem = "Die Prüfsummenliste STKT_.SHA ist beschädigt!";
      list.files.clear();
      return list;
    }
    list.files.emplace_back(name, sum);
  }
  if (list.files.empty()) list.problem = "Die Prüfsummenliste STKT_.SHA ist leer!";
  return list;
}

std::string VerifyChecksums(const std::string& directory, const ChecksumList& list) {
  namespace fs = std::filesystem;
  const std::string dir = directory.empty() || directory.back() == '/' ? directory : directory + "/";
  std::set<std::string> listed;
  for (const auto& [name, sum] : list.files) {
    listed.insert(name);
    std::error_code ec;
    if (fs::symlink_status(dir + name, ec).type() != fs::file_type::regular) return name + " fehlt.";
    auto bytes = dos::ReadBinaryFile(dir + name);
    if (!bytes) return name + " ist nicht lesbar.";
    if (Sha256Hex(*bytes) != sum) return name + " ist beschädigt (Prüfsumme stimmt nicht).";
  }
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!listed.count(name)) return name + " gehört nicht zum Paket.";
  }
  return {};
}

}  // namespace stk::install
