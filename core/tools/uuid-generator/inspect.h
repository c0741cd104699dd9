// What a pasted UUID or ULID holds: type, version, variant and embedded time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brambix::uuid_generator {

inline constexpr char kNotAnIdMessage[] = "Not a valid UUID or ULID";

struct Inspection {
  bool ulid = false;
  int version = 0;                       // UUIDs only: the 13th hex digit
  std::string variant;                   // UUIDs only
  std::optional<std::string> timestamp;  // as toISOString writes it
};

// Nothing when the trimmed text is neither a UUID nor a ULID.
std::optional<Inspection> inspectId(std::string_view text);

// The lines the command line prints: "Type: UUID", "Version: 7", "Variant: ...", "Timestamp: ...".
std::string inspectionLines(const Inspection& inspection);

}  // namespace brambix::uuid_generator
