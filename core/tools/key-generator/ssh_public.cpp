#include "core/tools/key-generator/ssh_public.h"

#include <cctype>

#include "core/lib/codec/base64.h"
#include "core/lib/keys/base64url.h"

namespace brambix::keygen {
namespace {

std::string url(ByteView bytes) { return keys::encodeBase64Url(bytes); }

// "nistp256" for "ecdsa-sha2-nistp256"; "P-256" for that curve name.
std::string_view jwkCurveOf(std::string_view sshCurve) {
  if (sshCurve == "nistp256") return "P-256";
  if (sshCurve == "nistp384") return "P-384";
  if (sshCurve == "nistp521") return "P-521";
  return {};
}

std::string sshCurveOf(std::string_view crv) { return "nistp" + std::string(crv.substr(crv.find('-') + 1)); }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

bool isBase64Character(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=';
}

bool looksLikeKeyType(std::string_view word) {
  if (!(word.starts_with("ssh-") || word.starts_with("ecdsa-sha2-") || word.starts_with("sk-"))) return false;
  for (const char c : word)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '@' || c == '.' || c == '_')) return false;
  return true;
}

std::string trimmed(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::string sshKeyType(const Jwk& jwk) {
  if (jwk.kty == "RSA") return "ssh-rsa";
  if (jwk.kty == "EC") return "ecdsa-sha2-" + sshCurveOf(jwk.crv.value_or(""));
  return "ssh-ed25519";
}

Result<bool> writeEcPublic(SshWriter& out, const Jwk& jwk) {
  const std::size_t size = curveSize(jwk.crv.value_or(""));
  const auto x = padLeft(jwkBytes(jwk.x), size);
  const auto y = padLeft(jwkBytes(jwk.y), size);
  if (!x || !y) return makeError("A key value is too long for its curve.");
  Bytes point{0x04};
  point.insert(point.end(), x->begin(), x->end());
  point.insert(point.end(), y->begin(), y->end());
  out.string(sshCurveOf(*jwk.crv));
  out.string(point);
  return true;
}

Result<Bytes> sshPublicBlob(const Jwk& jwk) {
  SshWriter out;
  out.string(sshKeyType(jwk));
  if (jwk.kty == "RSA") {
    out.mpint(jwkBytes(jwk.e));
    out.mpint(jwkBytes(jwk.n));
  } else if (jwk.kty == "EC") {
    auto written = writeEcPublic(out, jwk);
    if (!written) return written.error();
  } else {
    out.string(jwkBytes(jwk.x));
  }
  return out.bytes();
}

std::string sshPublicLine(std::string_view type, ByteView blob, std::string_view comment) {
  std::string line = std::string(type) + " " + codec::encodeBase64(blob);
  std::string flat(comment);
  for (char& c : flat)
    if (c == '\r' || c == '\n') c = ' ';
  flat = trimmed(flat);
  if (!flat.empty()) line += " " + flat;
  return line;
}

Result<Jwk> readSshPublicFields(std::string_view type, SshReader& reader) {
  Jwk jwk;
  if (type == "ssh-rsa") {
    auto e = reader.string();
    if (!e) return e.error();
    auto n = reader.string();
    if (!n) return n.error();
    jwk.kty = "RSA";
    jwk.n = url(withoutLeadingZeros(n.value()));
    jwk.e = url(withoutLeadingZeros(e.value()));
    return jwk;
  }
  if (type == "ssh-ed25519") {
    auto x = reader.string();
    if (!x) return x.error();
    if (x.value().size() != 32) return makeError("The Ed25519 public key must be 32 bytes.");
    jwk.kty = "OKP";
    jwk.crv = "Ed25519";
    jwk.x = url(x.value());
    return jwk;
  }
  const std::string_view curve = type.starts_with("ecdsa-sha2-") ? type.substr(11) : std::string_view();
  const std::string_view crv = jwkCurveOf(curve);
  if (crv.empty())
    return makeError("The SSH key type \"" + std::string(type) +
                     "\" is not supported. Use ssh-ed25519, ecdsa-sha2-nistp256/384/521 or ssh-rsa.");
  auto name = reader.text();
  if (!name) return name.error();
  if (name.value() != curve) return makeError("The SSH key type \"" + std::string(type) + "\" is not supported.");
  auto point = reader.string();
  if (!point) return point.error();
  const std::size_t size = curveSize(crv);
  if (point.value().size() != 1 + 2 * size || point.value()[0] != 0x04)
    return makeError("The ECDSA public key point is not valid.");
  jwk.kty = "EC";
  jwk.crv = std::string(crv);
  jwk.x = url(point.value().subspan(1, size));
  jwk.y = url(point.value().subspan(1 + size, size));
  return jwk;
}

Result<ReadKey> readSshPublicLine(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (isSpace(text[at]) || (at > 0 && !isSpace(text[at - 1]))) continue;
    std::size_t end = at;
    while (end < text.size() && !isSpace(text[end])) ++end;
    const std::string_view type = text.substr(at, end - at);
    if (!looksLikeKeyType(type)) continue;
    std::size_t data = end;
    while (data < text.size() && (text[data] == ' ' || text[data] == '\t')) ++data;
    std::size_t dataEnd = data;
    while (dataEnd < text.size() && !isSpace(text[dataEnd])) ++dataEnd;
    if (dataEnd == data || data == end) continue;
    const std::string_view encoded = text.substr(data, dataEnd - data);
    if (!isBase64Character(encoded[0])) continue;
    std::size_t lineEnd = text.find_first_of("\r\n", dataEnd);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();

    auto blob = codec::decodeBase64(encoded);
    bool base64 = static_cast<bool>(blob);
    for (const char c : encoded) base64 = base64 && isBase64Character(c);
    if (!base64) return makeError("The SSH public key is not valid Base64.");
    SshReader reader(blob.value());
    auto inner = reader.text();
    if (!inner) return inner.error();
    if (inner.value() != type)
      return makeError("The key data is \"" + std::string(inner.value()) + "\", but the line says \"" +
                       std::string(type) + "\".");
    auto jwk = readSshPublicFields(type, reader);
    if (!jwk) return jwk.error();
    ReadKey key{std::move(jwk.value()), {}};
    key.hints.comment = trimmed(text.substr(dataEnd, lineEnd - dataEnd));
    return key;
  }
  return makeError(std::string(kNotAKeyMessage));
}

}  // namespace brambix::keygen
