// The release server's manifest ("latest.json"): the newest version, its notes
// and date, and per target the archive's address and detached signature.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace brambix::host::update {

inline constexpr char kInvalidReleaseJson[] = "Could not fetch a valid release JSON from the remote";
inline constexpr char kUrlNotSet[] = "the `url` field was not set on the updater response";
inline constexpr char kSignatureNotSet[] = "the `signature` field was not set on the updater response";

// The manifest key of the running build's target, e.g. "linux-x86_64".
std::string currentTarget();
// The bundle type this host installs; a manifest may key its entry
// "<target>-<bundle type>".
inline constexpr char kBundleType[] = "tarball";

struct UpdateOffer {
  std::string version;              // without a leading "v"
  std::string currentVersion;       // the running version
  std::optional<std::string> date;  // the manifest's `pub_date`, as written
  std::optional<std::string> body;  // the manifest's `notes`
  std::string url;
  std::string signature;  // Base64 of the signature document
};

struct NoUpdate {};
struct CheckFailure {
  std::string message;
};
using CheckResult = std::variant<NoUpdate, UpdateOffer, CheckFailure>;

// The entry of `platforms` for `target`: "<target>-<bundle type>" first, then
// "<target>". Nothing when neither is there or `platforms` is not an object.
const nlohmann::json* choosePlatformEntry(const nlohmann::json& platforms, std::string_view target);

// Reads the manifest text and compares its version with `currentVersion`. The
// platform entry is only asked for when the manifest offers a newer version.
CheckResult readReleaseManifest(std::string_view text, std::string_view currentVersion, std::string_view target);

}  // namespace brambix::host::update
