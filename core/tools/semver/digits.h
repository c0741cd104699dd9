// Version numbers as digit strings: versions may carry numbers of any length,
// so they are compared and increased as text and never overflow.
#pragma once

#include <string>
#include <string_view>

namespace brambix::semver {

bool isDigit(char c);
bool isAsciiLetter(char c);
bool isAllDigits(std::string_view text);  // false for an empty text
char asciiLower(char c);
std::string asciiLower(std::string_view text);

// The number without its leading zeros ("0" stays "0").
std::string stripZeros(std::string_view digits);

// Compares two digit strings by value: -1, 0 or 1. Leading zeros do not count.
int compareDigits(std::string_view a, std::string_view b);

// The number plus one.
std::string increment(std::string_view digits);

// The length in bytes of the JavaScript whitespace character at `at`, or 0.
std::size_t whitespaceAt(std::string_view utf8, std::size_t at);

// The text with the JavaScript whitespace set trimmed from both ends.
std::string trimText(std::string_view utf8);

// A three-way sign for ordered values.
template <class T>
int threeWay(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace brambix::semver
