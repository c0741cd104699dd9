#include "host/app/caller_guard.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "core/lib/codec/hex.h"

namespace brambix::host {
namespace {

// Compares without stopping at the first difference, so timing tells nothing.
bool sameSecret(const std::string& given, const std::string& expected) {
  if (given.size() != expected.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < given.size(); ++i) {
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  }
  return difference == 0;
}

}  // namespace

std::optional<std::string> randomSecret() {
  std::array<unsigned char, 32> bytes{};
  std::ifstream source("/dev/urandom", std::ios::binary);
  if (!source.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) {
    return std::nullopt;
  }
  return codec::encodeHex(bytes);
}

bool CallerGuard::allowsOrigin(const std::string& origin) const {
  return std::find(allowedOrigins_.begin(), allowedOrigins_.end(), origin) != allowedOrigins_.end();
}

std::optional<std::string> CallerGuard::check(const std::map<std::string, std::string>& headers) const {
  // The engine sends no Origin on a same-origin request, which only a page of
  // the private scheme itself can make; every cross-origin request has one
  // (a sandboxed frame's is "null").
  const auto origin = headers.find("origin");
  const bool originAllowed = origin == headers.end() || allowsOrigin(origin->second);
  const auto secret = headers.find(kSecretHeader);
  if (!originAllowed || secret == headers.end() || secret_.empty() || !sameSecret(secret->second, secret_)) {
    return std::string(kRefusedCallerMessage);
  }
  return std::nullopt;
}

}  // namespace brambix::host
