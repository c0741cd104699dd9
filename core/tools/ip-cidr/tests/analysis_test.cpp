/*
 * Tests the analysis of a block as the user sees it: row values by label, address-space names,
 * containment verdicts, big-count text and splitting. analysisOf parses a block, and rowsOf
 * gathers both row lists into one map by label, so each test reads a row by its label.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/lib/tests/twin_table.h"
#include "core/lib/text/utf16.h"
#include "core/tools/ip-cidr/analysis.h"
#include "core/tools/ip-cidr/split.h"

namespace brambix::ip_cidr {
namespace {

std::u16string u16(std::string_view utf8) { return text::utf8ToUtf16(utf8); }

// A block that does not read fails the test but returns an empty Analysis, so the test goes on
// instead of stopping.
Analysis analysisOf(std::string_view text) {
  auto analysis = analyzeBlock(u16(text));
  EXPECT_TRUE(analysis.ok()) << text;
  return analysis ? analysis.value() : Analysis{};
}

// A label found in both lists keeps the representation row. Reading a missing label with [] yields
// an empty row, so tests check absent rows with count.
std::map<std::string, ValueRow> rowsOf(const Analysis& a) {
  std::map<std::string, ValueRow> rows;
  for (const auto& row : blockRows(a)) rows[row.label] = row;
  for (const auto& row : representationRows(a)) rows[row.label] = row;
  return rows;
}

// The view shows the same sentences, from this table.
TEST(IpCidrAnalysis, WordsVerdictsAsTheView) {
  // Each table key names one verdict, and containmentText must match that row's text exactly.
  const auto table = testing::loadTwinTable("core/tools/ip-cidr/containment.twin.json");
  for (const auto& [key, verdict] :
       {std::pair{"inside", Containment::Inside}, std::pair{"partial", Containment::Partial},
        std::pair{"outside", Containment::Outside}}) {
    EXPECT_EQ(containmentText(verdict), table.rows()[key].get<std::string>()) << key;
  }
}

// A /24 host: the host octet is zeroed for the block and set to all ones for the broadcast, and
// 256 - 2 = 254 hosts are usable. The reverse zone drops the host octet, while the reverse name
// keeps it.
TEST(IpCidrAnalysis, DescribesAnIpv4HostInItsBlock) {
  const Analysis a = analysisOf("192.168.1.10/24");
  EXPECT_EQ(hostInBlockLine(a).value_or(""), "192.168.1.10 is a host in the block 192.168.1.0/24.");
  EXPECT_EQ(a.type.label, "Private");
  EXPECT_EQ(a.ipv4Class, "C");
  EXPECT_EQ(a.hostNote, "The network and broadcast addresses are not usable as hosts.");
  auto rows = rowsOf(a);
  EXPECT_EQ(rows["CIDR block"].shown, "192.168.1.0/24");
  EXPECT_EQ(rows["Broadcast address"].shown, "192.168.1.255");
  EXPECT_EQ(rows["First usable host"].shown, "192.168.1.1");
  EXPECT_EQ(rows["Last usable host"].shown, "192.168.1.254");
  EXPECT_EQ(rows["Netmask"].shown, "255.255.255.0");
  EXPECT_EQ(rows["Wildcard mask"].shown, "0.0.0.255");
  EXPECT_EQ(rows["Usable hosts"].shown, "254");
  EXPECT_EQ(rows["Reverse DNS zone"].shown, "1.168.192.in-addr.arpa");
  EXPECT_EQ(rows["Reverse DNS name"].shown, "10.1.168.192.in-addr.arpa");
  EXPECT_EQ(rows["IPv4-mapped IPv6"].shown, "::ffff:192.168.1.10");
  EXPECT_EQ(rows["IPv4-mapped IPv6 (hex)"].shown, "::ffff:c0a8:10a");
  EXPECT_EQ(rows["Decimal"].shown, "3232235786");
  EXPECT_EQ(rows["Binary"].shown, "11000000.10101000.00000001.00001010");
  EXPECT_EQ(rows["Binary"].binaryPrefix, 24);
  EXPECT_EQ(rows["Netmask binary"].shown, "11111111.11111111.11111111.00000000");
}

// A /31 has no broadcast address, so both of its two addresses are usable, and the broadcast row
// copies as empty. IPv6 has no broadcast row at all. It counts 2^64 - 1 usable hosts in a /64,
// shown with the note but copied as bare digits.
TEST(IpCidrAnalysis, FollowsTheHostRulesOfEachBlockSize) {
  const Analysis p2p = analysisOf("203.0.113.10/31");
  auto rows = rowsOf(p2p);
  EXPECT_EQ(rows["Broadcast address"].shown, "None");
  EXPECT_EQ(rows["Broadcast address"].copied, "");
  EXPECT_EQ(rows["First usable host"].shown, "203.0.113.10");
  EXPECT_EQ(rows["Usable hosts"].shown, "2");
  EXPECT_EQ(p2p.type.label, "Documentation");

  const Analysis v6 = analysisOf("2001:db8:abcd:12::1/64");
  rows = rowsOf(v6);
  EXPECT_EQ(rows["Last address"].shown, "2001:db8:abcd:12:ffff:ffff:ffff:ffff");
  EXPECT_EQ(rows["First usable host"].shown, "2001:db8:abcd:12::1");
  EXPECT_EQ(rows["Usable hosts"].shown, "18,446,744,073,709,551,615 (2^64 - 1)");
  EXPECT_EQ(rows["Usable hosts"].copied, "18446744073709551615");
  EXPECT_EQ(rows["Netmask"].shown, "ffff:ffff:ffff:ffff::");
  EXPECT_EQ(v6.type.label, "Documentation");
  EXPECT_EQ(rows.count("Broadcast address"), 0u);

  // A /32 has one usable host and an IPv6 /127 has two, with no address taken away.
  EXPECT_EQ(rowsOf(analysisOf("10.0.0.1/32"))["Usable hosts"].shown, "1");
  EXPECT_EQ(rowsOf(analysisOf("::1/127"))["Usable hosts"].shown, "2");
  EXPECT_EQ(rowsOf(analysisOf("::/1"))["Usable hosts"].shown,
            "170,141,183,460,469,231,731,687,303,715,884,105,727 (2^127 - 1)");
}

// An IPv6 /0 holds 2^128 addresses, one more than U128 holds, so the count needs the top bit of
// Count. The IPv4 /0 total is below 10^12 and so gets no note.
TEST(IpCidrAnalysis, CountsAddressesExactlyUpTo2To128) {
  auto rows = rowsOf(analysisOf("::/0"));
  EXPECT_EQ(rows["Total addresses"].shown, "340,282,366,920,938,463,463,374,607,431,768,211,456 (2^128)");
  EXPECT_EQ(rows["Total addresses"].copied, "340282366920938463463374607431768211456");
  EXPECT_EQ(rows["Usable hosts"].shown, "340,282,366,920,938,463,463,374,607,431,768,211,455 (2^128 - 1)");
  EXPECT_EQ(rows["Netmask"].shown, "::");
  EXPECT_EQ(rows["Reverse DNS zone"].shown, "ip6.arpa");
  rows = rowsOf(analysisOf("0.0.0.0/0"));
  EXPECT_EQ(rows["Total addresses"].shown, "4,294,967,296");
  EXPECT_EQ(rows["Usable hosts"].shown, "4,294,967,294");
  EXPECT_EQ(rows["Netmask"].shown, "0.0.0.0");
  EXPECT_EQ(rows["Reverse DNS zone"].shown, "in-addr.arpa");
  EXPECT_EQ(rowsOf(analysisOf("1.2.3.4/32"))["Netmask"].shown, "255.255.255.255");
}

// The note starts at 10^12: 2^39 = 549,755,813,888 is below it and shows plain, while 2^40 is
// above it. 2^40 - 2 is neither a power of two nor one less than one, so it gets no note.
TEST(IpCidrAnalysis, AnnotatesPowersOfTwoOnlyFromTenToTheTwelfth) {
  const std::pair<Count, const char*> cases[] = {
      {Count::of(999999999999ULL), "999,999,999,999"},
      {Count::of(1000000000000ULL), "1,000,000,000,000"},
      {Count::powerOfTwo(39), "549,755,813,888"},  // below the threshold: no note
      {Count::powerOfTwo(40), "1,099,511,627,776 (2^40)"},
      {Count::powerOfTwo(40).minus(1), "1,099,511,627,775 (2^40 - 1)"},
      {Count::powerOfTwo(40).minus(2), "1,099,511,627,774"},
      {Count::of(0), "0"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(largeCountText(count), text);
}

TEST(IpCidrAnalysis, NamesTheAddressSpace) {
  const std::pair<const char*, const char*> cases[] = {
      {"8.8.8.8", "Public"},
      {"100.64.0.0/10", "Shared (CGNAT)"},
      {"0.0.0.0", "Unspecified"},
      {"0.0.0.0/8", "Mixed"},
      {"255.255.255.255", "Limited broadcast"},
      {"10.0.0.0/7", "Mixed"},
      {"2000::/3", "Mixed"},
      {"2600::1", "Global unicast"},
      {"::ffff:192.0.2.1", "IPv4-mapped"},
      {"fd00::/8", "Unique local"},
      {"4000::1", "Reserved"},
      {"fe80::1", "Link-local"},
  };
  for (const auto& [input, label] : cases) EXPECT_EQ(analysisOf(input).type.label, label) << input;
  EXPECT_EQ(analysisOf("224.0.0.1").ipv4Class, "D (multicast)");
  EXPECT_EQ(analysisOf("172.16.5.4 255.255.240.0").prefix, 20);
}

// An IPv4-mapped address keeps its dotted tail in the compressed form and shows that tail alone as
// Embedded IPv4. The reverse name lists all 32 nibbles, lowest first.
TEST(IpCidrAnalysis, ShowsTheMappedFormsOfAnIpv6Address) {
  auto rows = rowsOf(analysisOf("::ffff:192.0.2.1"));
  EXPECT_EQ(rows["Compressed"].shown, "::ffff:192.0.2.1");
  EXPECT_EQ(rows["Expanded"].shown, "0000:0000:0000:0000:0000:ffff:c000:0201");
  EXPECT_EQ(rows["Embedded IPv4"].shown, "192.0.2.1");
  EXPECT_EQ(rows["Hex"].shown, "0x00000000000000000000FFFFC0000201");
  EXPECT_EQ(rows["Reverse DNS name"].shown, "1.0.2.0.0.0.0.c.f.f.f.f.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.ip6.arpa");
  // A block that is not IPv4-mapped has no Embedded IPv4 row. The reverse zone covers whole
  // nibbles only, so a /33 stops at its first 32 bits: eight nibbles.
  EXPECT_EQ(rowsOf(analysisOf("2001:db8::/33")).count("Embedded IPv4"), 0u);
  EXPECT_EQ(rowsOf(analysisOf("2001:db8::/33"))["Reverse DNS zone"].shown, "8.b.d.0.1.0.0.2.ip6.arpa");
}

// A range that starts before the block and ends inside it is partial, and so is a bigger block
// around it. An address of the other version gives an error, not a verdict.
TEST(IpCidrContains, TellsInsidePartlyInsideAndOutside) {
  const Analysis a = analysisOf("10.0.0.0/8");
  const std::pair<const char*, Containment> cases[] = {
      {"10.1.2.3", Containment::Inside},
      {"10.1.0.0/16", Containment::Inside},
      {"9.255.255.255 - 10.0.0.5", Containment::Partial},
      {"10.0.0.0/7", Containment::Partial},
      {"11.0.0.0", Containment::Outside},
  };
  for (const auto& [text, verdict] : cases) EXPECT_EQ(containsCheck(a, u16(text)).value(), verdict) << text;
  EXPECT_EQ(containsCheck(a, u"::1").error().message,
            "The block is IPv4, but this is IPv6. Compare addresses of the same version.");
  EXPECT_EQ(containsCheck(a, u"").error().message, "Enter an address, a CIDR block, or a range.");
}

// A count rounds up to a power of two, so 3 gives four /26 subnets. A prefix field is trimmed.
// 2^64 subnets of /128 list only the first 256, the last at offset 255 (ff).
TEST(IpCidrSplit, SplitsByCountOrPrefixWithinTheLimits) {
  const Analysis a = analysisOf("192.168.1.0/24");
  auto split = splitBlock(a, SplitMode::Count, u"3");
  ASSERT_TRUE(split.ok());
  EXPECT_EQ(splitSummary(split.value()), "4 subnets of /26, with 64 addresses each.");
  ASSERT_EQ(split.value().subnets.size(), 4u);
  EXPECT_EQ(split.value().subnets[3].cidr, "192.168.1.192/26");

  split = splitBlock(analysisOf("2001:db8::/64"), SplitMode::Prefix, u" 128 ");
  ASSERT_TRUE(split.ok());
  EXPECT_EQ(splitSummary(split.value()),
            "18,446,744,073,709,551,616 (2^64) subnets of /128, with 1 addresses each. The list shows the first 256.");
  EXPECT_EQ(split.value().subnets.size(), 256u);
  EXPECT_EQ(split.value().subnets[255].cidr, "2001:db8::ff/128");

  // 2^128 subnets of ::/0 need all 128 host bits, which only the top bit of Count can express. A
  // prefix of 0 gives the block itself.
  split = splitBlock(analysisOf("::/0"), SplitMode::Count, u"340282366920938463463374607431768211456");
  ASSERT_TRUE(split.ok());
  EXPECT_EQ(split.value().prefix, 128);
  split = splitBlock(analysisOf("::/0"), SplitMode::Prefix, u"0");
  ASSERT_TRUE(split.ok());
  EXPECT_EQ(split.value().subnets.size(), 1u);
  EXPECT_EQ(split.value().subnets[0].cidr, "::/0");

  // Non-digits, signs and decimals are refused before parsing. 257 needs 9 bits against a /24's 8,
  // and 2^128 + 1 needs 129 bits. A count beyond 2^129 saturates and gets the same message. A
  // prefix is refused when shorter than the block's or above 32.
  const std::tuple<const char*, SplitMode, const char*, const char*> errors[] = {
      {"192.168.1.0/24", SplitMode::Count, "x", "Enter a whole number of subnets."},
      {"192.168.1.0/24", SplitMode::Count, "-1", "Enter a whole number of subnets."},
      {"192.168.1.0/24", SplitMode::Prefix, "2.5", "Enter a prefix length, such as 26."},
      {"192.168.1.0/24", SplitMode::Count, "0", "Enter a whole number of subnets, 1 or more."},
      {"192.168.1.0/24", SplitMode::Count, "257", "A /24 can hold at most 256 subnets."},
      {"::/0", SplitMode::Count, "340282366920938463463374607431768211457",
       "A /0 can hold at most 340,282,366,920,938,463,463,374,607,431,768,211,456 (2^128) subnets."},
      {"::/0", SplitMode::Count, "99999999999999999999999999999999999999999999999999",
       "A /0 can hold at most 340,282,366,920,938,463,463,374,607,431,768,211,456 (2^128) subnets."},
      {"192.168.1.0/24", SplitMode::Prefix, "16",
       "The new prefix must be /24 or longer. A shorter prefix makes a bigger block, not a subnet."},
      {"192.168.1.0/24", SplitMode::Prefix, "33", "An IPv4 prefix is from 0 to 32."},
  };
  for (const auto& [block, mode, field, message] : errors) {
    const auto result = splitBlock(analysisOf(block), mode, u16(field));
    EXPECT_EQ(result ? std::string() : result.error().message, message) << block << " " << field;
  }
}

}  // namespace
}  // namespace brambix::ip_cidr
