// The HTTPie command line.
#include <algorithm>

#include "core/tools/curl-to-code/literals.h"
#include "core/tools/curl-to-code/writer_common.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {
namespace {

// The characters HTTPie's request items split on (":", ";", "=", "@" and the
// longer separators made of them). A backslash before one keeps it literal; a
// backslash before anything else stays as it is.
constexpr std::string_view kItemSpecials = ":;=@";

bool isSpecial(char c, std::string_view specials) { return specials.find(c) != std::string_view::npos; }

// A key with each separator character escaped, so the item splits after it.
std::string escapedKey(std::string_view key, std::string_view specials) {
  std::string out;
  for (char c : key) {
    if (isSpecial(c, specials)) out += '\\';
    out += c;
  }
  return out;
}

// The text after the separator. A leading "=" or "@" would make the separator
// a longer one (":=" JSON, ":@" and "=@" a local file, "==" a query parameter),
// so it is escaped; the rest is taken as it stands.
std::string escapedValue(std::string_view value) {
  if (!value.empty() && (value[0] == '=' || value[0] == '@')) return "\\" + std::string(value);
  return std::string(value);
}

// HTTPie has no way to write a backslash that comes right before a separator
// character (it always reads that pair as an escape), nor one that ends a key.
bool expressible(std::string_view key, std::string_view value, std::string_view specials) {
  for (std::size_t i = 0; i + 1 < key.size(); ++i) {
    if (key[i] == '\\' && isSpecial(key[i + 1], specials)) return false;
  }
  if (!key.empty() && key.back() == '\\') return false;
  for (std::size_t i = 0; i + 1 < value.size(); ++i) {
    if (value[i] == '\\' && isSpecial(value[i + 1], specials)) return false;
  }
  return true;
}

// An option and its value; a value starting with "-" is joined with "=" so the
// command line parser cannot take it for an option of its own.
std::string optionWithValue(std::string_view shortName, std::string_view longName, std::string_view value) {
  if (!value.empty() && value[0] == '-') return shellWord(std::string(longName) + "=" + std::string(value));
  return std::string(shortName) + " " + shellWord(value);
}

bool lettersOnly(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

}  // namespace

std::string writeHttpie(const Request& request) {
  const Body& body = request.body;
  std::vector<std::string> notes;
  if (request.http2) notes.push_back("# curl --http2: HTTPie uses HTTP/1.1.");

  std::string first = "http";
  if (request.followRedirects) first += " --follow";
  if (request.insecure) first += " --verify=no";
  if (request.timeout) first += " --timeout=" + secondsText(*request.timeout);
  if (request.auth) {
    // Credentials split at their first unescaped ":".
    const std::string user = escapedKey(request.auth->user, ":");
    if (!expressible(request.auth->user, request.auth->password, ":")) {
      notes.push_back("# HTTPie reads a backslash before \":\" in -a as an escape: check the credentials.");
    }
    first += " " + optionWithValue("-a", "--auth", user + ":" + request.auth->password);
  }
  if (body.kind == BodyKind::Multipart) first += " --multipart";

  std::vector<std::string> items;
  bool lost = false;
  for (const auto& header : request.headers) {
    lost = lost || !expressible(header.name, header.value, kItemSpecials);
    const std::string name = escapedKey(header.name, kItemSpecials);
    items.push_back(shellWord(header.value.empty() ? name + ";" : name + ":" + escapedValue(header.value)));
  }
  if (body.kind == BodyKind::Multipart) {
    for (const auto& field : body.fields) {
      const std::string name = escapedKey(field.name, kItemSpecials);
      if (field.isFile) {
        lost = lost || !expressible(field.name, field.file, kItemSpecials);
        if (field.file.find(";type=") != std::string::npos) {
          notes.push_back("# HTTPie reads \";type=\" in a file path as the part's type: check the file items.");
        }
        items.push_back(shellWord(name + "@" + field.file + (field.contentType ? ";type=" + *field.contentType : "")));
      } else {
        lost = lost || !expressible(field.name, field.value, kItemSpecials);
        items.push_back(shellWord(name + "=" + escapedValue(field.value)));
      }
    }
  }
  if (lost) {
    notes.push_back(
        "# HTTPie reads a backslash before \":\", \";\", \"=\" or \"@\" in a request item as an escape: "
        "check the items below.");
  }

  // HTTPie takes a method of anything but letters for the URL, and the URL for
  // a request item; such a method is left for HTTPie to choose.
  std::string positional;
  if (lettersOnly(request.method)) {
    positional = shellWord(request.method) + " ";
  } else {
    notes.push_back(
        "# The method has characters other than letters, which HTTPie cannot send: it chooses GET or POST.");
  }
  positional += shellWord(request.url);

  std::optional<std::string> raw;
  if (body.kind != BodyKind::None && body.kind != BodyKind::Multipart) {
    raw = optionWithValue("--raw", "--raw", body.kind == BodyKind::Json ? prettyJson(body, 2) : body.text);
  }
  // Words after "--" are never options, so an item or URL starting with "-"
  // stays one; the options, --raw among them, then go before it.
  const auto optionLike = [](const std::string& word) { return word.starts_with("-") || word.starts_with("'-"); };
  const bool dashed = optionLike(positional) || std::any_of(items.begin(), items.end(), optionLike);

  std::vector<std::string> lines;
  if (dashed) {
    lines.push_back(first);
    if (raw) lines.push_back(*raw);
    lines.push_back("-- " + positional);
    lines.insert(lines.end(), items.begin(), items.end());
  } else {
    lines.push_back(first + " " + positional);
    lines.insert(lines.end(), items.begin(), items.end());
    if (raw) lines.push_back(*raw);
  }
  std::string out;
  for (const auto& note : notes) out += note + "\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += " \\\n  ";
    out += lines[i];
  }
  return out;
}

}  // namespace brambix::curl_to_code
