/*
 * Calls rangeToCidrs and mergeBlocks directly on UTF-16 input and checks the CIDR strings they
 * return and the per-item errors that mergeBlocks collects. The helper cidrsOf parses text as
 * either a range or a block and converts it, and calling value() makes a parse failure end the
 * test rather than yield a list. The cases sit at both ends of the IPv4 and IPv6 spaces, including
 * the whole space as a single /0.
 */
#include <gtest/gtest.h>

#include "core/lib/text/utf16.h"
#include "core/tools/ip-cidr/cidr_ranges.h"

namespace brambix::ip_cidr {
namespace {

using Lines = std::vector<std::string>;

Lines cidrsOf(std::u16string_view text) { return rangeToCidrs(parseRangeOrBlock(text).value()); }

TEST(IpCidrRangeToCidrs, TakesTheLargestAlignedBlockAtEachStep) {
  EXPECT_EQ(cidrsOf(u"10.0.0.5 - 10.0.0.20"),
            (Lines{"10.0.0.5/32", "10.0.0.6/31", "10.0.0.8/29", "10.0.0.16/30", "10.0.0.20/32"}));
  EXPECT_EQ(cidrsOf(u"0.0.0.0 - 255.255.255.255"), Lines{"0.0.0.0/0"});
  EXPECT_EQ(cidrsOf(u"0.0.0.0 - 0.0.0.2"), (Lines{"0.0.0.0/31", "0.0.0.2/32"}));
  EXPECT_EQ(cidrsOf(u"255.255.255.254 - 255.255.255.255"), Lines{"255.255.255.254/31"});
  EXPECT_EQ(cidrsOf(u"255.255.255.253 - 255.255.255.255"), (Lines{"255.255.255.253/32", "255.255.255.254/31"}));
  EXPECT_EQ(cidrsOf(u":: - ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"), Lines{"::/0"});
  // From ::1 to the top there is one block for each prefix length, /128 at ::1 up to /1 at 8000::,
  // which makes 128 blocks.
  EXPECT_EQ(cidrsOf(u"::1 - ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff").size(), 128u);
  EXPECT_EQ(cidrsOf(u"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff - ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff"),
            Lines{"ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff/128"});
  // A block with host bits set comes out as its network address.
  EXPECT_EQ(cidrsOf(u"10.1.2.3/16"), Lines{"10.1.0.0/16"});
}

TEST(IpCidrMerge, JoinsAdjacentAndOverlappingBlocksPerVersion) {
  const auto merged = mergeBlocks(
      u"2001:db8::/33\r\n"
      u"10.0.1.0/24, 10.0.0.0/24 # two halves\n"
      u"2001:db8:8000::/33\n"
      u"\n"
      u"10.0.0.5 - 10.0.3.255\n"
      u"# only a comment\r\n"
      u"192.168.0.1\n"
      u"192.168.0.0");
  EXPECT_EQ(merged.cidrs, (Lines{"10.0.0.0/22", "192.168.0.0/31", "2001:db8::/32"}));
  EXPECT_TRUE(merged.errors.empty());
}

TEST(IpCidrMerge, ReportsBadItemsWithTheirLinesAndStillMergesTheRest) {
  const auto merged = mergeBlocks(u"10.0.0.0/8\r\nbad, 10.0.0.1 - 9.0.0.0\n11.0.0.0/8\rx\n255.255.255.255, 0.0.0.0/1");
  EXPECT_EQ(merged.cidrs, (Lines{"0.0.0.0/1", "255.255.255.255/32"}));
  ASSERT_EQ(merged.errors.size(), 3u);
  EXPECT_EQ(merged.errors[0].line, 2u);
  EXPECT_EQ(merged.errors[0].text, "bad");
  EXPECT_EQ(merged.errors[0].error, "\"bad\" is not an IP address. An IPv6 address needs colons between groups.");
  EXPECT_EQ(merged.errors[1].error, "The start address is after the end address.");
  // A lone CR does not end a line.
  EXPECT_EQ(merged.errors[2].line, 3u);
  EXPECT_EQ(merged.errors[2].text, "11.0.0.0/8\rx");
}

TEST(IpCidrMerge, JoinsRangesThatReachTheTopOfTheSpace) {
  // The two /24s and the last IPv4 address join into a /23 that ends at the top of the space.
  // ffff:ffff::/32 lies inside ffff::/16.
  const auto merged = mergeBlocks(u"255.255.255.0/24\n255.255.255.255\n255.255.254.0/24\nffff::/16\nffff:ffff::/32");
  EXPECT_EQ(merged.cidrs, (Lines{"255.255.254.0/23", "ffff::/16"}));
}

}  // namespace
}  // namespace brambix::ip_cidr
