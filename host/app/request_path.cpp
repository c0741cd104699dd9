/*
 * Strips a request down to its path, percent-decodes it and answers nothing for the inputs the
 * header lists, otherwise always giving a path that starts with '/'.
 */
#include "host/app/request_path.h"

#include "core/lib/text/hex.h"

namespace brambix::host {
namespace {

std::string_view pathPart(std::string_view uri) {
  if (const size_t scheme = uri.find("://"); scheme != std::string_view::npos) {
    uri.remove_prefix(scheme + 3);
    const size_t slash = uri.find('/');
    uri = slash == std::string_view::npos ? std::string_view{} : uri.substr(slash);
  }
  return uri.substr(0, uri.find_first_of("?#"));
}

bool hasDotDotSegment(std::string_view path) {
  size_t start = 0;
  // Using <= checks the segment after a trailing slash too; "/a/.." splits into "", "a" and "..".
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<std::string> assetPathFromRequest(std::string_view uriOrPath) {
  const std::string_view raw = pathPart(uriOrPath);
  std::string path;
  path.reserve(raw.size() + 1);
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '%') {
      // Two hex digits must follow the '%'; a trailing "%4" or a lone "%" fails.
      if (i + 2 >= raw.size()) return std::nullopt;
      const int high = text::hexDigitValue(raw[i + 1]);
      const int low = text::hexDigitValue(raw[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      c = static_cast<char>(high * 16 + low);
      i += 2;
    }
    if (c == '\0') return std::nullopt;
    path.push_back(c);
  }
  // Checked after decoding, so "%2e%2e" is caught as well.
  if (hasDotDotSegment(path)) return std::nullopt;
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  return path;
}

}  // namespace brambix::host
