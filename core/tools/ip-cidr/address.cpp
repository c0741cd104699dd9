/*
 * Parses the user's UTF-16 text into IPv4 and IPv6 numbers, and explains every rejection in a
 * UTF-8 message that quotes the offending text. parseAddress trims the text and sends anything
 * with a colon to parseIpv6, which hands a dotted tail to parseIpv4. Small string helpers copy
 * JavaScript's split, startsWith and endsWith semantics so the checks behave as the interface's
 * own logic would.
 */
#include "core/tools/ip-cidr/address.h"

#include <vector>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"

namespace brambix::ip_cidr {
namespace {

using Text = std::u16string_view;

constexpr const char* kOrdinals[] = {"first", "second", "third", "fourth"};

std::string utf8(Text text) { return text::utf16ToUtf8(text); }

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(char16_t c) { return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool allDigits(Text text) {
  for (char16_t c : text)
    if (!isDigit(c)) return false;
  return true;
}

// text.split(separator), as JavaScript splits.
std::vector<Text> split(Text text, Text separator) {
  std::vector<Text> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != Text::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

bool contains(Text text, Text part) { return text.find(part) != Text::npos; }
bool startsWith(Text text, Text part) { return text.substr(0, part.size()) == part; }
bool endsWith(Text text, Text part) {
  return text.size() >= part.size() && text.substr(text.size() - part.size()) == part;
}

// The caller must pass a hex digit; any other character returns a meaningless value.
unsigned hexValue(char16_t c) {
  if (isDigit(c)) return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return c - u'A' + 10;
}

// The first character of `group` that is not a hex digit; a character outside the
// BMP is quoted whole, never half of its surrogate pair.
Text firstNonHex(Text group) {
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (isHexDigit(group[i])) continue;
    const bool pair = text::isHighSurrogate(group[i]) && i + 1 < group.size() && text::isLowSurrogate(group[i + 1]);
    return group.substr(i, pair ? 2 : 1);
  }
  return {};
}

// "8" or "6 and an IPv4 part".
std::string groupCount(std::size_t count, bool ipv4Tail) {
  return std::to_string(count) + (ipv4Tail ? " and an IPv4 part" : "");
}

}  // namespace

std::string quoted(Text text) { return "\"" + utf8(text) + "\""; }

Result<std::uint32_t> parseIpv4(Text text) {
  // The split must give exactly 4 parts, so "1.2.3" is rejected with a count of 3.
  const auto parts = split(text, u".");
  if (parts.size() != 4)
    return makeError("An IPv4 address has 4 parts. " + quoted(text) + " has " + std::to_string(parts.size()) + ".");
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const Text part = parts[i];
    const std::string ordinal = kOrdinals[i];
    if (part.empty()) return makeError("The " + ordinal + " part of " + quoted(text) + " is empty.");
    if (!allDigits(part))
      return makeError("The " + ordinal + " part (" + quoted(part) + ") is not a number from 0 to 255.");
    // A lone "0" is allowed, but "01" is rejected.
    if (part.size() > 1 && part[0] == u'0')
      return makeError("The " + ordinal + " part (" + quoted(part) +
                       ") has a leading zero. Some tools read it as octal, so remove the zero.");
    // The value is only accumulated for up to three digits, so a long part like "99999" cannot
    // overflow and still fails the range check.
    unsigned number = 256;  // any part longer than three digits is out of range
    if (part.size() <= 3) {
      number = 0;
      for (char16_t c : part) number = number * 10 + (c - u'0');
    }
    if (number > 255)
      return makeError("The " + ordinal + " part is " + utf8(part) + ". Each part must be from 0 to 255.");
    value = (value << 8) | number;
  }
  return value;
}

Result<U128> parseIpv6(Text text) {
  if (const auto zone = text.find(u'%'); zone != Text::npos)
    return makeError("Remove the zone ID (" + quoted(text.substr(zone)) + "). The tool reads addresses without one.");
  // Brackets are stripped only as a pair around the whole address.
  if (startsWith(text, u"[") && endsWith(text, u"]") && text.size() >= 2) text = text.substr(1, text.size() - 2);

  // Splitting on "::" gives more than two parts only when "::" appears twice.
  if (split(text, u"::").size() > 2) return makeError("An IPv6 address can have only one \"::\".");
  // "a:::b" passes the check above, because it splits into "a" and ":b", so a triple colon needs
  // its own check.
  if (contains(text, u":::")) return makeError("Use two colons (\"::\") to skip zero groups, not three.");
  if (startsWith(text, u":") && !startsWith(text, u"::"))
    return makeError("The address cannot start with a single \":\". Use \"::\" or add a group.");
  if (endsWith(text, u":") && !endsWith(text, u"::"))
    return makeError("The address cannot end with a single \":\". Use \"::\" or add a group.");

  const std::size_t gap = text.find(u"::");
  const bool compressed = gap != Text::npos;
  std::vector<Text> head;
  std::vector<Text> tail;
  // For "2001:db8::1", head is 2001 and db8 and tail is 1; a bare "::" leaves both empty.
  if (compressed) {
    const Text before = text.substr(0, gap);
    const Text after = text.substr(gap + 2);
    if (!before.empty()) head = split(before, u":");
    if (!after.empty()) tail = split(after, u":");
  } else {
    head = split(text, u":");
  }

  std::vector<Text>& last = compressed ? tail : head;
  bool ipv4Tail = false;
  std::uint32_t ipv4 = 0;
  if (!last.empty() && contains(last.back(), u".")) {
    auto parsed = parseIpv4(last.back());
    if (!parsed) return makeError("The IPv4 part is not valid. " + parsed.error().message);
    ipv4 = parsed.value();
    ipv4Tail = true;
    last.pop_back();
  }

  for (const auto* groups : {&head, &tail}) {
    for (const Text group : *groups) {
      if (contains(group, u".")) return makeError("An IPv4 part can only be at the end of an IPv6 address.");
      if (group.empty()) return makeError("A group is empty. Use \"::\" only once to skip zero groups.");
      // The length is checked before the characters, so an overlong group gets the length message
      // even if it also has bad characters.
      if (group.size() > 4) return makeError("The group " + quoted(group) + " has more than 4 hex digits.");
      if (const Text bad = firstNonHex(group); !bad.empty())
        return makeError(quoted(bad) + " in the group " + quoted(group) + " is not a hex digit (0-9, a-f).");
    }
  }

  const std::size_t count = head.size() + tail.size();
  const std::size_t expected = ipv4Tail ? 6 : 8;
  const std::string described = groupCount(count, ipv4Tail);
  // With an IPv4 tail only 6 groups are needed. A "::" must stand for at least one zero group, so
  // 6 groups plus "::" is an error.
  if (compressed && count >= expected)
    return makeError("\"::\" must replace at least one zero group, but the address already has " + described + ".");
  if (!compressed && count > expected)
    return makeError("An IPv6 address has 8 groups. This one has " + described + ".");
  if (!compressed && count < expected)
    return makeError("An IPv6 address has 8 groups. This one has " + described +
                     ". Add groups or use \"::\" for the zero groups.");

  U128 value = 0;
  const auto push = [&](Text group) {
    unsigned word = 0;
    for (char16_t c : group) word = (word << 4) | hexValue(c);
    value = (value << 16) | word;
  };
  for (const Text group : head) push(group);
  // The gap is filled with zero groups. For "2001:db8::1", count 3 of 8 shifts in 5 zero groups
  // before the tail's 1.
  for (std::size_t i = count; i < expected; ++i) value <<= 16;
  for (const Text group : tail) push(group);
  if (ipv4Tail) value = (value << 32) | ipv4;
  return value;
}

Result<Address> parseAddress(Text text) {
  text = js::trimJs(text);
  if (text.empty()) return makeError("Enter an IP address.");
  if (contains(text, u":")) {
    auto value = parseIpv6(text);
    if (!value) return value.error();
    return Address{6, value.value()};
  }
  // The text is checked for hex digits and letters before trying IPv4.
  bool hexOnly = true;
  bool letter = false;
  for (char16_t c : text) {
    hexOnly = hexOnly && isHexDigit(c);
    letter = letter || (isHexDigit(c) && !isDigit(c));
  }
  // A word of hex digits with at least one letter, such as "abc", gets the colon hint. Digits
  // alone, like "1234", fall through to IPv4 and fail on the part count.
  if (hexOnly && letter)
    return makeError(quoted(text) + " is not an IP address. An IPv6 address needs colons between groups.");
  auto value = parseIpv4(text);
  if (!value) return value.error();
  return Address{4, value.value()};
}

}  // namespace brambix::ip_cidr
