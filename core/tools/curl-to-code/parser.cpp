/*
 * Reads a curl command line into a Request. parseCurlCommand prepares the text, splits it into
 * words with Windows cmd or POSIX shell rules, checks the first word is curl, then walks the
 * words. Each known option is applied to a shared Reading through applyOption, and complete() then
 * settles the URL, default headers, body kind and method in one pass. Problems that do not stop
 * the read become notes on the request. Errors carry the location suffix of the offending word.
 */
#include "core/tools/curl-to-code/parser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/lib/js/uri.h"
#include "core/lib/json/strict_reader.h"
#include "core/lib/text/utf16.h"
#include "core/tools/curl-to-code/option_table.h"
#include "core/tools/curl-to-code/tokenizer.h"

namespace brambix::curl_to_code {
namespace {

// isspace gets the byte as unsigned char so bytes above 0x7F are valid arguments.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Puts the separator only between items, so one item comes back unchanged.
std::string joined(const std::vector<std::string>& items, std::string_view separator) {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += separator;
    out += item;
  }
  return out;
}

// encodeURIComponent, with ! ' ( ) * encoded too, as form encoding expects.
std::string formEncode(std::string_view value) {
  // encodeUri works on UTF-16 units, so the value is converted first. For example, "it's (ok)"
  // becomes "it's%20(ok)" from encodeUri and then "it%27s%20%28ok%29" here.
  const auto encoded = js::encodeUri(text::utf8ToUtf16(value), js::UriScope::Component);
  std::string out;
  for (char16_t unit : encoded.text) {
    switch (unit) {
      case u'!': out += "%21"; break;
      case u'\'': out += "%27"; break;
      case u'(': out += "%28"; break;
      case u')': out += "%29"; break;
      case u'*': out += "%2A"; break;
      default: out += static_cast<char>(unit);  // encodeURIComponent leaves only ASCII
    }
  }
  return out;
}

// Header names are compared case-insensitively through sameName.
bool hasHeader(const std::vector<Header>& headers, std::string_view name) {
  for (const auto& header : headers) {
    if (sameName(header.name, name)) return true;
  }
  return false;
}

const Header* findHeader(const std::vector<Header>& headers, std::string_view name) {
  for (const auto& header : headers) {
    if (sameName(header.name, name)) return &header;
  }
  return nullptr;
}

// Accepts a letter, then letters, digits, '+', '.' or '-', then "://". "localhost:8080" stops at
// ':' and sees ":80", so it counts as having no scheme.
bool hasScheme(std::string_view url) {
  if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  std::size_t i = 1;
  while (i < url.size() &&
         (std::isalnum(static_cast<unsigned char>(url[i])) || url[i] == '+' || url[i] == '.' || url[i] == '-')) {
    ++i;
  }
  return url.substr(i, 3) == "://";
}

// A finite number above 0, read whole.
std::optional<double> secondsOf(std::string_view value) {
  // Surrounding spaces are trimmed, so " 2 " gives 2. "0", negatives and text that strtod does not
  // consume fully are refused. "1e400" overflows to infinity and fails the isfinite test.
  const std::string text(trimmed(value));
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double seconds = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(seconds) || seconds <= 0) return std::nullopt;
  // strtod reads hex and "inf"; curl takes decimal seconds only.
  for (char c : text) {
    // Only digits, '.', exponent letters and signs may appear, so "0x10" is refused even though
    // strtod reads all of it.
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-') {
      return std::nullopt;
    }
  }
  return seconds;
}

// One body fragment from a -d style option or --json. json marks that it came from --json.
struct Piece {
  std::string text;
  bool json = false;
};

// The walk's state: what the options said, before completion.
struct Reading {
  Request request;
  std::vector<std::string> urls;
  std::vector<Piece> pieces;
  bool jsonMode = false;
  bool get = false;
  bool head = false;
  std::optional<std::string> method;
  std::optional<std::string> userAgent;
  std::optional<std::string> referer;
  std::vector<std::string> cookies;
  std::vector<std::string> notConverted;
  std::vector<MultipartField> fields;

  void note(std::string text) { request.notes.push_back(std::move(text)); }
};

