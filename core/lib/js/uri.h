// The engine's URI functions over UTF-16, for output that must match what a
// JavaScript page writes: encodeURIComponent, encodeURI, decodeURIComponent and
// decodeURI (ECMA-262's Encode and Decode). Where the engine throws a URIError
// these answer nothing, with the code-unit offset of the fault; callers word
// their own message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brambix::js {

enum class UriScope {
  Component,  // encodeURIComponent / decodeURIComponent
  Full,       // encodeURI / decodeURI: the URI's reserved characters and "#" stay
};

struct UriResult {
  bool ok = true;
  std::u16string text;     // when ok
  std::size_t offset = 0;  // when not: the lone surrogate, or the "%" of the bad escape
};

// Fails on a lone surrogate.
UriResult encodeUri(std::u16string_view text, UriScope scope);

// Fails on a "%" without two hex digits after it and on escapes that are not
// well-formed UTF-8. Full scope keeps escapes of ; / ? : @ & = + $ , # as written.
UriResult decodeUri(std::u16string_view text, UriScope scope);

}  // namespace brambix::js
