#include "core/lib/keys/pem.h"

#include "core/lib/codec/base64.h"

namespace brambix::keys {
namespace {

constexpr std::string_view kBegin = "-----BEGIN ";
constexpr std::string_view kDashes = "-----";

bool isLabelCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' '; }

}  // namespace

std::optional<PemBlock> findPemBlock(std::string_view text) {
  for (std::size_t begin = text.find(kBegin); begin != std::string_view::npos; begin = text.find(kBegin, begin + 1)) {
    const std::size_t labelStart = begin + kBegin.size();
    std::size_t labelEnd = labelStart;
    while (labelEnd < text.size() && isLabelCharacter(text[labelEnd])) ++labelEnd;
    if (labelEnd == labelStart || text.substr(labelEnd, kDashes.size()) != kDashes) continue;
    const std::string label(text.substr(labelStart, labelEnd - labelStart));
    const std::string endLine = "-----END " + label + "-----";
    const std::size_t bodyStart = labelEnd + kDashes.size();
    const std::size_t end = text.find(endLine, bodyStart);
    if (end == std::string_view::npos) continue;
    return PemBlock{label, text.substr(bodyStart, end - bodyStart)};
  }
  return std::nullopt;
}

std::string pemWrap(std::string_view label, ByteView der, std::size_t lineLength) {
  const std::string body = codec::encodeBase64(der);
  std::string out = "-----BEGIN " + std::string(label) + "-----\n";
  for (std::size_t at = 0; at < body.size(); at += lineLength) {
    out.append(body, at, lineLength);
    out.push_back('\n');
  }
  out += "-----END " + std::string(label) + "-----";
  return out;
}

}  // namespace brambix::keys
