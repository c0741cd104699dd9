// Small character helpers the minifiers share, for UTF-8 and UTF-16 text alike.
#pragma once

#include <cstddef>
#include <string_view>

namespace brambix::code_formatter {

// Tab, LF, FF, CR and space: the whitespace of CSS, markup and SQL. A no-break
// space is content there (in HTML text it is what the author asked for).
constexpr bool isAsciiSpace(char32_t c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }
constexpr bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr char32_t asciiLower(char32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// One code unit as an unsigned value (a UTF-8 byte above 0x7F stays above it).
template <class Char>
constexpr char32_t unit(Char c) {
  if constexpr (sizeof(Char) == 1) {
    return static_cast<unsigned char>(c);
  } else {
    return static_cast<char32_t>(c);
  }
}

template <class Char>
bool startsWith(std::basic_string_view<Char> text, std::size_t at, std::string_view ascii) {
  if (text.size() - at < ascii.size()) return false;
  for (std::size_t k = 0; k < ascii.size(); ++k) {
    if (unit(text[at + k]) != static_cast<unsigned char>(ascii[k])) return false;
  }
  return true;
}

// The first place at or after `from` where `ascii` starts, or npos.
template <class Char>
std::size_t findAscii(std::basic_string_view<Char> text, std::size_t from, std::string_view ascii) {
  const Char first = static_cast<Char>(ascii[0]);
  for (std::size_t at = text.find(first, from); at != std::basic_string_view<Char>::npos;
       at = text.find(first, at + 1)) {
    if (startsWith(text, at, ascii)) return at;
  }
  return std::basic_string_view<Char>::npos;
}

template <class String>
void trimAsciiSpace(String& text) {
  std::size_t end = text.size();
  while (end > 0 && isAsciiSpace(unit(text[end - 1]))) --end;
  std::size_t start = 0;
  while (start < end && isAsciiSpace(unit(text[start]))) ++start;
  text.erase(end);
  text.erase(0, start);
}

template <class String>
void appendAscii(String& out, std::string_view ascii) {
  for (char c : ascii) out.push_back(static_cast<typename String::value_type>(c));
}

}  // namespace brambix::code_formatter
