// brambix-release-key: the signing key pair of update archives.
//   generate --secret-key PATH --public-key PATH
//       a new key pair; the secret key file is encrypted under a passphrase,
//       created with mode 0600 and never overwritten; the public key file
//       holds the Base64 text the host is built with (BRAMBIX_UPDATE_PUBLIC_KEY)
//   public-key --secret-key PATH          prints the public key text
//   sign --secret-key PATH [--trusted-comment TEXT] [--output PATH] FILE
//       prints (or writes) the signature text for a manifest's `signature`
//   verify --public-key PATH --signature PATH FILE
// The passphrase comes from BRAMBIX_RELEASE_KEY_PASSPHRASE, else from the
// terminal. Neither the secret key nor the passphrase is ever printed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/release/passphrase_input.h"
#include "host/update/signature_text.h"

namespace {

using namespace brambix::host::update;
using brambix::host::release::Passphrase;
using brambix::host::release::readPassphrase;

constexpr char kUsage[] =
    "usage: brambix-release-key generate --secret-key PATH --public-key PATH\n"
    "       brambix-release-key public-key --secret-key PATH\n"
    "       brambix-release-key sign --secret-key PATH [--trusted-comment TEXT] [--output PATH] FILE\n"
    "       brambix-release-key verify --public-key PATH --signature PATH FILE\n";

struct Arguments {
  std::map<std::string, std::string> options;
  std::vector<std::string> files;
};

std::optional<Arguments> parse(int argc, char** argv, const std::vector<std::string>& known) {
  Arguments out;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) == 0) {
      bool isKnown = false;
      for (const auto& name : known) isKnown = isKnown || name == arg;
      if (!isKnown || i + 1 >= argc) return std::nullopt;
      out.options[arg] = argv[++i];
    } else {
      out.files.push_back(arg);
    }
  }
  return out;
}

int fail(const std::string& message) {
  std::cerr << "brambix-release-key: " << message << "\n";
  return 1;
}

std::optional<std::string> readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Creates `path` (never replacing a file) with `mode` and writes `text`.
std::optional<std::string> createFile(const std::string& path, const std::string& text, mode_t mode) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return path + ": " + std::strerror(errno);
  // The file-creation mask may have taken bits away; the mode is meant exactly.
  fchmod(fd, mode);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n <= 0) {
      const std::string error = std::strerror(errno);
      close(fd);
      return path + ": " + error;
    }
    written += static_cast<std::size_t>(n);
  }
  if (fsync(fd) != 0 || close(fd) != 0) return path + ": " + std::strerror(errno);
  return std::nullopt;
}

// Reads and decrypts the secret key file; a file that cannot be one is
// refused before the passphrase is asked for.
std::optional<SecretKey> loadSecretKey(const std::string& path, std::string& error) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && (info.st_mode & 077)) {
    std::cerr << "brambix-release-key: warning: " << path << " can be read by other users; chmod 600 it\n";
  }
  const auto text = readText(path);
  if (!text) {
    error = path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (auto problem = secretKeyFileProblem(*text)) {
    error = path + ": " + *problem;
    return std::nullopt;
  }
  Passphrase passphrase;
  if (auto problem = readPassphrase(false, passphrase)) {
    error = *problem;
    return std::nullopt;
  }
  auto key = readSecretKey(*text, passphrase.view());
  if (auto* problem = std::get_if<std::string>(&key)) {
    error = *problem;
    return std::nullopt;
  }
  return std::get<SecretKey>(key);
}

int generate(const Arguments& args) {
  if (!args.options.count("--secret-key") || !args.options.count("--public-key") || !args.files.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string& secretPath = args.options.at("--secret-key");
  const std::string& publicPath = args.options.at("--public-key");
  // Said before the passphrase is typed; creating the files still never replaces one.
  for (const auto* path : {&secretPath, &publicPath}) {
    if (access(path->c_str(), F_OK) == 0) return fail(*path + ": " + std::strerror(EEXIST));
  }
  Passphrase passphrase;
  if (auto error = readPassphrase(true, passphrase)) return fail(*error);
  const SecretKey key = generateSecretKey();
  const std::string publicText = writePublicKey(publicKeyOf(key));
  std::string secretText;
  if (auto error = writeSecretKey(key, passphrase.view(), secretText)) return fail(*error);
  if (auto error = createFile(secretPath, secretText, 0600)) return fail(*error);
  if (auto error = createFile(publicPath, publicText + "\n", 0644)) {
    return fail(*error);
  }
  std::cout << publicText << "\n";
  return 0;
}

int publicKey(const Arguments& args) {
  if (!args.options.count("--secret-key") || !args.files.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::string error;
  const auto key = loadSecretKey(args.options.at("--secret-key"), error);
  if (!key) return fail(error);
  std::cout << writePublicKey(publicKeyOf(*key)) << "\n";
  return 0;
}

int sign(const Arguments& args) {
  if (!args.options.count("--secret-key") || args.files.size() != 1) {
    std::cerr << kUsage;
    return 2;
  }
  std::string error;
  const auto key = loadSecretKey(args.options.at("--secret-key"), error);
  if (!key) return fail(error);
  const std::string& file = args.files[0];
  std::string comment;
  if (const auto given = args.options.find("--trusted-comment"); given != args.options.end()) {
    comment = given->second;
  } else {
    const std::size_t slash = file.rfind('/');
    comment = "timestamp:" + std::to_string(std::time(nullptr)) +
              "\tfile:" + (slash == std::string::npos ? file : file.substr(slash + 1));
  }
  const auto signature = signFile(file, *key, comment);
  if (const auto* problem = std::get_if<std::string>(&signature)) return fail(file + ": " + *problem);
  const std::string text = writeSignature(std::get<Signature>(signature));
  if (const auto output = args.options.find("--output"); output != args.options.end()) {
    std::ofstream out(output->second, std::ios::binary | std::ios::trunc);
    out << text << "\n";
    if (!out.flush()) return fail(output->second + ": cannot write");
  } else {
    std::cout << text << "\n";
  }
  return 0;
}

int verify(const Arguments& args) {
  if (!args.options.count("--public-key") || !args.options.count("--signature") || args.files.size() != 1) {
    std::cerr << kUsage;
    return 2;
  }
  const auto key = readText(args.options.at("--public-key"));
  const auto signature = readText(args.options.at("--signature"));
  if (!key) return fail(args.options.at("--public-key") + ": " + std::strerror(errno));
  if (!signature) return fail(args.options.at("--signature") + ": " + std::strerror(errno));
  if (auto problem = verifyFile(args.files[0], *signature, *key)) return fail(*problem);
  std::cout << "Signature verified.\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "generate") {
    const auto args = parse(argc, argv, {"--secret-key", "--public-key"});
    return args ? generate(*args) : (std::cerr << kUsage, 2);
  }
  if (command == "public-key") {
    const auto args = parse(argc, argv, {"--secret-key"});
    return args ? publicKey(*args) : (std::cerr << kUsage, 2);
  }
  if (command == "sign") {
    const auto args = parse(argc, argv, {"--secret-key", "--trusted-comment", "--output"});
    return args ? sign(*args) : (std::cerr << kUsage, 2);
  }
  if (command == "verify") {
    const auto args = parse(argc, argv, {"--public-key", "--signature"});
    return args ? verify(*args) : (std::cerr << kUsage, 2);
  }
  std::cerr << kUsage;
  return 2;
}
