// The IP / CIDR Calculator's routines as the interface calls them
// (ui/tools/ip-cidr/ipCidrCore.ts and ui/lib/ip/). Text goes in as UTF-16 code
// units; answers of several values are JSON text.
//
//   ipCidrAnalyze(text)               -> { version, prefix, cidr, hostLine, type, detail, ipv4Class, note,
//                                          rows: [{ label, shown, copied }],
//                                          representations: [{ label, shown, copied, binaryPrefix }] }
//   ipCidrContains(block, text)       -> "inside" | "partial" | "outside", or the message
//   ipCidrSplit(block, byPrefix, field) -> { summary, cut (1: more subnets than listed),
//                                          subnets: [{ cidr, range }] }, or the message
//   ipCidrRange(text)                 -> the CIDR blocks, one a line, or the message
//   ipCidrMerge(text)                 -> { cidrs (one a line), count, errors: [{ line, text, error }] }
//   ipCidrParseAddress(text)          -> { version }, or the message
//   ipCidrParseBlock(text)            -> { version, prefix }, or the message
#include <cstdint>
#include <string>

#include <emscripten/bind.h>

#include "core/tools/ip-cidr/address_format.h"
#include "core/tools/ip-cidr/analysis.h"
#include "core/tools/ip-cidr/cidr_ranges.h"
#include "core/tools/ip-cidr/split.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using namespace ip_cidr;

// binaryPrefix is written only when it is 0 or more. ValueRow defaults it to -1, so only the two
// binary rows from representationRows carry it, including a /0 block.
void writeRows(ReplyWriter& reply, const std::vector<ValueRow>& rows) {
  reply.beginArray();
  for (const ValueRow& row : rows) {
    reply.beginObject().key("label").string(row.label).key("shown").string(row.shown).key("copied").string(row.copied);
    if (row.binaryPrefix >= 0) reply.key("binaryPrefix").number(static_cast<std::uint64_t>(row.binaryPrefix));
    reply.endObject();
  }
  reply.endArray();
}

// A parse error returns through errorResult before any JSON is written.
Pointer ipCidrAnalyze(Pointer text, std::uint32_t length) {
  const auto analysis = analyzeBlock(textArgument(text, length));
  if (!analysis) return errorResult(analysis.error());
  const Analysis& a = analysis.value();
  ReplyWriter reply;
  // hostLine and ipv4Class both go through stringOrNull, with an empty string when there is no
  // host line or the block is IPv6.
  reply.beginObject()
      .key("version")
      .number(static_cast<std::uint64_t>(a.version))
      .key("prefix")
      .number(static_cast<std::uint64_t>(a.prefix))
      .key("cidr")
      .string(formatCidr(a.network, a.prefix, a.version))
      .key("hostLine")
      .stringOrNull(hostInBlockLine(a).value_or(""))
      .key("type")
      .string(a.type.label)
      .key("detail")
      .string(a.type.detail)
      .key("ipv4Class")
      .stringOrNull(a.ipv4Class)
      .key("note")
      .string(a.hostNote)
      .key("rows");
  // rows holds the block card; representations holds the other forms of the entered address.
  writeRows(reply, blockRows(a));
  reply.key("representations");
  writeRows(reply, representationRows(a));
  reply.endObject();
  return textResult(reply.text());
}

// The block is parsed first, so its error is reported even when the second text is bad too. A
// version mismatch comes back from containsCheck as a message.
Pointer ipCidrContains(Pointer block, std::uint32_t blockLength, Pointer text, std::uint32_t length) {
  const auto analysis = analyzeBlock(textArgument(block, blockLength));
  if (!analysis) return errorResult(analysis.error());
  const auto verdict = containsCheck(analysis.value(), textArgument(text, length));
  if (!verdict) return errorResult(verdict.error());
  // Outside breaks out of the switch to the final return, which also covers any unlisted value.
  switch (verdict.value()) {
    case Containment::Inside: return textResult(std::string("inside"));
    case Containment::Partial: return textResult(std::string("partial"));
    case Containment::Outside: break;
  }
  return textResult(std::string("outside"));
}

