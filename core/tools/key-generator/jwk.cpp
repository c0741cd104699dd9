/*
 * Converts between JSON text and the Jwk struct. readJwkJson picks the one key of a JWKS, or takes
 * the object itself, and readObject copies its string members. validateJwk checks which members
 * each key type needs and their decoded lengths. The writers emit members in a fixed order through
 * JsonObjectWriter. The kMembers table pairs each optional member's JSON name with its Jwk field,
 * so reading and the per-field checks share it; kty, kid, use and alg are handled by name.
 */
#include "core/tools/key-generator/jwk.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/json/strict_reader.h"
#include "core/lib/keys/base64url.h"

namespace brambix::keygen {
namespace {

using Member = std::optional<std::string> Jwk::*;

struct NamedMember {
  std::string_view name;
  Member member;
};

// An optional member added to Jwk must be listed here to be read or checked.
constexpr std::array<NamedMember, 11> kMembers = {{{"crv", &Jwk::crv},
                                                   {"n", &Jwk::n},
                                                   {"e", &Jwk::e},
                                                   {"d", &Jwk::d},
                                                   {"p", &Jwk::p},
                                                   {"q", &Jwk::q},
                                                   {"dp", &Jwk::dp},
                                                   {"dq", &Jwk::dq},
                                                   {"qi", &Jwk::qi},
                                                   {"x", &Jwk::x},
                                                   {"y", &Jwk::y}}};

Result<ReadKey> readObject(const json::Document& document, json::ValueId object) {
  ReadKey key;
  // A root that is not an object answers an empty key. Its empty kty then fails validateJwk as an
  // unsupported key type.
  if (document.kind(object) != json::Kind::Object) return key;
  for (const json::Member& member : document.members(object)) {
    // Numbers, booleans and nested values are skipped, so a non-text "n" reads as missing. A
    // repeated name keeps its last text.
    if (document.kind(member.value) != json::Kind::String) continue;
    const std::string_view name = document.text(member.key);
    const std::string value(document.text(member.value));
    if (name == "kty") key.jwk.kty = value;
    if (name == "kid") key.hints.kid = value;
    if (name == "use") key.hints.use = value;
    if (name == "alg") key.hints.alg = value;
    for (const NamedMember& known : kMembers)
      if (known.name == name) key.jwk.*known.member = value;
  }
  return key;
}

Error fieldError(std::string_view field, std::string_view problem) {
  return makeError("The JWK \"" + std::string(field) + "\" field " + std::string(problem));
}

// Present and Base64url; answers the byte count.
Result<std::size_t> checkField(const Jwk& jwk, std::string_view field) {
  for (const NamedMember& known : kMembers) {
    if (known.name != field) continue;
    const auto& value = jwk.*known.member;
    if (!value) return makeError("The JWK has no \"" + std::string(field) + "\" field.");
    auto bytes = keys::decodeBase64Url(*value);
    if (!bytes) return fieldError(field, "is not valid Base64URL.");
    return bytes.value().size();
  }
  // A name not in kMembers is not checked and counts as 0 bytes.
  return std::size_t{0};
}

// Checks the fields, and with `size` their byte length.
Result<bool> checkFields(const Jwk& jwk, std::initializer_list<std::string_view> fields, std::size_t size,
                         const std::string& wrongLength) {
  for (const std::string_view field : fields) {
    auto length = checkField(jwk, field);
    if (!length) return length.error();
    // A size of 0 checks only presence and Base64url. Otherwise each decoded length must equal it,
    // e.g. 32 for each P-256 coordinate.
    if (size != 0 && length.value() != size) return fieldError(field, wrongLength);
  }
  return true;
}

class JsonObjectWriter {
 public:
  explicit JsonObjectWriter(std::string indent) : indent_(std::move(indent)) {}
  void add(std::string_view name, std::string_view value) {
    // The first member opens the object, and each later one ends the previous line with a comma
    // first, so no trailing comma is written.
    text_ += first_ ? "{\n" : ",\n";
    first_ = false;
    text_ += indent_ + "  ";
    js::appendJsonQuotedUtf8(text_, name);
    text_ += ": ";
    js::appendJsonQuotedUtf8(text_, value);
  }
  void addIf(std::string_view name, const std::optional<std::string>& value) {
    if (value) add(name, *value);
  }
  // With no members the text is "{}". Otherwise the closing brace sits at the writer's indent,
  // with the members two spaces deeper.
  std::string finish() { return first_ ? "{}" : text_ + "\n" + indent_ + "}"; }

