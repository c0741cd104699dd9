// The Internet-message side of the Email Reader: header lines, header parameters
// (with RFC 2231 continuations), the transfer encodings and the MIME entity walk.
//
// Bytes in, bytes out: header values and names stay as the bytes of the file (one
// char per byte), because character sets are decoded by the interface's engine.
// The walk is iterative with explicit caps, so no input can exhaust the stack, and
// everything it keeps is a range of the input until a part is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::email_reader {

inline constexpr std::size_t kMaxFileBytes = 104857600;  // 100 MB
inline constexpr std::size_t kMaxParts = 2000;
inline constexpr int kMaxDepth = 24;  // a multipart at this depth or deeper is not split

inline constexpr std::string_view kEmptyMessage = "The file is empty.";
inline constexpr std::string_view kTooLargeMessage = "The file is larger than 100 MB.";
inline constexpr std::string_view kNotEmailMessage =
    "This does not look like an email. A .eml file starts with headers such as From, To, and Subject.";
inline constexpr std::string_view kTooManyPartsWarning =
    "The message has more than 2,000 parts. The rest were skipped.";

struct HeaderLine {
  std::string name;
  std::string value;
};

// Splits at line breaks (CR LF, LF or a lone CR); a line starting with a space or tab continues the previous
// header (its trimmed text after one space); other lines split at the first ":"
// (not the first character) into trimmed name and value; the rest are ignored.
std::vector<HeaderLine> parseHeaderLines(std::string_view text);

// The first header of that name (ASCII case ignored), or nullptr.
const HeaderLine* findHeader(const std::vector<HeaderLine>& headers, std::string_view name);

struct Parameter {
  std::string name;       // lower-cased, without "*" or a continuation number
  std::string value;      // bytes: percent-decoded when extended, quotes removed otherwise
  std::string charset;    // of an extended value ("" for UTF-8 or a plain value)
  bool extended = false;  // from "name*" (RFC 2231): decode `value` with `charset`,
                          // else the interface decodes encoded words in it
};

struct HeaderValue {
  std::string value;  // the first piece, trimmed and lower-cased
  std::vector<Parameter> parameters;
  const Parameter* find(std::string_view name) const;
};

// Content-Type and Content-Disposition values.
HeaderValue parseHeaderValue(std::string_view text);

// "=" + line break removed, "=XX" a byte, anything else as it is. With
// `crlf`, line breaks come out as CR LF (a part's lines are joined that way).
std::string decodeQuotedPrintable(std::string_view text, bool crlf = false);

enum class Role { Text, Html, Message, Attachment };

// The role's name in the reader's replies and the command line's JSON.
const char* roleName(Role role);

struct MimePart {
  int depth = 0;
  std::string contentType;  // lower-cased, "" when the part gave none
  std::string disposition;  // lower-cased
  std::string encoding;     // Content-Transfer-Encoding, lower-cased
  std::string contentId;    // without angle brackets
  std::string charset;      // bytes of the charset parameter as written
  Parameter fileName;       // disposition's filename, else the type's name; empty name when none
  bool hasFileName = false;
  std::string embeddedSubject;  // message/rfc822: the embedded message's Subject as written
  Role role = Role::Attachment;
  std::size_t bodyBegin = 0;  // the body's bytes within the (BOM- and mbox-stripped) input
  std::size_t bodyEnd = 0;
};

struct MimeMessage {
  std::size_t start = 0;  // where the message starts in the input (after a BOM and mbox line)
  std::vector<HeaderLine> headers;
  std::vector<MimePart> parts;  // leaf entities in document order
  std::vector<std::string> warnings;
};

// Reads the entity tree. Fails with kEmptyMessage, kTooLargeMessage or kNotEmailMessage.
Result<MimeMessage> walkMessage(std::string_view bytes);

// A part's body decoded by its transfer encoding (lenient Base64, quoted-printable,
// or the bytes as they are; nested parts have their line breaks as CR LF).
std::string decodePart(std::string_view bytes, const MimePart& part);

}  // namespace brambix::email_reader
