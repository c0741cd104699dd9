/*
 * Tests reading addresses, blocks and ranges against exact user-facing messages, and the
 * compressed, expanded and hex forms written back. Each table pairs an input with its expected
 * message or result. The input is streamed on failure, so a failing case names itself.
 */
#include <gtest/gtest.h>

#include "core/lib/text/utf16.h"
#include "core/tools/ip-cidr/address_format.h"
#include "core/tools/ip-cidr/block.h"

namespace brambix::ip_cidr {
namespace {

std::u16string u16(std::string_view utf8) { return text::utf8ToUtf16(utf8); }

// Returns "(no error)" for a result that reads, so a case expected to fail shows a readable
// mismatch instead of calling error() on a success.
template <class T>
std::string messageOf(const Result<T>& result) {
  return result ? std::string("(no error)") : result.error().message;
}

TEST(IpCidrAddress, RefusesMalformedAddressesWithTheMessageOfTheFirstFailedCheck) {
  const std::pair<const char*, const char*> cases[] = {
      {"  ", "Enter an IP address."},
      {"abc", "\"abc\" is not an IP address. An IPv6 address needs colons between groups."},
      {"1.2.3", "An IPv4 address has 4 parts. \"1.2.3\" has 3."},
      {"1..2.3", "The second part of \"1..2.3\" is empty."},
      {"1.2.x.4", "The third part (\"x\") is not a number from 0 to 255."},
      {"010.1.1.1", "The first part (\"010\") has a leading zero. Some tools read it as octal, so remove the zero."},
      {"1.2.3.256", "The fourth part is 256. Each part must be from 0 to 255."},
      {"1.2.3.99999999999999999999", "The fourth part is 99999999999999999999. Each part must be from 0 to 255."},
      {"fe80::1%en0", "Remove the zone ID (\"%en0\"). The tool reads addresses without one."},
      {"1::2::3", "An IPv6 address can have only one \"::\"."},
      {"1:::2", "Use two colons (\"::\") to skip zero groups, not three."},
      {":1:2:3:4:5:6:7", "The address cannot start with a single \":\". Use \"::\" or add a group."},
      {"1:2:3:4:5:6:7:", "The address cannot end with a single \":\". Use \"::\" or add a group."},
      {"::ffff:1.2.3", "The IPv4 part is not valid. An IPv4 address has 4 parts. \"1.2.3\" has 3."},
      {"1.2.3.4::", "An IPv4 part can only be at the end of an IPv6 address."},
      {"12345::", "The group \"12345\" has more than 4 hex digits."},
      {"12g4::", "\"g\" in the group \"12g4\" is not a hex digit (0-9, a-f)."},
      {"1:2:3:4:5:6:7:8:9", "An IPv6 address has 8 groups. This one has 9."},
      {"1:2:3:4:5:6:7", "An IPv6 address has 8 groups. This one has 7. Add groups or use \"::\" for the zero groups."},
      {"1:2:3:4:5:6:7:1.2.3.4", "An IPv6 address has 8 groups. This one has 7 and an IPv4 part."},
      {"1:2:3:4::5:6:7:8", "\"::\" must replace at least one zero group, but the address already has 8."},
      {"1:2:3::4:5:6:1.2.3.4",
       "\"::\" must replace at least one zero group, but the address already has 6 and an IPv4 part."},
  };
  for (const auto& [input, message] : cases) EXPECT_EQ(messageOf(parseAddress(u16(input))), message) << input;
}

// Group length is counted in UTF-16 units. U+1F600 takes two units, so "a" plus it is three units;
// it passes the length check and fails on the hex check. "ab", the same character and "a" make
// five units and fail on length. The bad character is quoted whole, as its UTF-8 bytes.
TEST(IpCidrAddress, CountsGroupsInUtf16UnitsAndQuotesACharacterOutsideTheBmpWhole) {
  // U+1F600 is two code units: "a" plus it is three units, within four.
  EXPECT_EQ(messageOf(parseAddress(u"a\U0001F600::")),
            "\"\xF0\x9F\x98\x80\" in the group \"a\xF0\x9F\x98\x80\" is not a hex digit (0-9, a-f).");
  EXPECT_EQ(messageOf(parseAddress(u"ab\U0001F600a::")),
            "The group \"ab\xF0\x9F\x98\x80"
            "a\" has more than 4 hex digits.");
  // No-break spaces are trimmed as JavaScript trims them.
  EXPECT_TRUE(parseAddress(u"\u00A010.0.0.1\u3000").ok());
}

// Output follows RFC 5952: lowercase hex, the longest zero run compressed (the first one on a
// tie), a single zero group written out, and brackets dropped. An embedded IPv4 stays dotted only
// in the ::ffff: mapped form.
TEST(IpCidrAddress, ReadsAndWritesAddressesInRfc5952Form) {
  const std::pair<const char*, const char*> cases[] = {
      {"2001:0:0:1:0:0:0:1", "2001:0:0:1::1"},        // the longer run wins
      {"2001:db8:0:0:1:0:0:1", "2001:db8::1:0:0:1"},  // the first run on a tie
      {"2001:DB8:0:0:0:0:0:1", "2001:db8::1"},
      {"2001:db8:0:1:1:1:1:1", "2001:db8:0:1:1:1:1:1"},  // one zero group stays
      {"::", "::"},
      {"::1", "::1"},
      {"1::", "1::"},
      {"[2001:db8::1]", "2001:db8::1"},
      {"::ffff:192.0.2.1", "::ffff:192.0.2.1"},
      {"::ffff:c000:201", "::ffff:192.0.2.1"},
      {"::192.0.2.1", "::c000:201"},
      {"1:2:3:4:5:6:1.2.3.4", "1:2:3:4:5:6:102:304"},
      {"0:0:0:0:0:0:0:0", "::"},
      {"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"},
  };
  // ASSERT stops the case before value() is read from a failed parse.
  for (const auto& [input, written] : cases) {
    const auto address = parseAddress(u16(input));
    ASSERT_TRUE(address.ok()) << input << ": " << messageOf(address);
    EXPECT_EQ(formatAddress(address.value().value, address.value().version), written) << input;
  }
  // The expanded form writes all eight groups as four hex digits each. hexText writes uppercase
  // with a 0x prefix, eight digits for IPv4.
  EXPECT_EQ(expandedIpv6(parseAddress(u"2001:db8::1").value().value), "2001:0db8:0000:0000:0000:0000:0000:0001");
  EXPECT_EQ(hexText(parseAddress(u"192.0.2.1").value().value, 4), "0xC0000201");
}

// A netmask may follow the address after a space or a slash and becomes its prefix length. An
// address alone gets the full length, 32 or 128.
TEST(IpCidrBlock, ReadsPrefixesNetmasksAndTheirErrorsInOrder) {
  struct Case {
    const char* input;
    const char* message;  // or empty when it reads
    int prefix;
  };
  // The error cases cover each form: a wrong overall shape, an empty prefix after the slash, a
  // netmask with gaps, too few parts or the wrong version, a prefix that is not a number or is out
  // of range, and an address that does not read.
  const Case cases[] = {
      {"10.0.0.0/8", "", 8},
      {"10.0.0.0 / 8", "", 8},
      {"172.16.5.4 255.255.240.0", "", 20},
      {"172.16.5.4/255.255.240.0", "", 20},
      {"10.0.0.1", "", 32},
      {"2001:db8::/32", "", 32},
      {"::", "", 128},
      {"10.0.0.0/0", "", 0},
      {"0.0.0.0 0.0.0.0", "", 0},
      {"1.2.3.4 255.255.255.255", "", 32},
      {"", "Enter an IP address or a CIDR block.", 0},
      {"10.0.0.0 8 9", "\"10.0.0.0 8 9\" is not an address or a CIDR block. Use a form such as 10.0.0.0/8.", 0},
      {"10.0.0.0/", "Enter a prefix length after the slash, such as /24.", 0},
      {"10.0.0.0 /", "Enter a prefix length after the slash, such as /24.", 0},
      {"1.2.3.4 255.255.0.255", "255.255.0.255 is not a valid netmask. The 1 bits must be on the left with no gaps.",
       0},
      {"1.2.3.4 255.255.0", "The netmask is not valid. An IPv4 address has 4 parts. \"255.255.0\" has 3.", 0},
      {"::1 255.0.0.0", "IPv6 does not use dotted netmasks. Use a prefix length, such as /64.", 0},
      {"10.0.0.0/x", "The prefix \"x\" is not a number. Use a prefix length such as /24.", 0},
      // The lazy first group ends at the first "/", so the rest is one suffix.
      {"10.0.0.0/8/9", "The prefix \"8/9\" is not a number. Use a prefix length such as /24.", 0},
      {"10.0.0.0/33", "An IPv4 prefix is from 0 to 32. This one is 33.", 0},
      {"::/129", "An IPv6 prefix is from 0 to 128. This one is 129.", 0},
      {"::/99999999999999999999", "An IPv6 prefix is from 0 to 128. This one is 99999999999999999999.", 0},
      {"/8", "An IPv4 address has 4 parts. \"/8\" has 1.", 0},
  };
  for (const Case& c : cases) {
    const auto block = parseBlock(u16(c.input));
    // An input that reads is compared as an empty string against its empty expected message.
    EXPECT_EQ(block ? std::string() : block.error().message, c.message) << c.input;
    if (block) {
      EXPECT_EQ(block.value().prefix, c.prefix) << c.input;
    }
  }
}

// A suffix after spaces must be a single word, and "a b c" matches nothing. Spaces and a no-break
// space are allowed around the slash. A range splits at the dash with spaces around it, not at the
// dashes inside each end.
TEST(IpCidrBlock, MatchesThePatternAsTheLazyExpressionDoes) {
  // A slash followed by more than one word is not a split point: the group grows past it.
  const auto parts = matchBlockPattern(u"a/b c");
  ASSERT_TRUE(parts.has_value());
  EXPECT_EQ(parts->address, u"a/b");
  EXPECT_EQ(*parts->suffix, u"c");
  EXPECT_FALSE(parts->slash);
  EXPECT_FALSE(matchBlockPattern(u"a b c").has_value());
  const auto spaced = matchBlockPattern(u"a/ b");
  ASSERT_TRUE(spaced.has_value());
  EXPECT_EQ(spaced->address, u"a");
  EXPECT_EQ(*spaced->suffix, u"b");
  const auto tab = matchBlockPattern(u"a\u00A0\t/b");
  ASSERT_TRUE(tab.has_value());
  EXPECT_EQ(tab->address, u"a");
  EXPECT_TRUE(tab->slash);
  const auto range = matchRangePattern(u"a-b - c-d");
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->start, u"a-b");
  EXPECT_EQ(range->end, u"c-d");
}

TEST(IpCidrRange, ReadsRangesAndBlocksWithTheirErrors) {
  EXPECT_EQ(parseRangeOrBlock(u"10.0.0.5 - 10.0.0.20").value(), (Range{4, 0x0A000005, 0x0A000014}));
  EXPECT_EQ(parseRangeOrBlock(u"10.0.0.5-10.0.0.20").value(), (Range{4, 0x0A000005, 0x0A000014}));
  EXPECT_EQ(parseRangeOrBlock(u"10.1.2.3/16").value(), (Range{4, 0x0A010000, 0x0A01FFFF}));
  EXPECT_EQ(parseRangeOrBlock(u"::/0").value(), (Range{6, 0, ~U128(0)}));
  // Each message names which end failed and puts that end's address error after it. Mixed versions
  // and a reversed order get messages of their own.
  const std::pair<const char*, const char*> cases[] = {
      {" ", "Enter an address, a CIDR block, or a range."},
      {"10.0.0 - 10.0.0.1", "The start address is not valid. An IPv4 address has 4 parts. \"10.0.0\" has 3."},
      {"10.0.0.1 - x", "The end address is not valid. An IPv4 address has 4 parts. \"x\" has 1."},
      {"10.0.0.1 - ::1", "The start and end addresses must be the same IP version."},
      {"10.0.0.2 - 10.0.0.1", "The start address is after the end address."},
  };
  for (const auto& [input, message] : cases) EXPECT_EQ(messageOf(parseRangeOrBlock(u16(input))), message) << input;
}

}  // namespace
}  // namespace brambix::ip_cidr
