#include "host/app/file_name_header.h"

#include "core/lib/text/hex.h"

#include "host/app/unicode_blank.h"

namespace brambix::host {
namespace {

// "%" followed by two hex digits becomes that byte; any other "%" stays as it is.
std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && text::hexDigitValue(text[i + 1]) >= 0 &&
        text::hexDigitValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(text::hexDigitValue(text[i + 1]) * 16 + text::hexDigitValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

bool isHeaderText(std::string_view value) {
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (!(byte == '\t' || (byte >= 0x20 && byte <= 0x7E))) return false;
  }
  return true;
}

}  // namespace

std::string suggestedFileName(const std::optional<std::string>& header) {
  static const std::string kFallback = "download";
  if (!header || !isHeaderText(*header)) return kFallback;
  std::string decoded = percentDecode(*header);
  // Only the last part of a path: the page suggests a name, never a folder, and
  // one Return in the dialog must not write somewhere else.
  if (const std::size_t slash = decoded.rfind('/'); slash != std::string::npos) decoded.erase(0, slash + 1);
  if (!isValidUtf8(decoded) || isBlank(decoded) || decoded == "." || decoded == "..") return kFallback;
  return decoded;
}

}  // namespace brambix::host
