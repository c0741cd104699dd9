// QR Generator's routines as the interface calls them (ui/tools/qr-generator/qrGeneratorCore.ts).
//
//   qrPayload(utf8, length)  -> the payload, or the form's message. The argument is the
//                               type, then field names and values, separated by NUL characters.
//   qrSvg(utf8, length)      -> the SVG text. The argument is "n\0size\0modules\0logo", the
//                               modules as n × n characters "0" and "1".
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/bind.h>

#include "core/tools/qr-generator/payloads.h"
#include "core/wasm/boundary.h"

namespace brambix::wasm {
namespace {

std::vector<std::string_view> nulSeparated(Pointer utf8, std::uint32_t length) {
  const std::string_view text(reinterpret_cast<const char*>(utf8), length);
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at)
    if (at == text.size() || text[at] == '\0') parts.push_back(text.substr(start, at - start)), start = at + 1;
  return parts;
}

Pointer qrPayload(Pointer utf8, std::uint32_t length) {
  const auto parts = nulSeparated(utf8, length);
  qr_generator::Fields fields;
  for (std::size_t i = 1; i + 1 < parts.size(); i += 2) fields.emplace_back(parts[i], parts[i + 1]);
  auto result = qr_generator::buildPayload(parts[0], fields);
  if (!result) return errorResult(result.error());
  return textResult(result.value());
}

Pointer qrSvg(Pointer utf8, std::uint32_t length) {
  const auto parts = nulSeparated(utf8, length);
  if (parts.size() != 4) return errorResult(makeError("Unable to create the QR code image."));
  const int n = std::stoi(std::string(parts[0]));
  const int size = std::stoi(std::string(parts[1]));
  std::vector<bool> modules;
  for (char c : parts[2]) modules.push_back(c == '1');
  if (n <= 0 || modules.size() != static_cast<std::size_t>(n) * n)
    return errorResult(makeError("Unable to create the QR code image."));
  return textResult(qr_generator::svgText(modules, n, size, parts[3]));
}

EMSCRIPTEN_BINDINGS(brambix_qr_generator) {
  emscripten::function("qrPayload", &qrPayload);
  emscripten::function("qrSvg", &qrSvg);
}

}  // namespace
}  // namespace brambix::wasm
