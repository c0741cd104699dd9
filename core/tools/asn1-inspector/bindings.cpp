// ASN.1 Inspector's routines as the interface calls them (ui/tools/asn1-inspector/asn1InspectorCore.ts).
//
//   asn1InspectorDecodeText(text, length, format)  -> the node list as JSON, or the message
//                                                     (format: UTF-16 "pem", "hex" or "base64")
//   asn1InspectorDecodeBytes(bytes, length)        -> the same for a file's bytes
#include <cstdint>
#include <string_view>

#include <emscripten/bind.h>

#include "core/tools/asn1-inspector/decode.h"
#include "core/tools/asn1-inspector/export.h"
#include "core/tools/asn1-inspector/input_bytes.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

Pointer treeResult(std::span<const std::uint8_t> bytes) {
  auto tree = asn1_inspector::decodeAsn1(bytes);
  if (!tree) return errorResult(tree.error());
  return textResult(asn1_inspector::nodesJson(tree.value()));
}

Pointer asn1InspectorDecodeText(Pointer text, std::uint32_t length, Pointer format, std::uint32_t formatLength) {
  const std::u16string_view name = textArgument(format, formatLength);
  const auto chosen = name == u"hex"      ? asn1_inspector::InputFormat::Hex
                      : name == u"base64" ? asn1_inspector::InputFormat::Base64
                                          : asn1_inspector::InputFormat::Pem;
  auto bytes = asn1_inspector::inputBytes(textArgument(text, length), chosen);
  if (!bytes) return errorResult(bytes.error());
  return treeResult(bytes.value());
}

Pointer asn1InspectorDecodeBytes(Pointer bytes, std::uint32_t length) {
  return treeResult(bytesArgument(bytes, length));
}

EMSCRIPTEN_BINDINGS(brambix_asn1_inspector) {
  emscripten::function("asn1InspectorDecodeText", &asn1InspectorDecodeText);
  emscripten::function("asn1InspectorDecodeBytes", &asn1InspectorDecodeBytes);
}

}  // namespace
}  // namespace brambix::wasm
