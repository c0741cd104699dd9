// Base64 data URLs: "data:" + type + any ";parameter" groups + ";base64," + payload,
// read without regard to case and after any leading whitespace.
#pragma once

#include <string>
#include <string_view>

namespace brambix::codec {

// "data:" + type + ";base64,"; an empty type becomes "application/octet-stream".
std::string dataUrlPrefix(std::string_view mimeType);

// What the start of a UTF-8 text says about it, for a reader that sees the text in pieces.
struct DataUrlStart {
  enum Kind {
    NeedMore,    // cannot tell yet: give more of the text (or all of it)
    NotDataUrl,  // read the whole text as it is
    DataUrl,     // the payload starts at payloadOffset
  } kind = NeedMore;
  std::string mimeType;  // the type, or "application/octet-stream" when empty
  std::size_t payloadOffset = 0;
};

// `complete` says that `head` is the whole text. A data URL's header ends at its first
// comma, which has to follow ";base64" directly; anything else is not a data URL.
DataUrlStart readDataUrlStart(std::string_view head, bool complete);

}  // namespace brambix::codec
