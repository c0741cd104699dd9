/*
 * Treats version numbers as decimal digit strings of any length, comparing and incrementing them
 * as text so no integer type can overflow, and offers ASCII letter and digit tests and
 * lowercasing. The trimming helpers decode UTF-8 only far enough to ask the shared JavaScript
 * whitespace set about each character.
 */
#include "core/tools/semver/digits.h"

#include "core/lib/js/whitespace.h"

namespace brambix::semver {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool isAllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string asciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = asciiLower(c);
  return out;
}

// Stops one short of the end so at least one character survives: "007" gives "7", "000" gives "0",
// and an empty text stays empty.
std::string stripZeros(std::string_view digits) {
  std::size_t start = 0;
  while (start + 1 < digits.size() && digits[start] == '0') ++start;
  return std::string(digits.substr(start));
}

// Once leading zeros are gone, the longer string is the larger number and equal lengths compare
// character by character, so "010" against "9" returns 1.
int compareDigits(std::string_view a, std::string_view b) {
  while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
  while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Carries from the right, so "199" gives "200"; when every digit is 9 all turn to 0 and a 1 is
// prefixed, so "99" gives "100". An empty text counts as "0" and gives "1".
std::string increment(std::string_view digits) {
  std::string out = stripZeros(digits.empty() ? std::string_view("0") : digits);
  for (std::size_t i = out.size(); i-- > 0;) {
    if (out[i] != '9') {
      ++out[i];
      return out;
    }
    out[i] = '0';
  }
  return "1" + out;
}

// `at` must lie inside the text. A stray continuation byte, a four-byte sequence, a cut-short
// sequence or a bad continuation byte all give 0.
std::size_t whitespaceAt(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  if (lead < 0x80) return js::isJsWhitespace(lead) ? 1 : 0;
  // Decodes just enough to ask the JavaScript set about the code point.
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || length == 4 || at + length > utf8.size()) return 0;
  char32_t point = lead & (length == 2 ? 0x1F : 0x0F);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    point = (point << 6) | (next & 0x3F);
  }
  return js::isJsWhitespace(static_cast<char16_t>(point)) ? length : 0;
}

std::string trimText(std::string_view utf8) {
  std::size_t start = 0;
  while (start < utf8.size()) {
    const std::size_t length = whitespaceAt(utf8, start);
    if (length == 0) break;
    start += length;
  }
  std::size_t end = utf8.size();
  while (end > start) {
    // Step back to the start of the last character, then ask about it.
    std::size_t begin = end - 1;
    while (begin > start && (static_cast<unsigned char>(utf8[begin]) & 0xC0) == 0x80) --begin;
    const std::size_t length = whitespaceAt(utf8, begin);
    // Stops when the last character is not whitespace or its sequence does not end exactly at
    // `end`.
    if (length == 0 || begin + length != end) break;
    end = begin;
  }
  return std::string(utf8.substr(start, end - start));
}

}  // namespace brambix::semver
