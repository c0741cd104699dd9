/*
 * Picks a content type for an asset path by its file extension. Only the text after the last "/"
 * is searched, so a dot in a folder name is never read as an extension. The extension after the
 * name's last dot is compared against kTypes without regard to ASCII case. For example,
 * "ui/app.MJS" gives "MJS", which matches "mjs" and answers "text/javascript".
 */
#include "host/app/content_type.h"

#include <array>
#include <utility>

namespace brambix::host {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kTypes{{
    {"html", "text/html"},       {"htm", "text/html"},
    {"js", "text/javascript"},   {"mjs", "text/javascript"},
    {"css", "text/css"},         {"json", "application/json"},
    {"map", "application/json"}, {"wasm", "application/wasm"},
    {"svg", "image/svg+xml"},    {"png", "image/png"},
    {"jpg", "image/jpeg"},       {"jpeg", "image/jpeg"},
    {"gif", "image/gif"},        {"webp", "image/webp"},
    {"avif", "image/avif"},      {"ico", "image/x-icon"},
    {"woff", "font/woff"},       {"woff2", "font/woff2"},
    {"ttf", "font/ttf"},         {"otf", "font/otf"},
    {"txt", "text/plain"},       {"bcmap", "application/octet-stream"},
    {"pdf", "application/pdf"},
}};

// Only `a` is lower-cased, so `b` must already be lower-case; every key in kTypes is.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::string_view contentTypeFor(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  // A name with no dot, or whose only dot is its first character as in ".config", counts as having
  // no extension.
  if (dot == std::string_view::npos || dot == 0) return "application/octet-stream";
  const std::string_view extension = name.substr(dot + 1);
  for (const auto& [known, type] : kTypes) {
    if (equalsIgnoringAsciiCase(extension, known)) return type;
  }
  return "application/octet-stream";
}

}  // namespace brambix::host