// "@file" is not read. "X-Empty;" with no colon adds X-Empty with an empty value. "Name:" with
// nothing after the colon is skipped with a note. Otherwise the name and value are both trimmed.
void addHeader(Reading& r, const std::string& value) {
  if (!value.empty() && value[0] == '@') {
    r.note("-H " + value + ": reading headers from a file is not supported.");
    return;
  }
  const std::size_t colon = value.find(':');
  if (colon == std::string::npos) {
    if (!value.empty() && value.back() == ';') {
      r.request.headers.push_back({std::string(trimmed(value.substr(0, value.size() - 1))), ""});
    } else {
      r.note("-H " + value + ": not a \"Name: value\" header. It is skipped.");
    }
    return;
  }
  std::string name(trimmed(value.substr(0, colon)));
  std::string headerValue(trimmed(value.substr(colon + 1)));
  if (headerValue.empty()) {
    r.note("-H \"" + name + ":\" removes a default curl header. It is skipped.");
    return;
  }
  r.request.headers.push_back({std::move(name), std::move(headerValue)});
}

// For -F, "doc=@a.pdf;type=application/pdf;filename=b.pdf" gives file "a.pdf", contentType and
// filename, and other ';' parts are dropped. "<path" gets a placeholder value. A plain -F value
// loses its last ";type=" suffix, so "a=x;type=text/plain" gives "x". --form-string keeps the
// value as written.
void addForm(Reading& r, std::string_view option, const std::string& value) {
  const std::size_t eq = value.find('=');
  if (eq == std::string::npos) {
    r.note("--" + std::string(option) + " " + value + ": expected name=value. The field is skipped.");
    return;
  }
  MultipartField field;
  field.name = value.substr(0, eq);
  std::string rest = value.substr(eq + 1);
  if (option == "form" && !rest.empty() && rest[0] == '@') {
    field.isFile = true;
    std::string_view parts = std::string_view(rest).substr(1);
    std::size_t at = 0;
    bool first = true;
    // Using <= also visits an empty last part. After the final part, at becomes size + 1 and the
    // loop ends.
    while (at <= parts.size()) {
      std::size_t end = parts.find(';', at);
      if (end == std::string_view::npos) end = parts.size();
      const std::string_view part = parts.substr(at, end - at);
      if (first) {
        field.file = part;
        first = false;
      } else if (part.substr(0, 5) == "type=") {
        field.contentType = std::string(part.substr(5));
      } else if (part.substr(0, 9) == "filename=") {
        field.filename = std::string(part.substr(9));
      }
      at = end + 1;
    }
  } else if (option == "form" && !rest.empty() && rest[0] == '<') {
    r.note("-F " + value + ": field contents from a file are not supported. The field has a placeholder.");
    field.value = filePlaceholder(std::string_view(rest).substr(1));
  } else {
    if (option == "form") {
      const std::size_t type = rest.rfind(";type=");
      if (type != std::string::npos) rest.resize(type);
    }
    field.value = std::move(rest);
  }
  r.fields.push_back(std::move(field));
}

// An '@' before any '=' means a file, so "name@f" becomes "name=<contents of f>". With no '=' the
// whole value is encoded. Otherwise the name stays as written and only the value is encoded: "q=a
// b" gives "q=a%20b", and "=x y" gives "x%20y" without the '='.
void addUrlencoded(Reading& r, const std::string& value) {
  const std::size_t at = value.find('@');
  const std::size_t eq = value.find('=');
  if (at != std::string::npos && (eq == std::string::npos || at < eq)) {
    const std::string name = value.substr(0, at);
    r.pieces.push_back({(name.empty() ? "" : name + "=") + filePlaceholder(std::string_view(value).substr(at + 1))});
    r.note("--data-urlencode " + value + ": reading data from a file is not supported. The body has a placeholder.");
  } else if (eq == std::string::npos) {
    r.pieces.push_back({formEncode(value)});
  } else {
    const std::string name = value.substr(0, eq);
    r.pieces.push_back({(name.empty() ? "" : name + "=") + formEncode(std::string_view(value).substr(eq + 1))});
  }
}

