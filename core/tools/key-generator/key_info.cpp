#include "core/tools/key-generator/key_info.h"

#include <algorithm>

#include "core/tools/key-generator/ssh_wire.h"

namespace brambix::keygen {

KeyInfo keyInfo(const Jwk& jwk) {
  KeyInfo info;
  info.isPrivate = jwk.isPrivate();
  if (jwk.kty == "RSA") {
    const Bytes n = jwkBytes(jwk.n);
    const ByteView value = withoutLeadingZeros(n);
    int bits = static_cast<int>(value.size()) * 8;
    for (std::uint8_t top = value.empty() ? 0 : value[0]; bits > 0 && (top & 0x80) == 0; top <<= 1) --bits;
    info.bits = bits;
    info.label = "RSA " + std::to_string(bits) + "-bit";
  } else if (jwk.kty == "EC") {
    info.label = "ECDSA " + jwk.crv.value_or("");
    info.bits = jwk.crv == "P-521" ? 521 : static_cast<int>(curveSize(jwk.crv.value_or(""))) * 8;
  } else {
    info.label = "Ed25519";
    info.bits = 256;
  }
  return info;
}

std::string typeRow(const KeyInfo& info) {
  return info.label + (info.isPrivate ? " \u00B7 private key" : " \u00B7 public key");
}

std::string effectiveUse(const Jwk& jwk, std::string_view use) {
  if (use.empty()) return "";
  if (use == "enc" && jwk.kty != "OKP") return "enc";
  return "sig";
}

std::vector<std::string> offeredAlgs(const Jwk& jwk, std::string_view use) {
  std::vector<std::string> sig;
  std::vector<std::string> enc;
  if (jwk.kty == "RSA") {
    sig = {"RS256", "RS384", "RS512", "PS256", "PS384", "PS512"};
    enc = {"RSA-OAEP", "RSA-OAEP-256"};
  } else if (jwk.kty == "EC") {
    sig = {jwk.crv == "P-384" ? "ES384" : jwk.crv == "P-521" ? "ES512" : "ES256"};
    enc = {"ECDH-ES", "ECDH-ES+A128KW", "ECDH-ES+A256KW"};
  } else {
    sig = {"EdDSA", "Ed25519"};
  }
  const std::string counted = effectiveUse(jwk, use);
  if (counted == "sig") return sig;
  if (counted == "enc") return enc;
  sig.insert(sig.end(), enc.begin(), enc.end());
  return sig;
}

std::string effectiveAlg(const std::vector<std::string>& offered, std::string_view alg, bool notSet) {
  if (notSet) return "";
  if (std::find(offered.begin(), offered.end(), alg) != offered.end()) return std::string(alg);
  return offered.empty() ? "" : offered.front();
}

}  // namespace brambix::keygen
