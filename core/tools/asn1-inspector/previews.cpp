/*
 * Turns the value bytes of one ASN.1 element into display text: names for the universal tags it
 * knows, two's-complement decimals, dotted OIDs, strings decoded by their own character set, and
 * spaced hex. valuePreview switches on the tag and hands the bytes to one helper. It returns an
 * error for a BOOLEAN, INTEGER, ENUMERATED, NULL, OID or BMPString whose length its type forbids,
 * and empty text for tags with no preview. String and hex previews read only a head of the value,
 * and integers past kMaxIntegerPreviewBytes get a fixed message, so a large value costs a bounded
 * amount.
 */
#include "core/tools/asn1-inspector/previews.h"

#include <algorithm>
#include <vector>

#include "core/lib/bigint/bigint.h"
#include "core/lib/codec/hex.h"
#include "core/lib/text/utf16.h"

namespace brambix::asn1_inspector {
namespace {

// A plain enum, so the switch cases compare directly with the std::uint32_t tags that callers
// pass.
enum UniversalTag : std::uint32_t {
  kBoolean = 1,
  kInteger = 2,
  kBitString = 3,
  kOctetString = 4,
  kNull = 5,
  kOid = 6,
  kEnumerated = 10,
  kUtf8String = 12,
  kSequence = 16,
  kSet = 17,
  kNumericString = 18,
  kPrintableString = 19,
  kTeletexString = 20,
  kIa5String = 22,
  kUtcTime = 23,
  kGeneralizedTime = 24,
  kBmpString = 30,
};

// Widens each char to the char16_t of the same value, which is only right for ASCII. Every caller
// passes only digits, '-', '.' and "Tag ".
std::u16string ascii(std::string_view text) { return {text.begin(), text.end()}; }

// For example, a 5,000-byte value with a limit of 4,096 gives its first 4,096 bytes, and a 10-byte
// value gives all 10.
std::span<const std::uint8_t> head(std::span<const std::uint8_t> value, std::size_t limit) {
  return value.first(std::min(value.size(), limit));
}

// The cut may split a multi-byte character, and the preview tests expect that cut character to
// come out as one U+FFFD. Restricted and time strings also pass through here, so a byte such as
// 0xFF becomes U+FFFD.
std::u16string utf8Text(std::span<const std::uint8_t> value) {
  const auto bytes = head(value, kStringPreviewBytes);
  return text::utf8ToUtf16(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Each byte is the code point of the same value (ISO 8859-1 proper, not windows-1252).
std::u16string latin1Text(std::span<const std::uint8_t> value) {
  const auto bytes = head(value, kStringPreviewBytes);
  // The iterator constructor turns each byte into the char16_t of the same value, so 0x80 becomes
  // U+0080.
  return {bytes.begin(), bytes.end()};
}

// UTF-16BE with each unpaired surrogate replaced, as TextDecoder does.
std::u16string utf16beText(std::span<const std::uint8_t> value) {
  // The limit is even, so the cut keeps the pairs aligned. The loop condition drops a lone
  // trailing byte, though valuePreview already refuses odd lengths.
  const auto bytes = head(value, kStringPreviewBytes);
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (std::size_t at = 0; at + 1 < bytes.size(); at += 2)
    units.push_back(static_cast<char16_t>(bytes[at] << 8 | bytes[at + 1]));
  std::u16string out;
  out.reserve(units.size());
  for (std::size_t at = 0; at < units.size(); ++at) {
    const char16_t unit = units[at];
    // A high surrogate is kept only together with a following low one, and ++at consumes both. A
    // pair split by the cut leaves its high half alone, and that half is replaced.
    if (text::isHighSurrogate(unit) && at + 1 < units.size() && text::isLowSurrogate(units[at + 1])) {
      out.push_back(unit);
      out.push_back(units[++at]);
    } else {
      // For example, D83D 0041 DC00 becomes U+FFFD, 'A', U+FFFD.
      out.push_back(text::isHighSurrogate(unit) || text::isLowSurrogate(unit) ? u'\uFFFD' : unit);
    }
  }
  return out;
}

std::string decimal(const bigint::BigInt& value) { return value.toString(10); }

}  // namespace

// Only tag class 0 is named. Other classes, and universal tags missing from the switch, fall
// through to "Tag <n>", so context-specific [0] reads "Tag 0".
std::u16string typeName(std::uint8_t tagClass, std::uint32_t tag) {
  if (tagClass == 0) {
    switch (tag) {
      case kBoolean: return u"BOOLEAN";
      case kInteger: return u"INTEGER";
      case kBitString: return u"BIT STRING";
      case kOctetString: return u"OCTET STRING";
      case kNull: return u"NULL";
      case kOid: return u"OBJECT IDENTIFIER";
      case kEnumerated: return u"ENUMERATED";
      case kUtf8String: return u"UTF8String";
      case kSequence: return u"SEQUENCE";
      case kSet: return u"SET";
      case kNumericString: return u"NumericString";
      case kPrintableString: return u"PrintableString";
      case kTeletexString: return u"TeletexString";
      case kIa5String: return u"IA5String";
      case kUtcTime: return u"UTCTime";
      case kGeneralizedTime: return u"GeneralizedTime";
      case kBmpString: return u"BMPString";
      default: break;
    }
  }
  return ascii("Tag " + std::to_string(tag));
}

std::u16string integerText(std::span<const std::uint8_t> value) {
  // Caps the big-integer work, and the result is a message shown as the preview rather than an
  // error.
  if (value.size() > kMaxIntegerPreviewBytes) return u"Integer too large for decimal preview";
  bigint::BigInt number = bigint::BigInt::fromBigEndian(value);
  // A set top bit makes the unsigned value negative by subtracting 2^(8·length). For FF 7F, 65407
  // − 65536 gives −129.
  if (!value.empty() && (value[0] & 0x80)) number = number - bigint::BigInt::powerOfTwo(value.size() * 8);
  return ascii(decimal(number));
}

Result<std::u16string> oidText(std::span<const std::uint8_t> value) {
  if (value.empty()) return makeError("OID cannot be empty.");
  if (value.size() > kMaxOidBytes) return makeError("OID exceeds 4,096 bytes.");
  // A set continuation bit in the last byte leaves the final sub-identifier unfinished. Because
  // this check passes only when the last byte's top bit is clear, the inner while loop always
  // stops inside the value.
  if (value.back() & 0x80) return makeError("Truncated OID.");
  std::string text;
  bool first = true;
  for (std::size_t at = 0; at < value.size();) {
    // Arcs are unbounded: 64 bits while they fit, exact big integers beyond.
    std::size_t end = at;
    while (value[end] & 0x80) ++end;
    ++end;
    std::string arc;
    // Nine 7-bit groups hold at most 63 bits, so the uint64_t cannot overflow. Ten groups or more
    // take the exact BigInt path.
    if (end - at <= 9) {
      std::uint64_t number = 0;
      for (std::size_t i = at; i < end; ++i) number = number << 7 | (value[i] & 0x7FU);
      if (first) {
        // The first sub-identifier packs X·40+Y, and for X = 2 it leaves Y unbounded. 0x2A (42)
        // gives 1.2, and 88 37 (1079) gives 2.999.
        const std::uint64_t top = number < 40 ? 0 : number < 80 ? 1 : 2;
        arc = std::to_string(top) + "." + std::to_string(number - top * 40);
      } else {
        arc = std::to_string(number);
      }
    } else {
      bigint::BigInt number;
      // This is the same split with exact arithmetic. A padded 80…80 28 spans ten bytes and is 40,
      // which still gives 1.0.
      for (std::size_t i = at; i < end; ++i) number = number.shiftLeft(7) | bigint::BigInt(value[i] & 0x7F);
      if (first) {
        const int top = number < bigint::BigInt(40) ? 0 : number < bigint::BigInt(80) ? 1 : 2;
        arc = std::to_string(top) + "." + decimal(number - bigint::BigInt(top * 40));
      } else {
        arc = decimal(number);
      }
    }
    text += (first ? "" : ".") + arc;
    first = false;
    at = end;
  }
  return ascii(text);
}

Result<std::u16string> valuePreview(std::uint32_t tag, std::span<const std::uint8_t> value) {
  switch (tag) {
    case kBoolean:
      if (value.size() != 1) return makeError("BOOLEAN must contain exactly one byte.");
      // Any nonzero byte reads as true, not only 0xFF.
      return std::u16string(value[0] == 0 ? u"false" : u"true");
    case kInteger:
    case kEnumerated:
      if (value.empty()) return makeError("INTEGER cannot be empty.");
      return integerText(value);
    case kNull:
      if (!value.empty()) return makeError("NULL must have zero length.");
      return std::u16string(u"null");
    case kOid: return oidText(value);
    case kUtf8String:
    case kNumericString:
    case kPrintableString:
    case kIa5String:
    case kUtcTime:
    // Time strings and the restricted string types are all read as UTF-8 here.
    case kGeneralizedTime: return utf8Text(value);
    case kTeletexString: return latin1Text(value);
    case kBmpString:
      if (value.size() % 2 != 0) return makeError("BMPString requires pairs of bytes.");
      return utf16beText(value);
    // BIT STRING, OCTET STRING, constructed types and unknown tags have no readable preview.
    default: return std::u16string();
  }
}

std::u16string hexPreview(std::span<const std::uint8_t> value) {
  const auto bytes = head(value, kHexPreviewBytes);
  std::u16string out;
  // Three characters per byte leaves room for the " …" suffix in place of the final pair's
  // trailing space.
  out.reserve(bytes.size() * 3 + 4);
  const std::string digits = codec::encodeHex(bytes);
  for (std::size_t at = 0; at < digits.size(); at += 2) {
    if (at) out += u' ';
    out.append(digits.begin() + static_cast<std::ptrdiff_t>(at), digits.begin() + static_cast<std::ptrdiff_t>(at) + 2);
  }
  // The ellipsis marks only a value longer than kHexPreviewBytes. At exactly 256 bytes there is
  // none, and the text is 767 characters.
  if (value.size() > bytes.size()) out += u" \u2026";
  return out;
}

}  // namespace brambix::asn1_inspector