// Dispatches by long name; short letters have already been resolved to their table row.
void applyValue(Reading& r, std::string_view name, const std::string& value) {
  if (name == "url") {
    r.urls.push_back(value);
  } else if (name == "request") {
    // Upper-cases the method, so "-X post" gives "POST".
    std::string upper(value);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    r.method = std::move(upper);
  } else if (name == "header") {
    addHeader(r, value);
  } else if (name == "data-raw") {
    // --data-raw takes a leading '@' literally, unlike -d.
    r.pieces.push_back({value});
  } else if (name == "json") {
    r.jsonMode = true;
    if (!value.empty() && value[0] == '@') {
      r.pieces.push_back({filePlaceholder(std::string_view(value).substr(1)), true});
      r.note("--json " + value + ": reading data from a file is not supported. The body has a placeholder.");
    } else {
      r.pieces.push_back({value, true});
    }
  } else if (name == "data-urlencode") {
    addUrlencoded(r, value);
  } else if (name == "data" || name == "data-ascii" || name == "data-binary") {
    if (!value.empty() && value[0] == '@') {
      r.pieces.push_back({filePlaceholder(std::string_view(value).substr(1))});
      r.note("--" + std::string(name) + " " + value +
             ": reading data from a file is not supported. The body has a placeholder.");
    } else {
      r.pieces.push_back({value});
    }
  } else if (name == "form" || name == "form-string") {
    addForm(r, name, value);
  } else if (name == "user") {
    // Splits at the first colon, so "me:a:b" gives user "me" and password "a:b".
    const std::size_t colon = value.find(':');
    if (colon == std::string::npos) {
      r.request.auth = Credentials{value, ""};
      r.note("-u has no password. curl would ask for one. The code uses an empty password.");
    } else {
      r.request.auth = Credentials{value.substr(0, colon), value.substr(colon + 1)};
    }
  } else if (name == "cookie") {
    // A value with '=' is a cookie string; any other value is taken as a cookie file name.
    if (value.find('=') != std::string::npos) {
      r.cookies.push_back(value);
    } else {
      r.note("-b " + value + ": reading cookies from a file is not supported.");
    }
  } else if (name == "user-agent") {
    r.userAgent = value;
  } else if (name == "referer") {
    std::string referer = value;
    if (referer.size() >= 5 && referer.compare(referer.size() - 5, 5, ";auto") == 0) referer.resize(referer.size() - 5);
    r.referer = std::move(referer);
  } else if (name == "oauth2-bearer") {
    // Added straight to the headers, without checking for an Authorization header already there.
    r.request.headers.push_back({"Authorization", "Bearer " + value});
  } else if (name == "max-time") {
    if (auto seconds = secondsOf(value)) {
      r.request.timeout = *seconds;
    } else {
      r.note("-m " + value + ": not a number of seconds. It is skipped.");
    }
  }
}

// Each converted switch sets one request flag. "--get" and "--head" are kept in the Reading
// because they only matter in complete().
void applySwitch(Reading& r, std::string_view name) {
  if (name == "get") r.get = true;
  if (name == "head") r.head = true;
  if (name == "location" || name == "location-trusted") r.request.followRedirects = true;
  if (name == "insecure") r.request.insecure = true;
  if (name == "compressed") r.request.compressed = true;
  if (name == "http2" || name == "http2-prior-knowledge") r.request.http2 = true;
}

// One known option, written as `written`; `value` when it takes one.
void applyOption(Reading& r, const CurlOption& option, const std::string& written, const std::string* value) {
  switch (option.use) {
    case OptionUse::Ignored: r.request.ignoredFlags.push_back(written); return;
    case OptionUse::NotConverted: r.notConverted.push_back(written); return;
    case OptionUse::Converted:
      if (value) {
        applyValue(r, option.name, *value);
      } else {
        applySwitch(r, option.name);
      }
  }
}

// Pieces are joined with '&' unless --json was used and every piece came from --json, in which
// case they are concatenated. Two --json pieces "{\"a\":" and "1}" therefore give "{\"a\":1}". No
// piece gives an empty string, and this never returns an error.
Result<std::string> bodyOf(Reading& r) {
  if (r.pieces.empty()) return std::string();
  bool allJson = r.jsonMode;
  for (const auto& piece : r.pieces) allJson = allJson && piece.json;
  std::string text;
  for (std::size_t i = 0; i < r.pieces.size(); ++i) {
    if (i > 0 && !allJson) text += '&';
    text += r.pieces[i].text;
  }
  return text;
}

