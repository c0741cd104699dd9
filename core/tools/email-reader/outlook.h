// The properties of an Outlook message (.msg) as stored in its compound file:
// strings and binaries as streams named by property tag, fixed-size values in the
// "__properties_version1.0" stream, recipients and attachments as storages.
//
// Bytes in, bytes out: strings stay as stored (UTF-16LE for the Unicode type, else
// 8-bit in the message's code page) with the label to decode them by, because
// character sets are decoded by the interface's engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::email_reader {

// The label Unicode string properties are decoded with.
inline constexpr std::string_view kUtf16Label = "utf-16le";

// A string or binary property: its bytes and the label to decode them with
// (kUtf16Label, the message's code page, or "" for binary data).
struct OutlookValue {
  bool present = false;
  std::string bytes;
  std::string charset;
};

struct OutlookRecipient {
  OutlookValue name;         // 0x3001
  OutlookValue smtpAddress;  // 0x39FE
  OutlookValue address;      // 0x3003
  int type = 1;              // 0x0C15: 1 To, 2 Cc, 3 Bcc
};

struct OutlookAttachment {
  OutlookValue name;       // 0x3707, else 0x3704, else "attachment-<n>" + extension 0x3703
  OutlookValue mimeType;   // 0x370E
  OutlookValue contentId;  // 0x3712
  std::string data;        // 0x3701
};

struct OutlookMessage {
  std::string codePage;              // encoding label of the 8-bit strings
  std::optional<std::int64_t> date;  // milliseconds since 1970, from FILETIME
  OutlookValue subject;              // 0x0037
  OutlookValue headers;              // 0x007D, the transport headers
  OutlookValue messageId;            // 0x1035
  OutlookValue senderName;           // 0x0C1A
  OutlookValue senderSmtp;           // 0x5D01
  OutlookValue senderAddress;        // 0x0C1F
  OutlookValue displayTo;            // 0x0E04
  OutlookValue displayCc;            // 0x0E03
  OutlookValue displayBcc;           // 0x0E02
  OutlookValue text;                 // 0x1000
  OutlookValue html;                 // 0x1013, binary (decoded by `charset`) or string
  OutlookValue rtf;                  // 0x1009, compressed RTF as stored
  std::vector<OutlookRecipient> recipients;
  std::vector<OutlookAttachment> attachments;  // those with data; embedded ones are counted in warnings
  std::vector<std::string> warnings;
};

// Milliseconds since 1970 of a FILETIME (100-ns ticks since 1601); none for zero.
std::optional<std::int64_t> fileTimeToMilliseconds(std::uint64_t ticks);

// Fails with the compound file's messages; a file whose streams point at the same
// sectors over and over (more than twice the file read) is damaged too.
Result<OutlookMessage> readOutlookMessage(std::string_view bytes);

// Whether the bytes start with the compound file's signature.
bool isCompoundFile(std::string_view bytes);

}  // namespace brambix::email_reader
