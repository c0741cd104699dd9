// The asset path a request asks for.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brambix::host {

// Takes a full URI ("brambix://app/assets/a.js?v=1") or a bare path and gives
// the path alone: authority, query and fragment removed, percent-escapes
// decoded. Nothing when the path cannot name an asset: a malformed escape, a
// NUL byte or a ".." segment.
std::optional<std::string> assetPathFromRequest(std::string_view uriOrPath);

}  // namespace brambix::host
