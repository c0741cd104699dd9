/*
 * Decides, from what may be only the first part of a text, whether it is a Base64 data URL and
 * where its payload starts, and builds the matching prefix for writing one. A caller feeds
 * readDataUrlStart a growing head. Whenever the answer could still change with more bytes, it gets
 * NeedMore, until `complete` turns that into NotDataUrl. Leading JavaScript whitespace is skipped
 * in UTF-8, and the scheme and ";base64" marker are matched ignoring ASCII case.
 */
#include "core/lib/codec/data_url.h"

#include <cstdint>

#include "core/lib/js/whitespace.h"

namespace brambix::codec {

namespace {

// Folds only ASCII letters; bytes of multi-byte UTF-8 sequences pass through unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The second argument must already be lower-case, since only `text` is folded.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (lower(text[i]) != lowerCase[i]) return false;
  return true;
}

// The length of the JavaScript whitespace character that starts `text` in UTF-8:
// 0 when it starts with something else, -1 when the piece ends inside a sequence
// that could still be whitespace.
int whitespaceLength(std::string_view text) {
  // The caller guarantees `text` is not empty.
  const auto lead = static_cast<std::uint8_t>(text[0]);
  if (lead < 0x80) return js::isJsWhitespace(lead) ? 1 : 0;
  // Four-byte leads and bytes that cannot start a sequence count as non-whitespace, since they
  // return 0.
  const int length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3 : 0;
  if (length == 0) return 0;
  if (text.size() < static_cast<std::size_t>(length)) return -1;
  // Example: C2 A0 keeps 0x02 from the lead, then (0x02 << 6) | 0x20 gives 0xA0; a three-byte
  // value fits in 16 bits, so the char16_t cast loses nothing.
  std::uint32_t code = lead & (length == 2 ? 0x1Fu : 0x0Fu);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3Fu);
  }
  return js::isJsWhitespace(static_cast<char16_t>(code)) ? length : 0;
}

}  // namespace

std::string dataUrlPrefix(std::string_view mimeType) {
  return "data:" + std::string(mimeType.empty() ? "application/octet-stream" : mimeType) + ";base64,";
}

DataUrlStart readDataUrlStart(std::string_view head, bool complete) {
  // Once the head is the whole text, any case that would wait for more bytes becomes NotDataUrl.
  const auto needMore = [complete] {
    return DataUrlStart{complete ? DataUrlStart::NotDataUrl : DataUrlStart::NeedMore, {}, 0};
  };
  std::size_t at = 0;
  while (at < head.size()) {
    const int length = whitespaceLength(head.substr(at));
    if (length < 0) return needMore();
    if (length == 0) break;
    at += static_cast<std::size_t>(length);
  }
  const std::string_view rest = head.substr(at);
  constexpr std::string_view kScheme = "data:";
  if (rest.size() < kScheme.size()) {
    // Lets a head like "  Da" wait for more; an all-whitespace head leaves `rest` empty, which
    // matches and also waits.
    if (!equalsIgnoringCase(rest, kScheme.substr(0, rest.size()))) return {DataUrlStart::NotDataUrl, {}, 0};
    return needMore();
  }
  if (!equalsIgnoringCase(rest.substr(0, kScheme.size()), kScheme)) return {DataUrlStart::NotDataUrl, {}, 0};
  const std::size_t comma = rest.find(',');
  if (comma == std::string_view::npos) return needMore();
  // The header is type, parameters and ";base64": no comma can be inside it.
  const std::string_view header = rest.substr(kScheme.size(), comma - kScheme.size());
  constexpr std::string_view kMarker = ";base64";
  // "data:text/plain,hi" fails here because its header has no ";base64" directly before the comma.
  if (header.size() < kMarker.size() || !equalsIgnoringCase(header.substr(header.size() - kMarker.size()), kMarker))
    return {DataUrlStart::NotDataUrl, {}, 0};
  const std::string_view type = header.substr(0, header.find(';'));
  // The offset counts the skipped whitespace: " data:image/png;base64,AAAA" gives at 1 and comma
  // 21, so the payload starts at 23.
  return {DataUrlStart::DataUrl, type.empty() ? "application/octet-stream" : std::string(type), at + comma + 1};
}

}  // namespace brambix::codec
