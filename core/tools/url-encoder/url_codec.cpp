/*
 * Wraps the engine's encodeUri and decodeUri, turning their ok flag and offset into a Result error
 * that carries the tool's message. The plus option acts only in component scope. Encode rewrites
 * "%20" after encoding, and decode turns "+" into a space before decoding.
 */
#include "core/tools/url-encoder/url_codec.h"

namespace brambix::url_encoder {

namespace {

// Only the offset reported by the engine is filled in; the first two Position fields are zero.
Error located(const char* message, std::size_t offset) {
  return makeError(message, Position{0, 0, static_cast<long long>(offset)});
}

}  // namespace

Result<std::u16string> encodeUrlText(std::u16string_view text, js::UriScope scope, bool plus) {
  auto encoded = js::encodeUri(text, scope);
  if (!encoded.ok) return located(kUnpairedSurrogate, encoded.offset);
  if (!plus || scope != js::UriScope::Component) return std::move(encoded.text);
  // Every "%20" becomes "+"; a literal "%" was itself escaped, so no other "%20" can appear.
  std::u16string out;
  out.reserve(encoded.text.size());
  const std::u16string_view written = encoded.text;
  for (std::size_t at = 0; at < written.size();) {
    // Near the end, substr returns fewer than three units, which never equals "%20", so the check
    // never reads past the text.
    if (written.substr(at, 3) == u"%20") {
      out.push_back(u'+');
      at += 3;
    } else {
      out.push_back(written[at++]);
    }
  }
  return out;
}

Result<std::u16string> decodeUrlText(std::u16string_view text, js::UriScope scope, bool plus) {
  std::u16string spaced;
  // Because "+" is replaced before decoding, an escaped "%2B" still decodes to a literal plus:
  // "a+b%2B" gives "a b+".
  if (plus && scope == js::UriScope::Component) {
    spaced.assign(text);
    for (auto& unit : spaced) {
      if (unit == u'+') unit = u' ';
    }
    // `text` now views `spaced`, which lives in this function's scope and so outlasts the
    // decodeUri call.
    text = spaced;
  }
  auto decoded = js::decodeUri(text, scope);
  if (!decoded.ok) return located(kInvalidPercent, decoded.offset);
  return std::move(decoded.text);
}

}  // namespace brambix::url_encoder
