// Everything the Formats pane shows for a read key, given the two SHA-256 values
// the caller computes (the interface with the platform's digest, the command
// line with nettle): the JWK thumbprint and the digest of the SSH public blob.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tools/key-generator/jwk.h"

namespace brambix::keygen {

// How a pasted text is read: an OpenSSH private key, an SSH public key line, or
// (PEM and JSON) through readKeyMaterial.
enum class KeyTextKind { OpenSshPrivate, SshPublicLine, Material };
KeyTextKind keyTextKind(std::string_view text);

struct OutputChoices {
  std::string kid;  // typed; empty for the default
  std::string use;  // "sig", "enc" or "" (not set)
  std::string alg;  // a name, or anything for the first offered
  bool algNotSet = false;
  std::string comment;  // typed; empty for the key's own
};

// The SHA-256 inputs: the thumbprint's JSON text and the SSH public blob.
struct DigestInputs {
  std::string thumbprintInput;
  Bytes sshBlob;
};
Result<DigestInputs> digestInputs(const Jwk& jwk);

struct KeyOutputs {
  std::string typeRow;
  std::vector<std::string> algs;   // offered for the key and use
  std::string kidPlaceholder;      // the pasted JWK's kid, else "JWK thumbprint"
  std::string commentPlaceholder;  // the key's own comment, else "e.g. you@laptop"
  std::string thumbprint;          // Base64url, no padding
  std::string fingerprint;         // "SHA256:…"
  std::string sshPublicLine;
  std::string publicJwk, jwks;
  std::string privateJwk, openSshPrivateKey;  // empty for a public key
};

// `thumbprintDigest` and `blobDigest` are the SHA-256 of digestInputs' two values.
Result<KeyOutputs> keyOutputs(const ReadKey& key, const OutputChoices& choices, ByteView thumbprintDigest,
                              ByteView blobDigest);

}  // namespace brambix::keygen
