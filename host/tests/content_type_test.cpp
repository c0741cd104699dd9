/*
 * Checks that contentTypeFor picks a MIME type from a path's last extension, with case ignored
 * (".JPEG"). Unknown extensions, names without one, a leading-dot name, a dot inside a folder name
 * and ".tar.gz" all get application/octet-stream; for ".tar.gz" only "gz" counts.
 */
#include "host/app/content_type.h"

#include <gtest/gtest.h>

namespace brambix::host {
namespace {

TEST(ContentType, ByExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},
      {"/assets/index-BBy_thOv.js", "text/javascript"},
      {"/assets/worker.mjs", "text/javascript"},
      {"/assets/theme.css", "text/css"},
      {"/cmaps/data.json", "application/json"},
      {"/assets/index.js.map", "application/json"},
      {"/assets/brambix-core.wasm", "application/wasm"},
      {"/icons/logo.svg", "image/svg+xml"},
      {"/a.png", "image/png"},
      {"/a.jpg", "image/jpeg"},
      {"/a.JPEG", "image/jpeg"},
      {"/a.gif", "image/gif"},
      {"/a.webp", "image/webp"},
      {"/a.avif", "image/avif"},
      {"/favicon.ico", "image/x-icon"},
      {"/fonts/inter.woff2", "font/woff2"},
      {"/fonts/inter.woff", "font/woff"},
      {"/fonts/mono.ttf", "font/ttf"},
      {"/fonts/mono.otf", "font/otf"},
      {"/LICENSE.txt", "text/plain"},
      {"/cmaps/UniJIS-UCS2-H.bcmap", "application/octet-stream"},
      {"/README", "application/octet-stream"},
      {"/.hidden", "application/octet-stream"},
      {"/dir.v2/file", "application/octet-stream"},  // a dot in a folder name is no extension
      {"/archive.tar.gz", "application/octet-stream"},
  };
  // Streaming path into the assertion names the failing case in the message.
  for (const auto& [path, type] : cases) EXPECT_EQ(contentTypeFor(path), type) << path;
}

}  // namespace
}  // namespace brambix::host
