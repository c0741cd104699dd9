/*
 * Standalone helpers that the code writers share: merging headers, naming uploads, writing JSON,
 * strings and numbers in JavaScript's own notation, and joining or indenting lines. None of them
 * keeps state between calls.
 */
#include "core/tools/curl-to-code/writer_common.h"

#include <cmath>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/js/number_to_text.h"
#include "core/lib/js/rounding.h"
#include "core/lib/json/json_writer.h"

namespace brambix::curl_to_code {

std::vector<Header> mergedHeaders(const std::vector<Header>& headers) {
  std::vector<Header> merged;
  for (const auto& header : headers) {
    Header* same = nullptr;
    for (auto& entry : merged) {
      // merged never holds two entries whose names match, so at most one entry matches here.
      if (sameName(entry.name, header.name)) same = &entry;
    }
    if (!same) {
      merged.push_back(header);
    } else {
      // Example: "Accept: a" followed by "accept: b" becomes "Accept: a, b". Two Cookie headers
      // "a=1" and "b=2" become "a=1; b=2".
      same->value += (sameName(header.name, "Cookie") ? "; " : ", ") + header.value;
    }
  }
  return merged;
}

std::string uploadName(const MultipartField& field) {
  if (field.filename) return *field.filename;
  const std::size_t slash = field.file.find_last_of("/\\");
  return slash == std::string::npos ? field.file : field.file.substr(slash + 1);
}

std::string prettyJson(const Body& body, int indent) {
  // This reads body.value without a check, so it is called only for JSON bodies.
  return json::formatJson(*body.value, body.value->root(), indent);
}

std::string jsonString(std::string_view text) { return js::quoteJsonStringUtf8(text); }

std::string secondsText(double seconds) { return js::numberToJsString(seconds); }

// The value is rounded after scaling: 1.2344 seconds gives 1234.4 ms, and that rounds to 1234.
std::string millisecondsText(double seconds) { return js::numberToJsString(js::mathRound(seconds * 1000)); }

bool wholeSeconds(double seconds) { return std::floor(seconds) == seconds; }

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '\n';
    out += lines[i];
  }
  return out;
}

std::string indentContinuation(std::string_view text, std::string_view indent) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '\n') out += indent;
  }
  return out;
}

bool anyFileField(const Request& request) {
  for (const auto& field : request.body.fields) {
    if (field.isFile) return true;
  }
  return false;
}

}  // namespace brambix::curl_to_code
