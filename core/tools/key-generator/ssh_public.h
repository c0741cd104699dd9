// SSH public keys: the blob of a JWK, the one-line form ("ssh-ed25519 AAAA…
// comment") written and read.
#pragma once

#include <string>
#include <string_view>

#include "core/tools/key-generator/jwk.h"
#include "core/tools/key-generator/ssh_wire.h"

namespace brambix::keygen {

inline constexpr std::string_view kNotAKeyMessage = "The text is not a key. Paste a PEM, JWK, or OpenSSH key.";

// "ssh-rsa", "ecdsa-sha2-nistp256" …, "ssh-ed25519".
std::string sshKeyType(const Jwk& jwk);

// The public blob: RSA string type, mpint e, mpint n; EC string type, string
// curve name, string point (0x04, x, y); Ed25519 string type, string x.
Result<Bytes> sshPublicBlob(const Jwk& jwk);

// Writes the fields after the type that the public blob and the OpenSSH private
// key share for EC ("nistp256", point); fails for a coordinate longer than the curve.
Result<bool> writeEcPublic(SshWriter& out, const Jwk& jwk);

// The type, a space, the Base64 blob and, when `comment` has more than
// whitespace, a space and the comment with its line breaks made spaces, trimmed.
std::string sshPublicLine(std::string_view type, ByteView blob, std::string_view comment);

// The first key line in the text: a key type at the start or after whitespace,
// whitespace, Base64, and the rest of the line as the comment.
Result<ReadKey> readSshPublicLine(std::string_view text);

// The public fields after the type string, for `type` (shared with the OpenSSH
// private key reader, which has the same fields first).
Result<Jwk> readSshPublicFields(std::string_view type, SshReader& reader);

}  // namespace brambix::keygen
