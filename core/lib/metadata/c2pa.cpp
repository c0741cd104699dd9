/*
 * Recognises a C2PA or other JUMBF store from its raw bytes and names the tool that made it,
 * without decoding the manifest's CBOR. The generator comes from two byte scans. The first looks
 * for a CBOR "name" text just after "claim_generator_info". Failing that, the second looks for a
 * short printable run after a bare "claim_generator". parseC2paStore adds one Provenance finding
 * with the store kind, generator and size, plus a separate Ai finding when the store's text names
 * an AI tool.
 */
#include "core/lib/metadata/c2pa.h"

#include "core/lib/metadata/ai_names.h"

namespace brambix::metadata {
namespace {

// Plain ASCII only. Any byte at or above 0x80 fails whether char is signed or not, so names with
// non-ASCII letters are never accepted.
bool printable(char c) { return c >= 0x20 && c <= 0x7E; }
bool alphanumeric(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The CBOR text that starts at `at`, when it holds 3 to 80 printable characters.
std::optional<std::string> cborText(std::string_view bytes, std::size_t at) {
  if (at >= bytes.size()) return std::nullopt;
  const auto header = static_cast<unsigned char>(bytes[at]);
  std::size_t length = 0, start = at + 1;
  // CBOR text headers 0x60 to 0x77 hold the length themselves (header minus 0x60), while 0x78 puts
  // it in the next byte. Longer length forms are not read. Example: header 0x6d gives 13
  // characters, starting one byte later.
  if (header >= 0x60 && header <= 0x77) {
    length = header - 0x60;
  } else if (header == 0x78 && at + 1 < bytes.size()) {
    length = static_cast<unsigned char>(bytes[at + 1]);
    start = at + 2;
  } else {
    return std::nullopt;
  }
  // The length is checked against the bytes left before slicing, so a header near the end of a cut
  // store yields nothing.
  if (length < 3 || length > 80 || start + length > bytes.size()) return std::nullopt;
  const std::string_view text = bytes.substr(start, length);
  for (const char c : text)
    if (!printable(c)) return std::nullopt;
  return std::string(text);
}

std::optional<std::string> fromGeneratorInfo(std::string_view bytes) {
  constexpr std::string_view kInfo = "claim_generator_info";
  constexpr std::string_view kName = "\x64name";
  for (std::size_t at = bytes.find(kInfo); at != std::string_view::npos; at = bytes.find(kInfo, at + 1)) {
    // Only the 64 bytes after the key are searched, and substr clamps the window at the end of the
    // data. The key is 0x64 then "name", a text of length 4 by the rule in cborText. The value
    // must start right after it.
    const std::string_view window = bytes.substr(at + kInfo.size(), 64);
    const std::size_t name = window.find(kName);
    if (name == std::string_view::npos) continue;
    if (auto text = cborText(bytes, at + kInfo.size() + name + kName.size())) return text;
  }
  return std::nullopt;
}

// "claim_generator" (not "_info"), 1 to 4 other characters, then a printable run.
std::optional<std::string> fromClaimGenerator(std::string_view bytes) {
  constexpr std::string_view kClaim = "claim_generator";
  for (std::size_t at = bytes.find(kClaim); at != std::string_view::npos; at = bytes.find(kClaim, at + 1)) {
    const std::size_t after = at + kClaim.size();
    if (bytes.substr(after, 5) == "_info") continue;
    // Gaps are tried longest first. Every gap byte must be non-alphanumeric, and the run after it
    // must hold 3 to 80 printable bytes. Example: for "claim_generator: Phone Camera/1.0\x01",
    // gaps 4 and 3 fail on letters. Gap 2 (": ") then gives "Phone Camera/1.0", which ends at the
    // non-printable 0x01.
    for (std::size_t gap = 4; gap >= 1; --gap) {
      if (after + gap > bytes.size()) continue;
      bool separators = true;
      for (std::size_t i = after; i < after + gap; ++i) separators = separators && !alphanumeric(bytes[i]);
      if (!separators) continue;
      std::size_t end = after + gap;
      while (end < bytes.size() && end - (after + gap) < 80 && printable(bytes[end])) ++end;
      if (end - (after + gap) >= 3) return std::string(bytes.substr(after + gap, end - (after + gap)));
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> c2paGenerator(std::string_view latin1) {
  if (auto name = fromGeneratorInfo(latin1)) return name;
  return fromClaimGenerator(latin1);
}

void parseC2paStore(Bytes bytes, FindingCollector& collector, const std::string& source) {
  // Latin-1 maps each byte to one character, so searching the bytes is searching that text.
  const std::string_view text = asChars(bytes);
  // A case-sensitive "c2pa" anywhere in the store decides both the label and whether a generator
  // is looked for.
  const bool c2pa = text.find("c2pa") != std::string_view::npos;
  std::string detail = c2pa ? "C2PA manifest present" : "JPEG universal metadata box";
  if (c2pa) {
    if (const auto generator = c2paGenerator(text)) detail += ", made by " + *generator;
  }
  detail += ", " + engineSizeText(bytes.size());
  collector.add({FindingKind::Provenance, c2pa ? "Content Credentials (C2PA)" : "JUMBF metadata box", detail,
                 std::nullopt, source, true});
  // The AI check runs on every store, C2PA or not. It adds its own finding rather than changing
  // the first one.
  if (const auto name = aiName(latin1ToUtf8(bytes)))
    collector.add({FindingKind::Ai, "AI noted in Content Credentials", std::string(*name), std::nullopt, source, true});
}

}  // namespace brambix::metadata
