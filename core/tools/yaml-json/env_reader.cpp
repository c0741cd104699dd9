/*
 * Reads .env text into a JSON object of string values, walking the lines in order. For each line
 * it skips blanks and "#" comments, accepts an optional "export", then needs a key followed by
 * "=". An unquoted value is cut at a comment and trimmed. A quoted value is scanned for its
 * closing quote on this line or on later ones, and the line index then jumps past the lines it
 * used. All scanning works on UTF-16 code units, and errors report 1-based lines and columns in
 * those units.
 */
#include "core/tools/yaml-json/env_reader.h"

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"
#include "core/tools/yaml-json/line_text.h"

namespace brambix::yaml_json {
namespace {

constexpr char kExpectedKey[] = "Expected KEY=value. Keys use letters, digits, and underscores.";

bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isKeyStart(char16_t c) { return isLetter(c) || c == u'_'; }
bool isKeyPart(char16_t c) { return isKeyStart(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-'; }

// From `at`: a key, optional blanks, "=" and optional blanks; where the value
// starts, or npos.
std::size_t matchAssignment(std::u16string_view line, std::size_t at, std::u16string_view& key) {
  // A key starts with a letter or "_" and may go on with digits, ".", "-" and more letters; "1A=x"
  // does not match and becomes an error.
  if (at >= line.size() || !isKeyStart(line[at])) return std::u16string_view::npos;
  std::size_t end = at + 1;
  while (end < line.size() && isKeyPart(line[end])) ++end;
  key = line.substr(at, end - at);
  std::size_t i = end;
  while (i < line.size() && isBlank(line[i])) ++i;
  if (i >= line.size() || line[i] != u'=') return std::u16string_view::npos;
  ++i;
  while (i < line.size() && isBlank(line[i])) ++i;
  return i;
}

// Converts the 0-based line and column used while scanning into the 1-based values shown to the
// user.
Error errorAt(std::string message, std::size_t line, std::size_t column) {
  return makeError(std::move(message), Position{static_cast<int>(line + 1), static_cast<int>(column + 1), -1});
}

// An unquoted value: the rest of the line without a comment that follows whitespace, trimmed.
std::u16string unquotedValue(std::u16string_view rest) {
  // The scan starts at index 1, so a "#" must follow whitespace to begin a comment. "A=foo #bar"
  // gives "foo", "A=foo#bar" keeps "foo#bar" and "A=#x" keeps "#x".
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == u'#' && js::isJsWhitespace(rest[i - 1])) {
      rest = rest.substr(0, i);
      break;
    }
  }
  return std::u16string(js::trimJs(rest));
}

std::u16string unescapeDoubleQuoted(std::u16string_view raw) {
  std::u16string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == u'\\' && i + 1 < raw.size()) {
      const char16_t next = raw[i + 1];
      const char16_t plain = next == u'n'    ? u'\n'
                             : next == u'r'  ? u'\r'
                             : next == u't'  ? u'\t'
                             : next == u'"'  ? u'"'
                             : next == u'\\' ? u'\\'
                                             : 0;
      if (plain != 0) {
        out.push_back(plain);
        ++i;
        continue;
      }
    }
    out.push_back(raw[i]);
  }
  return out;
}

}  // namespace

Result<std::string> readEnv(std::u16string_view input) {
  // Line ends are normalised before splitting, so the quoted-value scan below sees a single kind
  // of break and rejoins the parts with "\n".
  const std::u16string text = normaliseLineEnds(input);
  const std::vector<std::u16string_view> lines = splitLines(text);
  OrderedStrings variables;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::u16string_view line = lines[n];
    const std::u16string_view trimmed = js::trimJs(line);
    // Blank and comment lines are detected after trimming JS whitespace, whereas the key scan
    // below skips only spaces and tabs.
    if (trimmed.empty() || trimmed.front() == u'#') continue;
    std::size_t at = 0;
    while (at < line.size() && isBlank(line[at])) ++at;
    std::u16string_view key;
    std::size_t valueAt = std::u16string_view::npos;
    // "export" counts only when a blank follows it, so "export=1" falls through and is read as the
    // key "export".
    if (line.substr(at, 6) == u"export" && at + 6 < line.size() && isBlank(line[at + 6])) {
      std::size_t after = at + 6;
      while (after < line.size() && isBlank(line[after])) ++after;
      valueAt = matchAssignment(line, after, key);
    }
    if (valueAt == std::u16string_view::npos) valueAt = matchAssignment(line, at, key);
    if (valueAt == std::u16string_view::npos) {
      std::size_t first = 0;
      while (first < line.size() && js::isJsWhitespace(line[first])) ++first;
      return errorAt(kExpectedKey, n, first);
    }
    const std::string keyText = text::utf16ToUtf8(key);
    // valueAt can equal the line length, as in "A=", which gives a quote of 0 and an empty
    // unquoted value.
    const char16_t quote = valueAt < line.size() ? line[valueAt] : 0;
    if (quote != u'"' && quote != u'\'' && quote != u'`') {
      variables.put(std::u16string(key), unquotedValue(line.substr(valueAt)));
      continue;
    }
    // The value runs to the same quote, on this line or a later one.
    std::u16string raw;
    std::size_t closeLine = n;
    std::size_t closeAt = std::u16string_view::npos;
    std::size_t from = valueAt + 1;
    for (; closeLine < lines.size(); ++closeLine, from = 0) {
      const std::u16string_view part = lines[closeLine];
      std::size_t i = from;
      for (; i < part.size(); ++i) {
        // Backslash escapes are skipped only inside double quotes, so \" does not close the value;
        // single quotes and backticks close at the first matching character.
        if (quote == u'"' && part[i] == u'\\' && i + 1 < part.size()) {
          ++i;
          continue;
        }
        if (part[i] == quote) break;
      }
      if (i < part.size()) {
        raw.append(part.substr(from, i - from));
        closeAt = i;
        break;
      }
      // A part without the closing quote is kept whole and followed by "\n". A="x on one line and
      // y" on the next give the value "x\ny".
      raw.append(part.substr(from));
      raw.push_back(u'\n');
    }
    if (closeAt == std::u16string_view::npos)
      return errorAt("The value of " + keyText + " has no closing quote.", n, valueAt);
    const std::u16string_view after = lines[closeLine].substr(closeAt + 1);
    const std::u16string_view rest = js::trimJsStart(after);
    // After the closing quote only whitespace or a "#" comment may follow.
    if (!rest.empty() && rest.front() != u'#')
      return errorAt("Unexpected text after the closing quote of " + keyText + ".", closeLine, closeAt + 1);
    // Only double-quoted values go through unescaping; single-quoted and backtick values keep
    // their characters as written.
    variables.put(std::u16string(key), quote == u'"' ? unescapeDoubleQuoted(raw) : raw);
    // Setting n to the closing line makes the loop's ++n resume after the lines the value used.
    n = closeLine;
  }
  return variables.json();
}

}  // namespace brambix::yaml_json