 private:
  std::string indent_;
  std::string text_;
  bool first_ = true;
};

std::string writeJwkIndented(const Jwk& jwk, bool withPrivate, const JwkExtras& extras, const std::string& indent) {
  JsonObjectWriter out(indent);
  out.add("kty", jwk.kty);
  // Members come out in this order whatever order they were read in. Absent members are left out,
  // and private ones appear only with withPrivate.
  if (jwk.kty == "RSA") {
    out.addIf("n", jwk.n);
    out.addIf("e", jwk.e);
    if (withPrivate) {
      out.addIf("d", jwk.d);
      out.addIf("p", jwk.p);
      out.addIf("q", jwk.q);
      out.addIf("dp", jwk.dp);
      out.addIf("dq", jwk.dq);
      out.addIf("qi", jwk.qi);
    }
  } else {
    out.addIf("crv", jwk.crv);
    out.addIf("x", jwk.x);
    if (jwk.kty == "EC") out.addIf("y", jwk.y);
    if (withPrivate) out.addIf("d", jwk.d);
  }
  if (!extras.kid.empty()) out.add("kid", extras.kid);
  if (!extras.use.empty()) out.add("use", extras.use);
  if (!extras.alg.empty()) out.add("alg", extras.alg);
  return out.finish();
}

}  // namespace

Result<ReadKey> readJwkJson(std::string_view utf8) {
  json::Document document;
  document.adoptInput(std::string(utf8));
  std::uint32_t exactNumbers = 0;
  if (!json::readStrictJson(document, exactNumbers)) return makeError("The key is not valid JSON.");
  const json::ValueId root = document.root();
  if (document.kind(root) == json::Kind::Object) {
    for (const json::Member& member : document.members(root)) {
      // Only a "keys" member holding an array makes the root a JWKS. Otherwise the root itself is
      // read as a single JWK.
      if (document.text(member.key) != "keys" || document.kind(member.value) != json::Kind::Array) continue;
      const auto items = document.items(member.value);
      // Zero keys fail too, e.g. "The JWKS has 0 keys. Paste one key."
      if (items.size() != 1) return makeError("The JWKS has " + std::to_string(items.size()) + " keys. Paste one key.");
      return readObject(document, items[0]);
    }
  }
  return readObject(document, root);
}

std::size_t curveSize(std::string_view crv) {
  if (crv == "P-256") return 32;
  if (crv == "P-384") return 48;
  if (crv == "P-521") return 66;
  return 0;
}

Result<bool> validateJwk(const Jwk& jwk) {
  if (jwk.kty == "RSA") {
    // A private RSA key (one with d) must carry all eight numbers. Lengths are not checked for
    // RSA.
    if (jwk.d) return checkFields(jwk, {"n", "e", "d", "p", "q", "dp", "dq", "qi"}, 0, "");
    return checkFields(jwk, {"n", "e"}, 0, "");
  }
  const std::string crv = jwk.crv.value_or("");
  if (jwk.kty == "EC") {
    const std::size_t size = curveSize(crv);
    if (size == 0) return makeError("The EC curve \"" + crv + "\" is not supported. Use P-256, P-384 or P-521.");
    const std::string wrong = "has the wrong length for " + crv + ".";
    if (jwk.d) return checkFields(jwk, {"x", "y", "d"}, size, wrong);
    return checkFields(jwk, {"x", "y"}, size, wrong);
  }
  if (jwk.kty == "OKP") {
    if (crv != "Ed25519") return makeError("The OKP curve \"" + crv + "\" is not supported. Use Ed25519.");
    const std::string wrong = "must be 32 bytes for Ed25519.";
    if (jwk.d) return checkFields(jwk, {"x", "d"}, 32, wrong);
    return checkFields(jwk, {"x"}, 32, wrong);
  }
  return makeError("The key type \"" + jwk.kty + "\" is not supported. Use RSA, EC or OKP (Ed25519).");
}

std::string writeJwk(const Jwk& jwk, bool withPrivate, const JwkExtras& extras) {
  return writeJwkIndented(jwk, withPrivate, extras, "");
}

std::string writeJwks(const Jwk& jwk, const JwkExtras& extras) {
  // The key is written with a four-space indent, so its members sit at six spaces inside the
  // array.
  return "{\n  \"keys\": [\n    " + writeJwkIndented(jwk, false, extras, "    ") + "\n  ]\n}";
}

std::string thumbprintInput(const Jwk& jwk) {
  std::string out = "{";
  const auto add = [&out](std::string_view name, const std::optional<std::string>& value) {
    if (out.size() > 1) out.push_back(',');
    js::appendJsonQuotedUtf8(out, name);
    out.push_back(':');
    // An absent member writes as "", so the input still has every required name.
    js::appendJsonQuotedUtf8(out, value.value_or(""));
  };
  // Names are added in lexicographic order by hand: e, kty, n for RSA; crv, kty, x (and y for EC)
  // otherwise.
  if (jwk.kty == "RSA") {
    add("e", jwk.e);
    add("kty", jwk.kty);
    add("n", jwk.n);
  } else {
    add("crv", jwk.crv);
    add("kty", jwk.kty);
    add("x", jwk.x);
    if (jwk.kty == "EC") add("y", jwk.y);
  }
  return out + "}";
}

Bytes jwkBytes(const std::optional<std::string>& member) {
  if (!member) return {};
  auto bytes = keys::decodeBase64Url(*member);
  return bytes ? std::move(bytes.value()) : Bytes{};
}

}  // namespace brambix::keygen
