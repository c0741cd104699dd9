// brambix ip <verb>: the IP / CIDR Calculator on the command line. Addresses and
// blocks are given as arguments; words after the verb are joined by spaces, so
// `brambix ip analyze 172.16.5.4 255.255.240.0` and `brambix ip range 10.0.0.5 - 10.0.0.20`
// read as typed. Only merge reads a file (or standard input).
#include <string>

#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/ip-cidr/address_format.h"
#include "core/tools/ip-cidr/analysis.h"
#include "core/tools/ip-cidr/cidr_ranges.h"
#include "core/tools/ip-cidr/split.h"

namespace brambix::cli {
namespace {

using namespace ip_cidr;

std::u16string joinedWords(const Invocation& call, std::string_view name) {
  std::string joined;
  for (const std::string& word : call.positionals(name)) joined += (joined.empty() ? "" : " ") + word;
  return text::utf8ToUtf16(joined);
}

// Writes one "Label: value" line per field, in this order: type, detail, the class (IPv4 only),
// the block rows, the host note, then the representation rows.
int analyzeVerb(Invocation& call) {
  const auto analysis = analyzeBlock(joinedWords(call, "TEXT"));
  // A parse error ends the verb through call.failure, with nothing written.
  if (!analysis) return call.failure(analysis.error());
  const Analysis& a = analysis.value();
  std::string out;
  const auto line = [&](const std::string& label, const std::string& value) { out += label + ": " + value + "\n"; };
  line("Type", a.type.label);
  line("Detail", a.type.detail);
  if (a.version == 4) line("Class", a.ipv4Class);
  for (const ValueRow& row : blockRows(a)) line(row.label, row.shown);
  line("Note", a.hostNote);
  for (const ValueRow& row : representationRows(a)) line(row.label, row.shown);
  call.write(out);
  return kExitOk;
}

int containsVerb(Invocation& call) {
  // The block comes from the single BLOCK argument; the thing to test is all the TEXT words
  // joined.
  const auto analysis = analyzeBlock(text::utf8ToUtf16(call.positional("BLOCK")));
  if (!analysis) return call.failure(analysis.error());
  const auto verdict = containsCheck(analysis.value(), joinedWords(call, "TEXT"));
  if (!verdict) return call.failure(verdict.error());
  call.write(containmentText(verdict.value()) + "\n");
  return kExitOk;
}

int splitVerb(Invocation& call) {
  const auto count = call.option("--count");
  const auto prefix = call.option("--prefix");
  // Exactly one of the two options is required: giving both, or neither, is a usage error.
  if (count.has_value() == prefix.has_value()) return call.usage("give one of --count N and --prefix P");
  const auto analysis = analyzeBlock(text::utf8ToUtf16(call.positional("BLOCK")));
  if (!analysis) return call.failure(analysis.error());
  // The option's text goes to splitBlock unparsed, so splitBlock does the digit checks and writes
  // their messages.
  const auto split = splitBlock(analysis.value(), count ? SplitMode::Count : SplitMode::Prefix,
                                text::utf8ToUtf16(count ? *count : *prefix));
  if (!split) return call.failure(split.error());
  std::string out = splitSummary(split.value()) + "\n";
  // Only the listed subnets are written, at most the split's list limit; the summary line says
  // when the list is cut.
  for (const Subnet& subnet : split.value().subnets) out += subnet.cidr + "\n";
  call.write(out);
  return kExitOk;
}

int rangeVerb(Invocation& call) {
  const auto range = parseRangeOrBlock(joinedWords(call, "TEXT"));
  if (!range) return call.failure(range.error());
  std::string out;
  for (const std::string& cidr : rangeToCidrs(range.value())) out += cidr + "\n";
  call.write(out);
  return kExitOk;
}

// Lines are read and parsed one at a time, and the blocks written as they are
// made, so a list of millions of blocks needs little more than its own ranges.
int mergeVerb(Invocation& call) {
  // The whole input is read into one UTF-8 string first.
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  BlockMerger merger;
  // Each line is converted to UTF-16 on its own, so only one converted line exists at a time.
  forEachLine(std::string_view(input.value()),
              [&](std::string_view line, std::size_t number) { merger.addLine(text::utf8ToUtf16(line), number); });
  // Frees the input text before the output is built, so the input and the output are not held in
  // memory together.
  input.value() = std::string();
  std::string out;
  merger.finish([&](const Cidr& cidr, int version) {
    out += formatCidr(cidr.network, cidr.prefix, version);
    out.push_back('\n');
    // Output is flushed in pieces of about 64 KiB (1 << 16 bytes), so the text of millions of
    // blocks never collects in one string.
    if (out.size() >= (1u << 16)) {
      call.write(out);
      out.clear();
    }
  });
  call.write(out);
  // Items that did not read are reported after every block is written. The verb then exits with a
  // failure even though the merged blocks were already written.
  for (const MergeError& error : merger.errors())
    call.notice("Line " + std::to_string(error.line) + ": " + error.error);
  return merger.errors().empty() ? kExitOk : kExitFailure;
}

// Registered as "ip-cidr" with the other name "ip". Each verb entry gives its name, description,
// options, positional arguments and handler.
const Tool tool{
    "ip-cidr",
    {"ip"},
    "IP / CIDR Calculator",
    {
        {"analyze",
         "Describes an address or block: network, hosts, masks, counts, type and other forms.",
         {},
         {repeated("TEXT")},
         &analyzeVerb},
        {"contains",
         "Tells whether an address, block or range is inside the block.",
         {},
         {required("BLOCK"), repeated("TEXT")},
         &containsVerb},
        {"split",
         "Splits the block into equal subnets: a summary line, then the first 256 subnets.",
         {valued("--count", "N", "the number of subnets"), valued("--prefix", "P", "the subnets' prefix length")},
         {required("BLOCK")},
         &splitVerb},
        {"range",
         "Writes a range (\"10.0.0.5 - 10.0.0.20\") or block as the fewest CIDR blocks.",
         {},
         {repeated("TEXT")},
         &rangeVerb},
        {"merge",
         "Merges a list of blocks, addresses and ranges (one or more a line, \",\" between, \"#\" comments) into the "
         "fewest blocks; items that do not read are reported as \"Line n: message\".",
         {},
         {inputFile()},
         &mergeVerb},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
