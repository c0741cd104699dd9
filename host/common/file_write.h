// Writing whole files for the host's commands; failures are the operating
// system's error text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brambix::host {

// Creates `path` or truncates it and writes `bytes` (permissions rw for
// everyone before the file-creation mask).
std::optional<std::string> writeWholeFile(const std::string& path, std::string_view bytes);

// Creates `dir` and any missing parents (rwx for everyone before the mask).
std::optional<std::string> makeDirectories(const std::string& dir);

// Writes `<dir>/<name>.tmp`, then renames it over `<dir>/<name>`, so a reader
// sees the old file or the new one, never half of one. The folder is created
// first. A failed rename leaves the temporary file for the next write to reuse.
std::optional<std::string> replaceFileAtomically(const std::string& dir, const std::string& name,
                                                 std::string_view bytes);

}  // namespace brambix::host
