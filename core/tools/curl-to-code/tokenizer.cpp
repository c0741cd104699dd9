/*
 * Splits a pasted curl command into words the way a POSIX shell or Windows cmd would, and records
 * where each word starts as a byte offset. prepareCommand trims the text and drops a "$ " prompt,
 * looksLikeCmd picks the dialect, and tokenizePosix or tokenizeCmd then reads that prepared text.
 * The POSIX reader handles backslashes, single quotes, $'…' strings through readAnsiC and double
 * quotes through readDoubleQuoted. It stops at the first unquoted pipe, semicolon, redirect or &&
 * and keeps the rest of the text. Errors carry a byte offset, which locationSuffix turns into a
 * line and a UTF-16 column.
 */
#include "core/tools/curl-to-code/tokenizer.h"

#include <optional>

#include "core/lib/text/utf16.h"

namespace brambix::curl_to_code {
namespace {

// Only these four count as space; other whitespace, such as a form feed, stays part of a word.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Only the byte offset is filled in; the other two position fields stay zero, and locationSuffix
// derives line and column from the offset.
Error failAt(std::string message, std::size_t offset) {
  return makeError(std::move(message), Position{0, 0, static_cast<long long>(offset)});
}

// -1 marks a non-hex character, which is the test that ends readHex's loop.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads up to `most` hex digits at `i`; none read gives nothing.
std::optional<char32_t> readHex(std::string_view text, std::size_t& i, int most) {
  char32_t value = 0;
  int count = 0;
  // With most = 2, "41z" reads 0x41 and leaves i on 'z'. At most eight digits are read, so the
  // value fits in a char32_t.
  while (count < most && i < text.size() && hexValue(text[i]) >= 0) {
    value = value * 16 + static_cast<char32_t>(hexValue(text[i]));
    ++i;
    ++count;
  }
  if (count == 0) return std::nullopt;
  return value;
}

void appendCodePoint(std::string& out, char32_t cp) {
  // Beyond Unicode or a surrogate: the replacement character, as a shell would not make one either.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  text::appendUtf8(out, cp);
}

// $'…' from just after the opening quote; answers false when it does not end.
bool readAnsiC(std::string_view text, std::size_t& i, std::string& out) {
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\'') {
      ++i;
      return true;
    }
    // A backslash as the very last character is kept as typed. The loop then ends without a
    // closing quote, so the string counts as unterminated.
    if (c != '\\' || i + 1 >= text.size()) {
      out += c;
      ++i;
      continue;
    }
    const char e = text[i + 1];
    // Both the backslash and the escape letter are consumed here, so every case below reads from
    // just after the letter.
    i += 2;
    switch (e) {
      case 'a': out += '\a'; break;
      case 'b': out += '\b'; break;
      case 'e':
      case 'E': out += '\x1b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'v': out += '\v'; break;
      case '\\':
      case '\'':
      case '"':
      case '?': out += e; break;
      case 'x':
      case 'u':
      case 'U': {
        const int most = e == 'x' ? 2 : e == 'u' ? 4 : 8;
        if (auto cp = readHex(text, i, most)) {
          appendCodePoint(out, *cp);
        } else {
          out += '\\';
          out += e;
        }
        break;
      }
      // \c keeps only the low five bits of the next character, so \cA (0x41) gives 0x01. At the
      // end of the text the pair is kept as typed.
      case 'c':
        if (i < text.size()) {
          out += static_cast<char>(text[i] & 31);
          ++i;
        } else {
          out += "\\c";
        }
        break;
      default:
        // The first octal digit plus up to two more, so \101 is 65, 'A'. Every result, up to \777
        // = 511, goes through appendCodePoint as a code point.
        if (e >= '0' && e <= '7') {
          int value = e - '0';
          for (int n = 1; n < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++n, ++i) {
            value = value * 8 + (text[i] - '0');
          }
          appendCodePoint(out, static_cast<char32_t>(value));
        } else {
          out += '\\';
          out += e;
        }
    }
  }
  // Reached only when the text runs out before a closing quote.
  return false;
}

// "…" from just after the opening quote; answers false when it does not end.
bool readDoubleQuoted(std::string_view text, std::size_t& i, std::string& out) {
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      ++i;
      return true;
    }
    if (c == '\\' && i + 1 < text.size()) {
      const char e = text[i + 1];
      // Inside double quotes only these four characters lose their backslash. Before anything else
      // the backslash stays, so \n stays a backslash followed by n.
      if (e == '$' || e == '`' || e == '"' || e == '\\') {
        out += e;
        i += 2;
        continue;
      }
      // A backslash before a newline (LF or CRLF) is a line continuation and disappears entirely.
      if (e == '\n') {
        i += 2;
        continue;
      }
      if (e == '\r' && i + 2 < text.size() && text[i + 2] == '\n') {
        i += 3;
        continue;
      }
    }
    out += c;
    ++i;
  }
  return false;
}

}  // namespace

std::string_view prepareCommand(std::string_view input) {
  std::string_view text = trim(input);
  // Only a "$" followed by whitespace counts as a prompt, so a leading $'…' or $HOME is kept.
  if (text.size() >= 2 && text[0] == '$' && isSpace(text[1])) text = trim(text.substr(1));
  return text;
}

