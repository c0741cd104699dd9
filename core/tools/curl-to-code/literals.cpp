// String literals of the target languages, each written so that no text can
// end its literal early.
#include "core/tools/curl-to-code/literals.h"

#include <cctype>
#include <cstdio>

#include "core/tools/curl-to-code/writer_common.h"

namespace brambix::curl_to_code {
namespace {

std::string escaped(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20 || u == 0x7F) {
          char hex[12];
          std::snprintf(hex, sizeof hex, "\\u{%x}", u);
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

}  // namespace

// Raw strings for text with quotes, backslashes or line breaks, unless the text
// holds "# (which would end r#"…"# early) or a control character other than LF
// and tab (a lone CR is refused even in raw strings): those get escapes.
std::string rustString(std::string_view text) {
  bool special = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto u = static_cast<unsigned char>(text[i]);
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '#') return escaped(text);
    if ((u < 0x20 && text[i] != '\n' && text[i] != '\t') || u == 0x7F) return escaped(text);
    if (text[i] == '"' || text[i] == '\\' || text[i] == '\n') special = true;
  }
  return special ? "r#\"" + std::string(text) + "\"#" : "\"" + std::string(text) + "\"";
}

// A byte string: only ASCII may stand as it is.
std::string rustByteString(std::string_view text) {
  std::string out = "b\"";
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", u);
      out += hex;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A back-quoted raw string unless the text holds what a raw string cannot carry:
// a back quote, a carriage return (Go drops those from raw strings) or another
// control character (NUL is refused in source).
std::string goLiteral(std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '`' || (u < 0x20 && c != '\n' && c != '\t') || u == 0x7F) return jsonString(text);
  }
  return "`" + std::string(text) + "`";
}

// A single-quoted PHP string: only \\ and \' mean anything inside one.
std::string phpString(std::string_view text) {
  std::string out = "'";
  for (char c : text) {
    if (c == '\\' || c == '\'') out += '\\';
    out += c;
  }
  return out + "'";
}

// A shell word: bare when made of safe characters, else single-quoted.
std::string shellWord(std::string_view text) {
  bool bare = !text.empty();
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) &&
        std::string_view("_@%+=:,./-").find(c) == std::string_view::npos) {
      bare = false;
    }
  }
  if (bare) return std::string(text);
  std::string out = "'";
  for (char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

}  // namespace brambix::curl_to_code