// Only text whose trimmed form starts with '{' or '[' is tried, and the untrimmed text is stored.
// Anything that fails the strict read gives nullptr.
std::shared_ptr<json::Document> parsedJson(std::string_view text) {
  const std::string_view core = trimmed(text);
  if (core.empty() || (core[0] != '{' && core[0] != '[')) return nullptr;
  auto document = std::make_shared<json::Document>();
  document->adoptInput(std::string(text));
  std::uint32_t exact = 0;
  if (!json::readStrictJson(*document, exact)) return nullptr;
  return document;
}

// Expects at least one URL, which parseCurlCommand checks first. User-Agent, Referer and Cookie
// from -A, -e and -b are added only when no -H already set that header.
void complete(Reading& r) {
  Request& q = r.request;
  q.url = r.urls.front();
  if (r.urls.size() > 1) {
    q.notes.push_back("Only the first URL is converted. Ignored: " +
                      joined(std::vector<std::string>(r.urls.begin() + 1, r.urls.end()), ", "));
  }
  if (!hasScheme(q.url)) {
    q.url = "http://" + q.url;
    q.notes.push_back("The URL has no scheme. curl uses http://, so the code does too.");
  }
  if (r.userAgent && !hasHeader(q.headers, "User-Agent")) q.headers.push_back({"User-Agent", *r.userAgent});
  if (r.referer && !hasHeader(q.headers, "Referer")) q.headers.push_back({"Referer", *r.referer});
  if (!r.cookies.empty() && !hasHeader(q.headers, "Cookie")) q.headers.push_back({"Cookie", joined(r.cookies, "; ")});

  // Form fields win over -d pieces. The first Content-Type header naming multipart/form-data is
  // removed.
  if (!r.fields.empty()) {
    if (!r.pieces.empty()) q.notes.push_back("-d and -F cannot be used together. The form fields are used.");
    q.body.kind = BodyKind::Multipart;
    q.body.fields = std::move(r.fields);
    for (auto it = q.headers.begin(); it != q.headers.end(); ++it) {
      if (sameName(it->name, "Content-Type") &&
          asciiLower(it->value).find("multipart/form-data") != std::string::npos) {
        q.headers.erase(it);
        break;
      }
    }
  } else if (!r.pieces.empty()) {
    std::string text = bodyOf(r).value();
    if (r.get) {
      q.url += (q.url.find('?') == std::string::npos ? "?" : "&") + text;
    } else {
      if (r.jsonMode) {
        if (!hasHeader(q.headers, "Content-Type")) q.headers.push_back({"Content-Type", "application/json"});
        if (!hasHeader(q.headers, "Accept")) q.headers.push_back({"Accept", "application/json"});
      } else if (!hasHeader(q.headers, "Content-Type")) {
        q.headers.push_back({"Content-Type", "application/x-www-form-urlencoded"});
      }
      // The kind is Json when the text parses, whatever the Content-Type says. Otherwise it is
      // Urlencoded only when Content-Type names the form type, else Raw.
      if (auto value = parsedJson(text)) {
        q.body.kind = BodyKind::Json;
        q.body.value = std::move(value);
      } else {
        const Header* type = findHeader(q.headers, "Content-Type");
        const bool form =
            type && asciiLower(type->value).find("application/x-www-form-urlencoded") != std::string::npos;
        q.body.kind = form ? BodyKind::Urlencoded : BodyKind::Raw;
      }
      q.body.text = std::move(text);
    }
  }

  // Precedence is -X, then -I (HEAD), then -G (GET), then POST when there is a body and GET
  // otherwise.
  if (r.method) {
    q.method = *r.method;
  } else if (r.head) {
    q.method = "HEAD";
  } else if (r.get) {
    q.method = "GET";
  } else {
    q.method = q.body.kind == BodyKind::None ? "GET" : "POST";
  }
  if (!r.notConverted.empty()) q.notes.push_back("Not converted: " + joined(r.notConverted, ", "));
}

