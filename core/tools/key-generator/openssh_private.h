// Unencrypted OpenSSH private keys ("openssh-key-v1"): read into a JWK and written
// deterministically, so the same key and comment always give the same file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/tools/key-generator/jwk.h"

namespace brambix::keygen {

inline constexpr std::string_view kOpenSshLabel = "OPENSSH PRIVATE KEY";

// The first OPENSSH PRIVATE KEY block in the text.
Result<ReadKey> readOpenSshPrivateKey(std::string_view text);

// The key file for a private JWK: `check` is the check integer (the caller takes
// the first four bytes of the SHA-256 of the public blob, big-endian). Lines of
// 70 characters and a line break after the END line.
Result<std::string> writeOpenSshPrivateKey(const Jwk& jwk, std::string_view comment, std::uint32_t check);

}  // namespace brambix::keygen
