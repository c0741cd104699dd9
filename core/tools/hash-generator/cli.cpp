// brambix hash <digest> [FILE...], brambix hash all [FILE] and
// brambix hash hmac-<sha> (--key-file PATH | --key-env VAR) [FILE].
// Input is hashed as it is read, a chunk at a time, so files of any size run in
// constant memory. The HMAC key is never taken from the command line, where
// other users could read it in the process list.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "cli/registry.h"
#include "core/lib/digest/digest.h"

namespace brambix::cli {
namespace {

using digest::DigestType;
using digest::Hasher;

constexpr std::size_t kChunk = 1 << 20;

// Feeds FILE (or standard input for "" and "-") to `consume` one chunk at a time.
// Answers the failure, or nothing on success.
std::optional<Error> readChunks(Invocation& call, const std::string& path,
                                const std::function<void(const unsigned char*, std::size_t)>& consume) {
  auto input = call.openInput(path);
  if (!input) return input.error();
  return input.value().eachPiece(kChunk, [&](const char* data, std::size_t length) {
    consume(reinterpret_cast<const unsigned char*>(data), length);
  });
}

// The line sha256sum prints: a name with a backslash or a line break is escaped,
// and the line then starts with a backslash, so that every line reads back.
std::string checksumLine(const std::string& hex, const std::string& path) {
  const std::string name = path.empty() ? "-" : path;
  std::string escaped;
  bool escapedAny = false;
  for (char c : name) {
    if (c == '\\') {
      escaped += "\\\\";
      escapedAny = true;
    } else if (c == '\n') {
      escaped += "\\n";
      escapedAny = true;
    } else {
      escaped += c;
    }
  }
  return (escapedAny ? "\\" : "") + hex + "  " + escaped + "\n";
}

int digestFiles(Invocation& call, DigestType type) {
  std::vector<std::string> paths = call.positionals("FILE");
  if (paths.empty()) paths.emplace_back();
  int status = kExitOk;
  for (const std::string& path : paths) {
    Hasher hasher = Hasher::digest(type);
    const auto failure =
        readChunks(call, path, [&](const unsigned char* data, std::size_t length) { hasher.update(data, length); });
    if (failure) {
      status = call.failure(*failure);
      continue;
    }
    if (!call.write(checksumLine(hasher.finishHex(), path))) return kExitFailure;
  }
  return status;
}

int allDigests(Invocation& call) {
  std::vector<Hasher> hashers;
  for (const auto& info : digest::digestTable()) hashers.push_back(Hasher::digest(info.type));
  // The two SHA-3 digests cost about as much as the other six together, so with a
  // second core they take each chunk on a thread of their own while the rest run here.
  const auto sha3 = [](DigestType type) { return type == DigestType::Sha3_256 || type == DigestType::Sha3_512; };
  const bool split = std::thread::hardware_concurrency() > 1;
  const auto feed = [&](bool sha3Group, const unsigned char* data, std::size_t length) {
    for (std::size_t i = 0; i < hashers.size(); ++i)
      if (!split || sha3(digest::digestTable()[i].type) == sha3Group) hashers[i].update(data, length);
  };
  const auto failure = readChunks(call, call.positional("FILE"), [&](const unsigned char* data, std::size_t length) {
    if (!split) return feed(false, data, length);
    std::thread other([&] { feed(true, data, length); });
    feed(false, data, length);
    other.join();
  });
  if (failure) return call.failure(*failure);
  std::string lines;
  for (std::size_t i = 0; i < hashers.size(); ++i)
    lines += std::string(digest::digestTable()[i].name) + ": " + hashers[i].finishHex() + "\n";
  return call.write(lines) ? kExitOk : kExitFailure;
}

// The key's bytes: a file's exactly as stored (a trailing line break is part of
// the key), or an environment variable's value.
Result<std::string> readKey(Invocation& call, const std::optional<std::string>& file,
                            const std::optional<std::string>& variable) {
  if (variable) {
    const char* text = std::getenv(variable->c_str());
    if (!text) return makeError("The environment variable " + *variable + " is not set.");
    return std::string(text);
  }
  return call.readInput(*file);
}

int hmacFile(Invocation& call, DigestType type) {
  const auto keyFile = call.option("--key-file");
  const auto keyVariable = call.option("--key-env");
  if (keyFile && keyVariable) return call.usage("give one key, with --key-file or --key-env");
  if (!keyFile && !keyVariable) return call.usage("give the key with --key-file PATH or --key-env VAR");
  const std::string& path = call.positional("FILE");
  if (keyFile == "-" && (path.empty() || path == "-"))
    return call.usage("the key and the input cannot both come from standard input");
  const auto key = readKey(call, keyFile, keyVariable);
  if (!key) return call.failure(key.error());
  Hasher hasher = Hasher::hmac(type, key.value());
  const auto failure =
      readChunks(call, path, [&](const unsigned char* data, std::size_t length) { hasher.update(data, length); });
  if (failure) return call.failure(*failure);
  return call.write(checksumLine(hasher.finishHex(), path)) ? kExitOk : kExitFailure;
}

int md5(Invocation& call) { return digestFiles(call, DigestType::Md5); }
int sha1(Invocation& call) { return digestFiles(call, DigestType::Sha1); }
int sha256(Invocation& call) { return digestFiles(call, DigestType::Sha256); }
int sha384(Invocation& call) { return digestFiles(call, DigestType::Sha384); }
int sha512(Invocation& call) { return digestFiles(call, DigestType::Sha512); }
int sha3_256(Invocation& call) { return digestFiles(call, DigestType::Sha3_256); }
int sha3_512(Invocation& call) { return digestFiles(call, DigestType::Sha3_512); }
int keccak256(Invocation& call) { return digestFiles(call, DigestType::Keccak256); }
int hmacSha256(Invocation& call) { return hmacFile(call, DigestType::Sha256); }
int hmacSha384(Invocation& call) { return hmacFile(call, DigestType::Sha384); }
int hmacSha512(Invocation& call) { return hmacFile(call, DigestType::Sha512); }

const std::initializer_list<Option> keyOptions = {
    valued("--key-file", "PATH",
           "The key is the file's bytes exactly (a trailing line break is part of it); \"-\" is standard input."),
    valued("--key-env", "VAR", "The key is the environment variable's value."),
    refused("--key", "a key on the command line can be read by other users; use --key-file PATH or --key-env VAR"),
};

const std::initializer_list<Positional> files = {repeated("FILE")};
const std::initializer_list<Positional> oneFile = {inputFile()};

Verb digestVerb(std::string_view name, std::string_view summary, VerbHandler run) {
  return {name, summary, {}, files, run};
}

Verb hmacVerb(std::string_view name, std::string_view summary, VerbHandler run) {
  return {name, summary, keyOptions, oneFile, run};
}

const Tool tool{
    "hash-generator",
    {"hash"},
    "Message digests (MD5, SHA-1, SHA-2, SHA-3, Keccak-256) and HMACs of files and pipes",
    {
        digestVerb("md5", "Prints each input's MD5 digest as \"<hex>  <name>\" (\"-\" for standard input).", &md5),
        digestVerb("sha1", "The same with SHA-1.", &sha1),
        digestVerb("sha256", "The same with SHA-256.", &sha256),
        digestVerb("sha384", "The same with SHA-384.", &sha384),
        digestVerb("sha512", "The same with SHA-512.", &sha512),
        digestVerb("sha3-256", "The same with SHA3-256.", &sha3_256),
        digestVerb("sha3-512", "The same with SHA3-512.", &sha3_512),
        digestVerb("keccak256", "The same with Keccak-256 (the variant Ethereum uses).", &keccak256),
        {"all", "Prints every digest of the input, one \"<type>: <hex>\" a line.", {}, {inputFile()}, &allDigests},
        hmacVerb("hmac-sha256",
                 "Prints the input's HMAC-SHA256 as \"<hex>  <name>\", with the key from --key-file or "
                 "--key-env.",
                 &hmacSha256),
        hmacVerb("hmac-sha384", "The same with HMAC-SHA384.", &hmacSha384),
        hmacVerb("hmac-sha512", "The same with HMAC-SHA512.", &hmacSha512),
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