// Case-insensitive, so "CURL.EXE" is accepted.
bool isCurl(std::string_view word) {
  const std::string name = asciiLower(word);
  return name == "curl" || name == "curl.exe";
}

}  // namespace

std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// For example, "a.json" gives "<contents of a.json>".
std::string filePlaceholder(std::string_view path) { return "<contents of " + std::string(path) + ">"; }

// Equal lengths and case-insensitive bytes, ASCII letters only.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

Result<Request> parseCurlCommand(std::string_view input) {
  const std::string_view text = prepareCommand(input);
  // Every error gets the location of the offset it names within the prepared text.
  auto fail = [&](const std::string& message, std::size_t offset) -> Error {
    return makeError(message + locationSuffix(text, offset));
  };
  // Words are split by cmd rules when looksLikeCmd says so, and by POSIX shell rules otherwise.
  auto tokens = looksLikeCmd(text) ? tokenizeCmd(text) : tokenizePosix(text);
  if (!tokens) {
    const auto& error = tokens.error();
    // A tokenizer error without a position is reported at offset 0.
    return fail(error.message, static_cast<std::size_t>(error.position ? error.position->offset : 0));
  }
  const auto& words = tokens.value().words;
  if (words.empty()) return fail("Paste a curl command", 0);
  if (!isCurl(words[0].text)) return fail("The command must start with curl", words[0].offset);

  Reading r;
  // After "--", every word is a URL.
  bool onlyUrls = false;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const Word& word = words[i];
    const std::string& w = word.text;
    // Words not starting with '-', empty words and a lone "-" are all treated as URLs.
    if (onlyUrls || w.empty() || w[0] != '-' || w == "-") {
      r.urls.push_back(w);
      continue;
    }
    if (w == "--") {
      onlyUrls = true;
      continue;
    }
    // Consumes the next word as the value. When none is left, the error points at the flag's word.
    auto takeNext = [&](const std::string& flag) -> Result<std::string> {
      if (i + 1 >= words.size()) return fail(flag + " needs a value", word.offset);
      return words[++i].text;
    };
    if (w[1] == '-') {
      const std::string_view name = std::string_view(w).substr(2);
      const CurlOption* option = findLongOption(name);
      // A "--no-" form of a known switch, such as "--no-location", is only listed as ignored. A
      // "--no-" form of a value option, such as "--no-data", stays unknown.
      if (!option && name.substr(0, 3) == "no-") {
        const CurlOption* negated = findLongOption(name.substr(3));
        if (negated && !negated->takesValue) {
          r.request.ignoredFlags.push_back(w);
          continue;
        }
      }
      if (!option) {
        r.request.unknownFlags.push_back(w);
        continue;
      }
      if (option->takesValue) {
        auto value = takeNext(w);
        if (!value) return value.error();
        applyOption(r, *option, w, &value.value());
      } else {
        applyOption(r, *option, w, nullptr);
      }
      continue;
    }
    // Short clusters apply each letter in turn, so "-sSL" gives -s, -S and -L. A value option
    // takes the rest of the word or the next word: "-XPOST" gives "POST", then the cluster ends.
    for (std::size_t k = 1; k < w.size(); ++k) {
      const std::string flag = std::string("-") + w[k];
      const CurlOption* option = findShortOption(w[k]);
      if (!option) {
        r.request.unknownFlags.push_back(flag);
        continue;
      }
      if (!option->takesValue) {
        applyOption(r, *option, flag, nullptr);
        continue;
      }
      std::string value;
      if (k + 1 < w.size()) {
        value = w.substr(k + 1);
      } else {
        auto next = takeNext(flag);
        if (!next) return next.error();
        value = std::move(next.value());
      }
      applyOption(r, *option, flag, &value);
      break;
    }
  }
  // The error points at the curl word, since no word is at fault.
  if (r.urls.empty()) return fail("The command has no URL", words[0].offset);
  complete(r);
  // Shell text the tokenizer left after the command is noted after complete(), so this note comes
  // after the others.
  if (!tokens.value().shellRest.empty()) {
    r.request.notes.push_back("Ignored the shell text after the command: " + tokens.value().shellRest);
  }
  return std::move(r.request);
}

}  // namespace brambix::curl_to_code
