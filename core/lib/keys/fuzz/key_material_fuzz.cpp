// readKeyMaterial over arbitrary text: PEM finding, Base64, DER walking and the
// PKCS#1, SEC1 and certificate conversions must fail cleanly, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/lib/keys/key_material.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto material = brambix::keys::readKeyMaterial(std::string_view(reinterpret_cast<const char*>(data), size));
  (void)material;
  return 0;
}
