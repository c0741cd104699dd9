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

#include "cli/input_pieces.h"
#include "cli/registry.h"
#include "core/tools/hash-generator/digest.h"

namespace brambix::cli {
namespace {

using hash::DigestType;
using hash::Hasher;

constexpr std::size_t kChunk = 1 << 20;

// Feeds FILE (or standard input for "" and "-") to `consume` one chunk at a time.
// Answers the failure's message, or nothing on success.
std::optional<std::string> readChunks(Invocation& call, const std::string& path,
                                      const std::function<void(const unsigned char*, std::size_t)>& consume) {
  auto input = InputPieces::open(path, call.in);
  if (!input) return input.error().message;
  return forEachPiece(input.value(), kChunk, [&](const char* data, std::size_t length) {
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

bool isOption(const std::string& word) { return word.size() > 1 && word[0] == '-'; }

int digestFiles(Invocation& call, DigestType type) {
  std::vector<std::string> paths;
  for (const std::string& word : call.args) {
    if (isOption(word)) return reportUsage(call, "unknown option '" + word + "'");
    paths.push_back(word);
  }
  if (paths.empty()) paths.emplace_back();
  int status = kExitOk;
  for (const std::string& path : paths) {
    Hasher hasher = Hasher::digest(type);
    const auto failure = readChunks(call, path, [&](const unsigned char* data, std::size_t length) {
      hasher.update(data, length);
    });
    if (failure) {
      call.err << *failure << "\n";
      status = kExitFailure;
      continue;
    }
    call.out << checksumLine(hasher.finishHex(), path);
  }
  return status;
}

// At most one FILE; "" means standard input.
std::optional<std::string> onePath(Invocation& call, const std::vector<std::string>& words, int& status) {
  if (words.size() > 1) {
    status = reportUsage(call, "give one FILE, or none to read standard input");
    return std::nullopt;
  }
  return words.empty() ? std::string() : words[0];
}

int allDigests(Invocation& call) {
  for (const std::string& word : call.args)
    if (isOption(word)) return reportUsage(call, "unknown option '" + word + "'");
  int status = kExitOk;
  const auto path = onePath(call, call.args, status);
  if (!path) return status;
  std::vector<Hasher> hashers;
  for (const auto& info : hash::digestTable()) hashers.push_back(Hasher::digest(info.type));
  // The two SHA-3 digests cost about as much as the other six together, so with a
  // second core they take each chunk on a thread of their own while the rest run here.
  const auto sha3 = [](DigestType type) { return type == DigestType::Sha3_256 || type == DigestType::Sha3_512; };
  const bool split = std::thread::hardware_concurrency() > 1;
  const auto feed = [&](bool sha3Group, const unsigned char* data, std::size_t length) {
    for (std::size_t i = 0; i < hashers.size(); ++i)
      if (!split || sha3(hash::digestTable()[i].type) == sha3Group) hashers[i].update(data, length);
  };
  const auto failure = readChunks(call, *path, [&](const unsigned char* data, std::size_t length) {
    if (!split) return feed(false, data, length);
    std::thread other([&] { feed(true, data, length); });
    feed(false, data, length);
    other.join();
  });
  if (failure) return reportFailure(call, makeError(*failure));
  for (std::size_t i = 0; i < hashers.size(); ++i)
    call.out << hash::digestTable()[i].name << ": " << hashers[i].finishHex() << "\n";
  return kExitOk;
}

// The key's bytes: a file's exactly as stored (a trailing line break is part of
// the key), or an environment variable's value.
std::optional<std::string> readKey(Invocation& call, std::vector<std::string>& rest, bool& fromStandardInput,
                                   int& status) {
  std::optional<std::string> key;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < call.args.size(); ++i) {
    const std::string& word = call.args[i];
    std::string option = word, value;
    bool hasValue = false;
    if (const auto equals = word.find('='); word.rfind("--", 0) == 0 && equals != std::string::npos) {
      option = word.substr(0, equals);
      value = word.substr(equals + 1);
      hasValue = true;
    }
    if (option == "--key-file" || option == "--key-env") {
      if (!hasValue) {
        if (i + 1 == call.args.size()) {
          status = reportUsage(call, option + " needs a value");
          return std::nullopt;
        }
        value = call.args[++i];
      }
      if (key) {
        status = reportUsage(call, "give one key, with --key-file or --key-env");
        return std::nullopt;
      }
      if (option == "--key-env") {
        const char* text = std::getenv(value.c_str());
        if (!text) {
          status = reportFailure(call, makeError("The environment variable " + value + " is not set."));
          return std::nullopt;
        }
        key = text;
      } else {
        fromStandardInput = value == "-";
        std::string bytes;
        const auto failure = readChunks(call, value, [&](const unsigned char* data, std::size_t length) {
          bytes.append(reinterpret_cast<const char*>(data), length);
        });
        if (failure) {
          status = reportFailure(call, makeError(*failure));
          return std::nullopt;
        }
        key = std::move(bytes);
      }
    } else if (option == "--key") {
      status = reportUsage(call, "a key on the command line can be read by other users; use --key-file PATH or --key-env VAR");
      return std::nullopt;
    } else if (isOption(word)) {
      status = reportUsage(call, "unknown option '" + word + "'");
      return std::nullopt;
    } else {
      positional.push_back(word);
    }
  }
  if (!key) {
    status = reportUsage(call, "give the key with --key-file PATH or --key-env VAR");
    return std::nullopt;
  }
  rest = std::move(positional);
  return key;
}

int hmacFile(Invocation& call, DigestType type) {
  int status = kExitOk;
  std::vector<std::string> rest;
  bool keyFromStandardInput = false;
  const auto key = readKey(call, rest, keyFromStandardInput, status);
  if (!key) return status;
  const auto path = onePath(call, rest, status);
  if (!path) return status;
  if (keyFromStandardInput && (path->empty() || *path == "-"))
    return reportUsage(call, "the key and the input cannot both come from standard input");
  Hasher hasher = Hasher::hmac(type, *key);
  const auto failure = readChunks(call, *path, [&](const unsigned char* data, std::size_t length) {
    hasher.update(data, length);
  });
  if (failure) return reportFailure(call, makeError(*failure));
  call.out << checksumLine(hasher.finishHex(), *path);
  return kExitOk;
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

constexpr const char* kFiles = "[FILE...]";
constexpr const char* kKeyed = "(--key-file PATH | --key-env VAR) [FILE]";
constexpr const char* kKeyHelp =
    " The key is the file's bytes exactly (a trailing line break is part of it) or the variable's value.";

const RegisterTool registration({
    "hash-generator",
    {"hash"},
    "Message digests (MD5, SHA-1, SHA-2, SHA-3, Keccak-256) and HMACs of files and pipes",
    {
        {"md5", kFiles, "Prints each input's MD5 digest as \"<hex>  <name>\" (\"-\" for standard input).", &md5},
        {"sha1", kFiles, "The same with SHA-1.", &sha1},
        {"sha256", kFiles, "The same with SHA-256.", &sha256},
        {"sha384", kFiles, "The same with SHA-384.", &sha384},
        {"sha512", kFiles, "The same with SHA-512.", &sha512},
        {"sha3-256", kFiles, "The same with SHA3-256.", &sha3_256},
        {"sha3-512", kFiles, "The same with SHA3-512.", &sha3_512},
        {"keccak256", kFiles, "The same with Keccak-256 (the variant Ethereum uses).", &keccak256},
        {"all", "[FILE]", "Prints every digest of the input, one \"<type>: <hex>\" a line.", &allDigests},
        {"hmac-sha256", kKeyed, std::string("Prints the input's HMAC-SHA256 as \"<hex>  <name>\".") + kKeyHelp,
         &hmacSha256},
        {"hmac-sha384", kKeyed, std::string("The same with HMAC-SHA384.") + kKeyHelp, &hmacSha384},
        {"hmac-sha512", kKeyed, std::string("The same with HMAC-SHA512.") + kKeyHelp, &hmacSha512},
    },
});

}  // namespace
}  // namespace brambix::cli
