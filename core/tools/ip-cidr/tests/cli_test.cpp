/*
 * Runs the ip command end to end through testing::run, which takes the argument words and a
 * standard-input text and returns an Outcome holding the exit status, standard output and standard
 * error. Each test pins the exact text: the labelled lines of analyze, the one-line answers of
 * contains, split and range, blocks merged from standard input, and each failure message with its
 * exit code. The table-driven tests loop over Case structs and attach the subcommand word to each
 * expectation, so a failing case can be told apart from the others.
 */
#include <gtest/gtest.h>

#include "cli/registry.h"
#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(IpCidrCommand, AnalyzesABlockAsLabelledLines) {
  const Outcome r = run({"ip", "analyze", "172.16.5.4", "255.255.240.0"}, "");
  // Streaming r.err shows the command's message whenever the status check fails.
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out,
            "Type: Private\n"
            "Detail: Private address space (RFC 1918). Not routed on the internet.\n"
            "Class: B\n"
            "CIDR block: 172.16.0.0/20\n"
            "Network address: 172.16.0.0\n"
            "Broadcast address: 172.16.15.255\n"
            "First usable host: 172.16.0.1\n"
            "Last usable host: 172.16.15.254\n"
            "Netmask: 255.255.240.0\n"
            "Wildcard mask: 0.0.15.255\n"
            "Prefix length: /20\n"
            "Total addresses: 4,096\n"
            "Usable hosts: 4,094\n"
            "Note: The network and broadcast addresses are not usable as hosts.\n"
            "Decimal: 2886731012\n"
            "Hex: 0xAC100504\n"
            "IPv4-mapped IPv6: ::ffff:172.16.5.4\n"
            "IPv4-mapped IPv6 (hex): ::ffff:ac10:504\n"
            "Reverse DNS name: 4.5.16.172.in-addr.arpa\n"
            "Reverse DNS zone: 16.172.in-addr.arpa\n"
            "Binary: 10101100.00010000.00000101.00000100\n"
            "Netmask binary: 11111111.11111111.11110000.00000000\n");
  // A successful analysis writes nothing at all to standard error.
  EXPECT_EQ(r.err, "");
}

TEST(IpCidrCommand, ChecksSplitsAndConvertsRanges) {
  struct Case {
    std::vector<std::string> words;
    std::string out;
  };
  for (const Case& c : {
           Case{{"ip", "contains", "10.0.0.0/8", "10.1.0.0/16"}, "Inside the block.\n"},
           Case{{"ip", "contains", "10.0.0.0/8", "9.0.0.0", "-", "10.0.0.1"},
                "Partly inside the block. Some addresses fall outside it.\n"},
           Case{{"ip", "contains", "10.0.0.0/8", "11.0.0.1"}, "Outside the block.\n"},
           Case{{"ip", "split", "192.168.1.0/24", "--count", "3"},
                "4 subnets of /26, with 64 addresses each.\n192.168.1.0/26\n192.168.1.64/26\n192.168.1.128/26\n"
                "192.168.1.192/26\n"},
           Case{{"ip", "split", "10.0.0.0/30", "--prefix=31"},
                "2 subnets of /31, with 2 addresses each.\n10.0.0.0/31\n10.0.0.2/31\n"},
           Case{{"ip", "range", "10.0.0.5", "-", "10.0.0.20"},
                "10.0.0.5/32\n10.0.0.6/31\n10.0.0.8/29\n10.0.0.16/30\n10.0.0.20/32\n"},
           Case{{"ip-cidr", "range", "2001:db8::/33"}, "2001:db8::/33\n"},
       }) {
    // The words go to the command as they are, with an empty standard input.
    const Outcome r = run(c.words, "");
    EXPECT_EQ(r.status, kExitOk) << c.words[1] << r.err;
    EXPECT_EQ(r.out, c.out) << c.words[1];
    EXPECT_EQ(r.err, "");
  }
}

TEST(IpCidrCommand, MergesAListAndReportsBadLinesOnStandardError) {
  Outcome r = run({"ip", "merge"}, "10.0.1.0/24\r\n10.0.0.0/24\n2001:db8::/33, 2001:db8:8000::/33\n");
  EXPECT_EQ(r.status, kExitOk) << r.err;
  EXPECT_EQ(r.out, "10.0.0.0/23\n2001:db8::/32\n");
  EXPECT_EQ(r.err, "");

  r = run({"ip", "merge"}, "10.0.0.0/24\ncafe # what\n10.0.1.0/24, 1.2.3.4/33\n");
  EXPECT_EQ(r.status, kExitFailure);
  EXPECT_EQ(r.out, "10.0.0.0/23\n");
  EXPECT_EQ(r.err,
            "Line 2: \"cafe\" is not an IP address. An IPv6 address needs colons between groups.\n"
            "Line 3: An IPv4 prefix is from 0 to 32. This one is 33.\n");
}

TEST(IpCidrCommand, FailsWithTheMessageOrAUsageError) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string err;
  };
  for (const Case& c : {
           Case{{"ip", "analyze", "010.1.1.1"},
                kExitFailure,
                "The first part (\"010\") has a leading zero. Some tools read it as octal, so remove the zero.\n"},
           Case{{"ip", "analyze"}, kExitFailure, "Enter an IP address or a CIDR block.\n"},
           Case{{"ip", "contains", "10.0.0.0/8", "::1"},
                kExitFailure,
                "The block is IPv4, but this is IPv6. Compare addresses of the same version.\n"},
           Case{
               {"ip", "split", "10.0.0.0/24", "--count", "300"}, kExitFailure, "A /24 can hold at most 256 subnets.\n"},
           Case{{"ip", "range", "10.0.0.9 - 10.0.0.1"}, kExitFailure, "The start address is after the end address.\n"},
           Case{{"ip", "split", "10.0.0.0/24"},
                kExitUsage,
                "brambix ip: give one of --count N and --prefix P. Run 'brambix ip --help' for usage.\n"},
       }) {
    const Outcome r = run(c.words, "");
    EXPECT_EQ(r.status, c.status) << c.words[1];
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err) << c.words[1];
  }
}

}  // namespace
}  // namespace brambix::cli