bool looksLikeCmd(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // First sign of cmd: a caret at the start of the text or after whitespace, followed by a line
    // break, which is cmd's line continuation.
    if (text[i] != '^' || (i > 0 && !isSpace(text[i - 1]))) continue;
    if (i + 1 < text.size() &&
        (text[i + 1] == '\n' || (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n'))) {
      return true;
    }
  }
  // Second sign: the command name, then whitespace, then ^", a caret-escaped quote. A name glued
  // to more letters is skipped by the whitespace check.
  for (std::string_view start : {std::string_view("curl.exe"), std::string_view("curl")}) {
    if (text.substr(0, start.size()) != start) continue;
    std::size_t i = start.size();
    if (i >= text.size() || !isSpace(text[i])) continue;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (text.substr(i, 2) == "^\"") return true;
  }
  return false;
}

Result<Tokens> tokenizePosix(std::string_view text) {
  Tokens tokens;
  std::string word;
  bool inWord = false;
  std::size_t wordStart = 0;
  // inWord decides, not word.empty(), so '' or "" still yields an empty word as a shell would.
  auto finishWord = [&] {
    if (inWord) tokens.words.push_back({word, wordStart});
    word.clear();
    inWord = false;
  };
  // The recorded offset is that of the word's first character, even when that character is a quote
  // or a backslash.
  auto startWord = [&](std::size_t at) {
    if (!inWord) {
      inWord = true;
      wordStart = at;
    }
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (isSpace(c)) {
      finishWord();
      ++i;
      continue;
    }
    // "#" starts a comment only at the start of a word; in a#b it is literal. The newline is left
    // for the space branch.
    if (c == '#' && !inWord) {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    // A single & is an ordinary character; only && ends the command. Everything from the operator
    // on, such as "| jq .", goes into shellRest and is not split into words.
    if (c == '|' || c == ';' || c == '>' || (c == '&' && i + 1 < text.size() && text[i + 1] == '&')) {
      finishWord();
      tokens.shellRest = std::string(trim(text.substr(i)));
      return tokens;
    }
    if (c == '\\') {
      // A backslash at the very end is dropped, and a backslash before a line break joins lines.
      // Before any other character, that character is taken literally.
      if (i + 1 >= text.size()) {
        ++i;
      } else if (text[i + 1] == '\n') {
        i += 2;
      } else if (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n') {
        i += 3;
      } else {
        startWord(i);
        word += text[i + 1];
        i += 2;
      }
      continue;
    }
    if (c == '\'') {
      startWord(i);
      // Single quotes have no escapes: everything up to the next quote is copied as it stands.
      const std::size_t end = text.find('\'', i + 1);
      if (end == std::string_view::npos) return failAt("Unterminated single quote", i);
      word.append(text.substr(i + 1, end - i - 1));
      i = end + 1;
      continue;
    }
    if (c == '$' && i + 1 < text.size() && text[i + 1] == '\'') {
      startWord(i);
      const std::size_t open = i;
      i += 2;
      if (!readAnsiC(text, i, word)) return failAt("Unterminated $'\u2026' string", open);
      continue;
    }
    // $"…" is read like a plain double-quoted string; only the $ is dropped.
    if (c == '"' || (c == '$' && i + 1 < text.size() && text[i + 1] == '"')) {
      startWord(i);
      const std::size_t open = i;
      i += c == '"' ? 1 : 2;
      if (!readDoubleQuoted(text, i, word)) return failAt("Unterminated double quote", open);
      continue;
    }
    startWord(i);
    word += c;
    ++i;
  }
  // Flushes the last word, since the text may end without trailing space.
  finishWord();
  return tokens;
}

Result<Tokens> tokenizeCmd(std::string_view text) {
  // Carets first, keeping where each remaining byte came from.
  std::string plain;
  std::vector<std::size_t> origin;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '^') {
      plain += text[i];
      origin.push_back(i);
      continue;
    }
    // A caret as the last character is dropped.
    if (i + 1 >= text.size()) break;
    if (text[i + 1] == '\n') {
      ++i;
    } else if (text[i + 1] == '\r' && i + 2 < text.size() && text[i + 2] == '\n') {
      i += 2;
    } else {
      // A caret escapes the next character. The caret's own index is recorded, so a word starting
      // with ^x reports the caret's offset.
      plain += text[i + 1];
      origin.push_back(i);
      ++i;
    }
  }
  Tokens tokens;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  std::size_t wordStart = 0;
  std::size_t quoteStart = 0;
  // Second pass over the caret-free text. Quotes toggle a state in which spaces stay in the word,
  // and the quotes themselves are dropped, so a"b c"d is the single word "ab cd".
  for (std::size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    if (!quoted && isSpace(c)) {
      if (inWord) tokens.words.push_back({word, wordStart});
      word.clear();
      inWord = false;
      continue;
    }
    if (!inWord) {
      inWord = true;
      wordStart = origin[i];
    }
    // A backslash escapes only a quote or another backslash. Elsewhere it is literal, so a path
    // like C:\dir stays intact.
    if (c == '\\' && i + 1 < plain.size() && (plain[i + 1] == '"' || plain[i + 1] == '\\')) {
      word += plain[++i];
    } else if (c == '"') {
      quoted = !quoted;
      quoteStart = origin[i];
    } else {
      word += c;
    }
  }
  // When a quote is still open, quoteStart holds the origin of the last opening quote, which is
  // where the error points.
  if (quoted) return failAt("Unterminated double quote", quoteStart);
  if (inWord) tokens.words.push_back({word, wordStart});
  return tokens;
}

std::string locationSuffix(std::string_view text, std::size_t offset) {
  int line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  // An offset past the end is clamped, so the location points just after the last character.
  const std::size_t end = offset < text.size() ? offset : text.size();
  // The column is 1-based and counts UTF-16 units from the line start. If "é" (2 bytes, 1 unit)
  // precedes the offset on its line, the column is 2.
  const std::size_t column = text::utf8ToUtf16(text.substr(lineStart, end - lineStart)).size() + 1;
  return " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
}

}  // namespace brambix::curl_to_code
