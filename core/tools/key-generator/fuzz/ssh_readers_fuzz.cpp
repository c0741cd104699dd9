// The SSH public-line and OpenSSH private-key readers over arbitrary text: every
// length and count comes from the input, so each must be bounds-checked. A key
// that reads is written back out, which must not fail on its own values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tools/key-generator/jwk.h"
#include "core/tools/key-generator/openssh_private.h"
#include "core/tools/key-generator/ssh_public.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brambix::keygen;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (auto key : {readSshPublicLine(text), readOpenSshPrivateKey(text)}) {
    if (!key || !validateJwk(key.value().jwk)) continue;
    (void)sshPublicBlob(key.value().jwk);
    if (key.value().jwk.isPrivate()) (void)writeOpenSshPrivateKey(key.value().jwk, key.value().hints.comment, 7);
  }
  return 0;
}
