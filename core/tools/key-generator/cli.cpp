// brambix key <verb> [FILE]: what a key text is (`material`), and a key in each
// format the Key Pair Generator shows (`convert`). Keys are short: read whole.
#include <string>

#include "cli/registry.h"
#include "core/lib/keys/key_material.h"
#include "core/lib/keys/pem.h"
#include "core/tools/key-generator/der_keys.h"
#include "core/tools/key-generator/key_outputs.h"
#include "core/tools/key-generator/native_digests.h"
#include "core/tools/key-generator/openssh_private.h"
#include "core/tools/key-generator/ssh_public.h"

namespace brambix::cli {
namespace {

using keygen::ReadKey;

// Prints the key text's kind name and, for SPKI and PKCS#8, the DER rewrapped as PEM; other kinds
// print only the name. A failed read or write answers a failure exit.
int material(Invocation& call) {
  auto text = call.readInput(call.positional("FILE"));
  if (!text) return call.failure(text.error());
  auto read = keys::readKeyMaterial(std::string_view(text.value()));
  if (!read) return call.failure(read.error());
  const keys::KeyMaterial& key = read.value();
  std::string out = std::string(keys::keyKindName(key.kind)) + "\n";
  if (key.kind == keys::KeyKind::Spki || key.kind == keys::KeyKind::Pkcs8)
    out += keys::pemWrap(key.kind == keys::KeyKind::Spki ? "PUBLIC KEY" : "PRIVATE KEY", key.der) + "\n";
  return call.write(out) ? kExitOk : kExitFailure;
}

// A key text as the view reads it, with the structures read natively where the
// view would ask the platform.
Result<ReadKey> readKey(std::string_view text) {
  // The SSH forms are recognised first; anything else goes through readKeyMaterial.
  switch (keygen::keyTextKind(text)) {
    case keygen::KeyTextKind::OpenSshPrivate: return keygen::readOpenSshPrivateKey(text);
    case keygen::KeyTextKind::SshPublicLine: return keygen::readSshPublicLine(text);
    case keygen::KeyTextKind::Material: break;
  }
  auto material = keys::readKeyMaterial(text);
  if (!material) return material.error();
  const keys::KeyMaterial& key = material.value();
  // JSON keys are read again from the text itself, so their kid, use and alg hints are kept.
  if (key.kind == keys::KeyKind::Jwk || key.kind == keys::KeyKind::Jwks) return keygen::readJwkJson(text);
  if (key.kind == keys::KeyKind::Secret) return makeError(std::string(keygen::kNotAKeyMessage));
  // PEM keys carry no hints, so the result's KeyHints stays empty. Pkcs8 picks the private
  // reading, and the Ed25519 x that jwkFromDer leaves out is left to completeEd25519.
  auto jwk = keygen::jwkFromDer(key.der, key.kind == keys::KeyKind::Pkcs8);
  if (!jwk) return jwk.error();
  keygen::completeEd25519(jwk.value());
  return ReadKey{std::move(jwk.value()), {}};
}

// Reads and validates the key, then hashes its digest inputs here with SHA-256 where the view
// would use the platform. It builds every output with keyOutputs from the options and prints the
// one that --to names.
int convert(Invocation& call) {
  auto text = call.readInput(call.positional("FILE"));
  if (!text) return call.failure(text.error());
  auto key = readKey(text.value());
  if (!key) return call.failure(key.error());
  if (auto valid = keygen::validateJwk(key.value().jwk); !valid) return call.failure(valid.error());
  auto inputs = keygen::digestInputs(key.value().jwk);
  if (!inputs) return call.failure(inputs.error());
  const std::string& thumbprintText = inputs.value().thumbprintInput;
  // The thumbprint input is compact JSON text, and its bytes are hashed as they stand.
  const keys::Bytes thumbprint = keygen::sha256(
      keys::ByteView(reinterpret_cast<const std::uint8_t*>(thumbprintText.data()), thumbprintText.size()));

  keygen::OutputChoices choices;
  choices.kid = call.option("--kid").value_or("");
  const std::string use = call.option("--use").value_or("sig");
  // --use none maps to an empty use, which writeJwk leaves out. Any other value, sig by default,
  // is kept as given.
  choices.use = use == "none" ? "" : use;
  choices.alg = call.option("--alg").value_or("");
  // --alg none sets algNotSet; an absent --alg leaves alg empty.
  choices.algNotSet = choices.alg == "none";
  choices.comment = call.option("--comment").value_or("");
  auto outputs = keygen::keyOutputs(key.value(), choices, thumbprint, keygen::sha256(inputs.value().sshBlob));
  if (!outputs) return call.failure(outputs.error());
  const keygen::KeyOutputs& out = outputs.value();

  const std::string to = call.option("--to").value_or("info");
  std::string result;
  // Each test is independent and at most one matches. A --to value that matches none leaves result
  // empty, which prints as a lone newline.
  if (to == "info") result = out.typeRow;
  if (to == "ssh") result = out.sshPublicLine;
  if (to == "fingerprint") result = out.fingerprint;
  if (to == "thumbprint") result = out.thumbprint;
  if (to == "jwk") result = out.publicJwk;
  if (to == "jwks") result = out.jwks;
  if (to == "algs")
    for (const std::string& alg : out.algs) result += (result.empty() ? "" : "\n") + alg;
  if (to == "private-jwk" || to == "openssh") {
    // The private formats are refused for a key without d before either output is read.
    if (!key.value().jwk.isPrivate())
      return call.failure(
          makeError("This is a public key. Paste or generate a private key to see the private formats."));
    result = to == "openssh" ? out.openSshPrivateKey : out.privateJwk;
  }
  // A newline is added only when the output does not already end with one.
  if (!result.ends_with('\n')) result.push_back('\n');
  return call.write(result) ? kExitOk : kExitFailure;
}

// Describes the key command and its two verbs. The option defaults listed here are the same values
// convert falls back to.
const Tool tool{
    "key",
    {"key-generator"},
    "Keys: what a key text holds, and a key in PEM, JWK and OpenSSH forms",
    {
        {"material",
         "Prints the kind of a key text (secret, spki, pkcs8, jwk, jwks) and, for spki and pkcs8, the key as "
         "PUBLIC KEY or PRIVATE KEY PEM.",
         {},
         {inputFile()},
         &material},
        {"convert",
         "Reads a PEM key, a JWK, a JWKS with one key, an SSH public key line or an OpenSSH private key and prints "
         "one output of the Key Pair Generator.",
         {choice("--to", "info|ssh|fingerprint|thumbprint|jwk|jwks|private-jwk|openssh|algs", "info", "The output."),
          valued("--kid", "KID", "The kid of the JWK outputs (default: the pasted JWK's, else the thumbprint)."),
          choice("--use", "sig|enc|none", "sig", "The use of the JWK outputs."),
          valued("--alg", "ALG", "The alg of the JWK outputs (default: the first offered; none leaves it out)."),
          valued("--comment", "COMMENT", "The SSH comment (default: the key's own).")},
         {inputFile()},
         &convert},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