// Any nonzero byPrefix selects Prefix mode and zero selects Count; splitBlock reads the field text
// under that mode.
Pointer ipCidrSplit(Pointer block, std::uint32_t blockLength, std::uint32_t byPrefix, Pointer field,
                    std::uint32_t fieldLength) {
  const auto analysis = analyzeBlock(textArgument(block, blockLength));
  if (!analysis) return errorResult(analysis.error());
  const auto split =
      splitBlock(analysis.value(), byPrefix ? SplitMode::Prefix : SplitMode::Count, textArgument(field, fieldLength));
  if (!split) return errorResult(split.error());
  ReplyWriter reply;
  // cut is 1 when splitIsCut reports more subnets than are listed. Each subnet also gets its
  // network and last address joined by " - ".
  reply.beginObject()
      .key("summary")
      .string(splitSummary(split.value()))
      .key("cut")
      .number(splitIsCut(split.value()) ? 1 : 0)
      .key("subnets")
      .beginArray();
  for (const Subnet& subnet : split.value().subnets) {
    const std::string range = formatAddress(subnet.network, split.value().version) + " - " +
                              formatAddress(subnet.last, split.value().version);
    reply.beginObject().key("cidr").string(subnet.cidr).key("range").string(range).endObject();
  }
  reply.endArray().endObject();
  return textResult(reply.text());
}

Pointer ipCidrRange(Pointer text, std::uint32_t length) {
  const auto range = parseRangeOrBlock(textArgument(text, length));
  if (!range) return errorResult(range.error());
  std::string lines;
  // Blocks are joined by newlines with no trailing newline, and an empty list gives empty text.
  for (const std::string& cidr : rangeToCidrs(range.value())) lines += (lines.empty() ? "" : "\n") + cidr;
  return textResult(lines);
}

Pointer ipCidrMerge(Pointer text, std::uint32_t length) {
  // Each line goes to the merger with its number. Bad lines are kept as errors rather than
  // stopping the merge, and the merged blocks come out through finish.
  BlockMerger merger;
  forEachLine(textArgument(text, length),
              [&](std::u16string_view line, std::size_t number) { merger.addLine(line, number); });
  std::string lines;
  std::uint64_t count = 0;
  merger.finish([&](const Cidr& cidr, int version) {
    // The separator goes before every block but the first, and count ends as the number of blocks
    // written.
    if (count++ > 0) lines.push_back('\n');
    lines += formatCidr(cidr.network, cidr.prefix, version);
  });
  ReplyWriter reply;
  reply.beginObject().key("cidrs").string(lines).key("count").number(count).key("errors").beginArray();
  for (const MergeError& error : merger.errors())
    reply.beginObject()
        .key("line")
        .number(error.line)
        .key("text")
        .string(error.text)
        .key("error")
        .string(error.error)
        .endObject();
  reply.endArray().endObject();
  return textResult(reply.text());
}

// Only the version is returned; an invalid address gives the parser's message instead.
Pointer ipCidrParseAddress(Pointer text, std::uint32_t length) {
  const auto address = parseAddress(textArgument(text, length));
  if (!address) return errorResult(address.error());
  ReplyWriter reply;
  reply.beginObject().key("version").number(static_cast<std::uint64_t>(address.value().version)).endObject();
  return textResult(reply.text());
}

// A bare address reports the full prefix, 32 or 128, because parseBlock gives it that width.
Pointer ipCidrParseBlock(Pointer text, std::uint32_t length) {
  const auto block = parseBlock(textArgument(text, length));
  if (!block) return errorResult(block.error());
  ReplyWriter reply;
  reply.beginObject()
      .key("version")
      .number(static_cast<std::uint64_t>(block.value().address.version))
      .key("prefix")
      .number(static_cast<std::uint64_t>(block.value().prefix))
      .endObject();
  return textResult(reply.text());
}

// Registers each routine under the name the JavaScript side calls it by.
EMSCRIPTEN_BINDINGS(brambix_ip_cidr) {
  emscripten::function("ipCidrAnalyze", &ipCidrAnalyze);
  emscripten::function("ipCidrContains", &ipCidrContains);
  emscripten::function("ipCidrSplit", &ipCidrSplit);
  emscripten::function("ipCidrRange", &ipCidrRange);
  emscripten::function("ipCidrMerge", &ipCidrMerge);
  emscripten::function("ipCidrParseAddress", &ipCidrParseAddress);
  emscripten::function("ipCidrParseBlock", &ipCidrParseBlock);
}

}  // namespace
}  // namespace brambix::wasm
