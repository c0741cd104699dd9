/*
 * Hashes the namespace bytes followed by the name, using MD5 for version 3 and SHA-1 otherwise.
 * The hex digest is turned back into bytes and laid out by nameBasedLayout, the same step the
 * interface uses with its own digest.
 */
#include "core/tools/uuid-generator/name_based.h"

#include <cstdint>
#include <vector>

#include "core/lib/digest/digest.h"
#include "core/lib/text/hex.h"

namespace brambix::uuid_generator {

std::string nameBasedUuid(int version, const UuidBytes& namespaceId, std::string_view nameUtf8) {
  // Any version other than 3 uses SHA-1.
  const auto type = version == 3 ? digest::DigestType::Md5 : digest::DigestType::Sha1;
  const std::string hex = digest::digestHex(type, nameBasedMessage(namespaceId, nameUtf8));
  std::vector<std::uint8_t> bytes;
  // Digits are read in pairs, and `i + 1 < size` stops before a lone final digit.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<std::uint8_t>(text::hexDigitValue(hex[i]) * 16 + text::hexDigitValue(hex[i + 1])));
  }
  return nameBasedLayout(version, bytes);
}

}  // namespace brambix::uuid_generator
