/*
 * Shared helpers for the emitters: unique field naming, joining output blocks, two ways of quoting
 * a JSON key, and keyword lookup.
 */
#include "core/lib/typegen/emit_support.h"

#include <algorithm>
#include <cstdio>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/json/reader_utf8.h"
#include "core/lib/typegen/names.h"

namespace brambix::typegen {

std::vector<std::string> fieldNames(const NamedType& type,
                                    const std::function<std::string(const std::string&)>& convert,
                                    const std::function<std::string(const std::string&)>& escape) {
  UniqueNames used;
  std::vector<std::string> names;
  for (const TypeField& field : type.fields) {
    const std::string base = convert(field.key);
    std::string name = escape(base);
    // A clash retries with 2, 3 and so on appended to the converted base, escaped again each time.
    // Names stay in field order.
    for (int n = 2; used.taken(name); ++n) name = escape(base + std::to_string(n));
    used.reserve(name);
    names.push_back(std::move(name));
  }
  return names;
}

std::string joinBlocks(const std::vector<std::string>& blocks, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i > 0) out += separator;
    out += blocks[i];
  }
  return out;
}

std::string jsonQuoted(std::string_view key) { return js::quoteJsonStringUtf8(key); }

std::string braceEscapedQuoted(std::string_view key) {
  std::string out = "\"";
  for (std::size_t at = 0; at < key.size();) {
    // Works on decoded code points, so each character is either escaped or copied as its original
    // bytes.
    const json::CodePoint point = json::decodeAt(key, at);
    const char32_t c = point.value;
    if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, "\\u{%x}", static_cast<unsigned>(c));
      out += buffer;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // Surrogate code points cannot appear in a Rust string, so they are written as the UTF-8
      // bytes of U+FFFD.
      out += "\xEF\xBF\xBD";
    } else {
      out.append(key.substr(at, point.length));
    }
    at += point.length;
  }
  return out + "\"";
}

bool isOneOf(std::string_view word, const std::vector<std::string_view>& words) {
  // A linear search with exact, case-sensitive matches.
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace brambix::typegen
