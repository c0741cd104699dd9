#include "host/app/asset_server.h"

#include "host/app/content_type.h"

namespace brambix::host {

SchemeResponse serveAsset(const AssetTable& table, const SchemeRequest& request) {
  if (request.method != "GET" && request.method != "HEAD") {
    return {405, "text/plain", "Method not allowed", {}};
  }
  const std::string_view path = table.resolve(request.uri);
  if (path.empty()) return {404, "text/plain", "The interface is not part of this build.", {}};
  auto bytes = table.read(path);
  if (!bytes) return {500, "text/plain", bytes.error().message, {}};
  // The type follows the file actually served: a missing script answered with
  // the entry page is text/html.
  return {200, std::string(contentTypeFor(path)), std::move(bytes).value(), {}};
}

}  // namespace brambix::host
