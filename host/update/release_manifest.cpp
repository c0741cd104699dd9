/*
 * Turns the manifest JSON into one of three results: no newer version, an offer with the target's
 * archive address and signature, or a failure message. Checks run in a fixed order: the shape and
 * version first, then the optional date, then the version comparison, and only for a newer version
 * the platform entry.
 */
#include "host/update/release_manifest.h"

#include "host/update/rfc3339.h"
#include "host/update/version_order.h"

namespace brambix::host::update {

using nlohmann::json;

// Chosen at compile time from the architecture macros; every other architecture maps to
// "linux-unknown".
std::string currentTarget() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#else
  return "linux-unknown";
#endif
}

const json* choosePlatformEntry(const json& platforms, std::string_view target) {
  if (!platforms.is_object()) return nullptr;
  // Example for target linux-x86_64: "linux-x86_64-tarball" is tried before "linux-x86_64".
  for (const std::string& key : {std::string(target) + "-" + kBundleType, std::string(target)}) {
    if (const auto found = platforms.find(key); found != platforms.end()) return &*found;
  }
  return nullptr;
}

CheckResult readReleaseManifest(std::string_view text, std::string_view currentVersion, std::string_view target) {
  // Parsing without exceptions yields a discarded value for bad JSON, which is not an object and
  // so fails here.
  const json manifest = json::parse(text, nullptr, false);
  if (!manifest.is_object()) return CheckFailure{kInvalidReleaseJson};
  const auto versionField = manifest.find("version");
  if (versionField == manifest.end() || !versionField->is_string()) {
    return CheckFailure{kInvalidReleaseJson};
  }
  const auto offered = parseSemVer(versionField->get<std::string>());
  const auto running = parseSemVer(currentVersion);
  if (!offered || !running) return CheckFailure{kInvalidReleaseJson};
  const auto platforms = manifest.find("platforms");
  // An absent or null platforms field passes here; it only fails later, as a missing url, when a
  // newer version is offered.
  if (platforms != manifest.end() && !platforms->is_object() && !platforms->is_null()) {
    return CheckFailure{kInvalidReleaseJson};
  }

  std::optional<std::string> date;
  // The date is checked even when no update follows, so a malformed date fails every check; a null
  // date counts as absent.
  if (const auto field = manifest.find("pub_date"); field != manifest.end() && !field->is_null()) {
    if (!field->is_string()) return CheckFailure{"invalid value for `pub_date`: expected a text"};
    if (auto problem = rfc3339Problem(field->get<std::string>())) {
      return CheckFailure{"invalid value for `pub_date`: " + *problem};
    }
    date = field->get<std::string>();
  }
  std::optional<std::string> notes;
  // A notes field that is not a string is ignored rather than refused.
  if (const auto field = manifest.find("notes"); field != manifest.end() && field->is_string()) {
    notes = field->get<std::string>();
  }

  // An equal or older version returns NoUpdate before the platform entry is looked at.
  if (compareSemVer(*offered, *running) <= 0) return NoUpdate{};

  const json* entry = platforms == manifest.end() ? nullptr : choosePlatformEntry(*platforms, target);
  const auto textOf = [entry](const char* key) -> std::optional<std::string> {
    if (!entry || !entry->is_object()) return std::nullopt;
    const auto field = entry->find(key);
    // An empty string counts as a missing field.
    if (field == entry->end() || !field->is_string() || field->get<std::string>().empty()) {
      return std::nullopt;
    }
    return field->get<std::string>();
  };
  const auto url = textOf("url");
  if (!url) return CheckFailure{kUrlNotSet};
  const auto signature = textOf("signature");
  if (!signature) return CheckFailure{kSignatureNotSet};

  std::string version = versionField->get<std::string>();
  // Example: "v2.1.0" is offered as "2.1.0".
  if (!version.empty() && version.front() == 'v') version.erase(0, 1);
  return UpdateOffer{std::move(version), std::string(currentVersion), std::move(date), std::move(notes), *url,
                     *signature};
}

}  // namespace brambix::host::update
