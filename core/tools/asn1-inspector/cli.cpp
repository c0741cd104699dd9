// brambix asn1 [json] [--from der|pem|hex|base64] [FILE]: the BER/DER tree of a
// file or pipe, as an outline or as the interface's JSON export.
#include <string>

#include "cli/registry.h"
#include "core/lib/text/utf16.h"
#include "core/tools/asn1-inspector/decode.h"
#include "core/tools/asn1-inspector/export.h"
#include "core/tools/asn1-inspector/input_bytes.h"

namespace brambix::cli {
namespace {

// der input goes to the decoder as raw bytes. pem, hex and base64 input is converted from UTF-8 to
// UTF-16 text and turned into bytes first.
Result<std::vector<asn1_inspector::Node>> readTree(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return input.error();
  const std::string from = call.option("--from").value_or("der");
  const std::string& data = input.value();
  if (from == "der")
    return asn1_inspector::decodeAsn1({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
  // Any value other than pem or hex that reaches here is read as Base64.
  const auto format = from == "pem"   ? asn1_inspector::InputFormat::Pem
                      : from == "hex" ? asn1_inspector::InputFormat::Hex
                                      : asn1_inspector::InputFormat::Base64;
  auto bytes = asn1_inspector::inputBytes(text::utf8ToUtf16(data), format);
  if (!bytes) return bytes.error();
  return asn1_inspector::decodeAsn1(bytes.value());
}

int outline(Invocation& call) {
  auto tree = readTree(call);
  if (!tree) return call.failure(tree.error());
  // The exit status reports whether the write succeeded; the outline already ends each line with a
  // newline.
  return call.write(text::utf16ToUtf8(asn1_inspector::outline(tree.value()))) ? kExitOk : kExitFailure;
}

int json(Invocation& call) {
  auto tree = readTree(call);
  if (!tree) return call.failure(tree.error());
  // The JSON export ends without a newline, so one is added for terminal output.
  return call.write(text::utf16ToUtf8(asn1_inspector::nodesJson(tree.value())) + "\n") ? kExitOk : kExitFailure;
}

constexpr Option fromOption() {
  return choice("--from", "der|pem|hex|base64", "der", "how the input is written (der: raw bytes)");
}

// The empty subcommand prints the outline and json prints the export. Both take --from and an
// input file, and the tool is also listed under asn1-inspector.
const Tool tool{
    "asn1",
    {"asn1-inspector"},
    "ASN.1 Inspector: the tag-length-value tree of definite-length BER/DER",
    {
        {"", "Prints the tree, one element a line, two spaces a level.", {fromOption()}, {inputFile()}, &outline},
        {"json", "Prints the tree as JSON, as the interface copies it.", {fromOption()}, {inputFile()}, &json},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
