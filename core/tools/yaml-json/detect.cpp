/*
 * Guesses which format a pasted configuration text is in, using quick checks on the shape of each
 * line plus full parses for JSON and .env. detectFormat first demands at least two visible
 * characters and tries strict JSON on the whole trimmed text. It then splits the text into trimmed
 * lines, dropping empty ones and those starting with "#", and tries the line rules in a fixed
 * order where the first match wins. The order decides close cases: "PORT=8080" would also pass the
 * all-lines TOML rule, but the .env check runs first. "port = 8080" fails the .env name rule and
 * ends up as TOML. The helpers are ASCII character scanners over string_views into the caller's
 * text.
 */
#include "core/tools/yaml-json/detect.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/lib/js/whitespace.h"
#include "core/lib/json/strict_reader.h"
#include "core/lib/text/utf16.h"
#include "core/tools/yaml-json/env_reader.h"

namespace brambix::yaml_json {
namespace {

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::size_t skipSpaces(std::string_view line, std::size_t at) {
  while (at < line.size() && isSpace(line[at])) ++at;
  return at;
}

// Only text that opens with "[" or "{" is parsed, so a lone scalar such as 42 or "x" is never
// reported as JSON even though it is valid JSON.
bool isJsonContainer(std::string_view trimmed) {
  if (trimmed.empty() || (trimmed.front() != '[' && trimmed.front() != '{')) return false;
  json::Document document;
  document.adoptInput(std::string(trimmed));
  std::uint32_t exact = 0;
  return json::readStrictJson(document, exact);
}

// [name] or [[name]] with letters, digits, "_", ".", "-", quotes and spaces.
bool isTomlTable(std::string_view line) {
  // Brackets count as doubled only when both ends are doubled: "[[a]" gets an edge of 1 and then
  // fails, because "[" is not an allowed inner character.
  const bool doubled = line.starts_with("[[") && line.ends_with("]]");
  const std::size_t edge = doubled ? 2 : 1;
  // At least one character must sit inside the brackets, so "[]" (size 2 < 3) and "[[]]" (size 4 <
  // 5) are rejected.
  if (line.size() < 2 * edge + 1 || line.front() != '[' || line.back() != ']') return false;
  return std::all_of(line.begin() + edge, line.end() - edge, [](char c) {
    return isAlnum(c) || c == '_' || c == '.' || c == '-' || c == '"' || c == '\'' || c == ' ';
  });
}

// key = ..., answering where the value starts (npos when the line is no such line).
std::size_t tomlAssignment(std::string_view line) {
  // The returned index can equal line.size() when nothing follows "=". For "a =" the key ends at
  // 1, "=" is found at 2 and the result is 3, which the callers must test.
  std::size_t at = 0;
  while (at < line.size() && (isAlnum(line[at]) || line[at] == '_' || line[at] == '.' || line[at] == '-')) ++at;
  if (at == 0) return std::string_view::npos;
  at = skipSpaces(line, at);
  if (at >= line.size() || line[at] != '=') return std::string_view::npos;
  return skipSpaces(line, at + 1);
}

// Bare words are not value starts, so a line like "name = value" fails the all-lines TOML rule.
bool isTomlValueStart(std::string_view value) {
  if (value.empty()) return false;
  const char c = value.front();
  return c == '"' || c == '\'' || c == '[' || c == '{' || isDigit(c) || value.starts_with("true") ||
         value.starts_with("false");
}

// NAME=, optionally after "export", NAME of upper-case letters, digits and "_".
bool isEnvName(std::string_view name) {
  // An empty name fails, and so do lower-case letters, which keeps "port=1" out of the .env guess.
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_'; });
}

bool isEnvLine(std::string_view line) {
  // After "export" there must be a space or tab. If the exported form does not match, the plain
  // check below still runs on the whole line, and it fails for "export FOO=1" because the name
  // would contain a space.
  if (line.starts_with("export") && line.size() > 6 && isSpace(line[6])) {
    const std::string_view rest = line.substr(skipSpaces(line, 6));
    const std::size_t equals = rest.find('=');
    if (equals != std::string_view::npos && isEnvName(rest.substr(0, equals))) return true;
  }
  const std::size_t equals = line.find('=');
  return equals != std::string_view::npos && isEnvName(line.substr(0, equals));
}

// Runs the real .env reader over the whole text and parses its JSON output again. readEnv accepts
// lower-case, dotted and dashed keys, so this narrows the guess to upper-case names only; any
// reader error answers false.
bool envWithUpperKeysOnly(std::string_view text) {
  const auto read = readEnv(text::utf8ToUtf16(text));
  if (!read) return false;
  json::Document document;
  document.adoptInput(read.value());
  std::uint32_t exact = 0;
  if (!json::readStrictJson(document, exact)) return false;
  for (const json::Member& member : document.members(document.root()))
    if (!isEnvName(document.text(member.key))) return false;
  return true;
}

// Segments of letters, digits, "_", "-" with optional [n], at least one ".", then "=" or ":".
bool isDottedPropertiesLine(std::string_view line) {
  // "a.b[0]=x" counts "a" as the first segment and "b[0]" as the second, then finds "=". "a=x" has
  // only one segment, so single-level properties are never guessed.
  std::size_t at = 0;
  std::size_t segments = 0;
  for (;;) {
    const std::size_t start = at;
    while (at < line.size() && (isAlnum(line[at]) || line[at] == '_' || line[at] == '-')) ++at;
    if (at == start) return false;
    while (at < line.size() && line[at] == '[') {
      const std::size_t digits = ++at;
      while (at < line.size() && isDigit(line[at])) ++at;
      // An index needs at least one digit and a closing "]": "a[]" and "a[1" both fail.
      if (at == digits || at >= line.size() || line[at] != ']') return false;
      ++at;
    }
    ++segments;
    if (at < line.size() && line[at] == '.') {
      ++at;
      continue;
    }
    break;
  }
  at = skipSpaces(line, at);
  // The separator may come after spaces or tabs, as in "a.b : x".
  return segments >= 2 && at < line.size() && (line[at] == '=' || line[at] == ':');
}

bool isYamlLine(std::string_view line) {
  // A "- " list item or a "---" document marker is enough on its own.
  if (line.starts_with("- ") || line == "---") return true;
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  const std::string_view key = line.substr(0, colon);
  if (std::any_of(key.begin(), key.end(), isSpace)) return false;
  return colon + 1 == line.size() || isSpace(line[colon + 1]);
}

}  // namespace

// The key is either quoted, running to the next quote, or made of letters, digits, "_" and "."; it
// may be empty, as in "[2]: a,b".
bool isToonHeader(std::string_view line) {
  std::size_t at = 0;
  if (line.starts_with("- ")) at = 2;
  if (at < line.size() && line[at] == '"') {
    const std::size_t close = line.find('"', at + 1);
    if (close == std::string_view::npos) return false;
    at = close + 1;
  } else {
    while (at < line.size() && (isAlnum(line[at]) || line[at] == '_' || line[at] == '.')) ++at;
  }
  if (at >= line.size() || line[at] != '[') return false;
  const std::size_t digits = ++at;
  std::size_t count = 0;
  while (at < line.size() && isDigit(line[at])) {
    // Once count reaches 10^9 further digits are skipped without being added, which keeps the
    // product from overflowing.
    if (count < 1'000'000'000) count = count * 10 + static_cast<std::size_t>(line[at] - '0');
    ++at;
  }
  if (at == digits) return false;
  // The delimiter is "," unless a tab or "|" follows the digits, and an optional ":" may come
  // after that delimiter.
  char delimiter = ',';
  if (at < line.size() && (line[at] == '\t' || line[at] == '|')) {
    delimiter = line[at++];
    if (at < line.size() && line[at] == ':') ++at;
  }
  if (at >= line.size() || line[at] != ']') return false;
  ++at;
  bool fields = false;
  if (at < line.size() && line[at] == '{') {
    // Only the position of the first "}" matters; the field list itself is not examined.
    const std::size_t close = line.find('}', at);
    if (close == std::string_view::npos) return false;
    at = close + 1;
    fields = true;
  }
  if (at >= line.size() || line[at] != ':') return false;
  const std::string_view rest = js::trimJsUtf8(line.substr(at + 1));
  // "tags[3]: a,b,c" has two commas, and 2 + 1 = 3 matches the count. With a field list, or
  // nothing after the colon, the header is accepted without counting.
  if (fields || rest.empty()) return true;
  return static_cast<std::size_t>(std::count(rest.begin(), rest.end(), delimiter)) + 1 == count;
}

std::string_view detectFormat(std::string_view text) {
  // Counts characters other than spaces, tabs and line breaks; "a" or " \n " gives "".
  std::size_t visible = 0;
  for (const char c : text)
    if (!isSpace(c) && c != '\n' && c != '\r') ++visible;
  if (visible < 2) return "";
  const std::string_view trimmed = js::trimJsUtf8(text);
  if (isJsonContainer(trimmed)) return "json";

  std::vector<std::string_view> lines;
  // Using "<=" keeps the last segment after the final line break. A "\r\n" pair leaves an empty
  // segment between its two characters, which the empty check below drops.
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = js::trimJsUtf8(text.substr(start, end - start));
    // "#" lines are ignored by every rule below; "!" comments are set aside only for the
    // properties rule.
    if (!line.empty() && line.front() != '#') lines.push_back(line);
    start = end + 1;
  }
  if (lines.empty()) return "";
  const auto any = [&](auto rule) { return std::any_of(lines.begin(), lines.end(), rule); };
  const auto all = [&](auto rule) { return std::all_of(lines.begin(), lines.end(), rule); };

  const auto isTomlKeyValue = [](std::string_view line) {
    const std::size_t value = tomlAssignment(line);
    return value != std::string_view::npos && value < line.size();
  };
  // A table alone is not enough; at least one "key = value" line with a non-empty value must also
  // appear.
  if (any(isTomlTable) && any(isTomlKeyValue)) return "toml";
  // The reader is given the original text, not the filtered lines, so quoted values that span
  // lines still read correctly.
  if (isEnvLine(lines.front()) && envWithUpperKeysOnly(text)) return "env";
  if (all([](std::string_view line) {
        const std::size_t value = tomlAssignment(line);
        return value != std::string_view::npos && isTomlValueStart(line.substr(value));
      }))
    return "toml";
  // If every line starts with "!", the list stays empty and the properties rule is skipped.
  std::vector<std::string_view> propertyLines;
  for (const std::string_view line : lines)
    if (line.front() != '!') propertyLines.push_back(line);
  if (!propertyLines.empty() && std::all_of(propertyLines.begin(), propertyLines.end(), isDottedPropertiesLine))
    return "properties";
  // TOON is tried before YAML because a header such as "items[2]: a,b" also passes isYamlLine (key
  // "items[2]", colon followed by a space).
  if (any(isToonHeader)) return "toon";
  if (any(isYamlLine)) return "yaml";
  return "";
}

}  // namespace brambix::yaml_json
