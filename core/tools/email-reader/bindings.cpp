// The Email Reader's MIME walk as the interface calls it. One call answers with
// one block of bytes, so that the worker copies it out of the module's memory at
// once: a 32-bit little-endian length, that many bytes of JSON, then every part's
// decoded bytes one after the other (each part's "offset" and "size" place it).
// Header names and values are the file's bytes, one character per byte, for the
// interface to decode with the declared charsets.
//
//   mailWalk(bytes, length)                   -> the block above, or the reader's error
//   mailReadOutlook(bytes, length)            -> a .msg file's properties as a block laid
//                                                out the same way, or the reader's error
//   mailSafeFileName(name, len, fallback, len) -> the safe name
//   mailRtfBody(bytes, length)                -> a compressed RTF body unwrapped: the same kind
//       of block, the JSON {kind: "html"|"text"|"none", runs: [{label, utf16, offset, size}]}
//       then the runs' bytes (a UTF-16 run's units little-endian), or the error
#include <emscripten/bind.h>

#include "core/lib/metadata/byte_text.h"
#include "core/tools/email-reader/code_page.h"
#include "core/tools/email-reader/file_name.h"
#include "core/tools/email-reader/lzfu.h"
#include "core/tools/email-reader/mime.h"
#include "core/tools/email-reader/outlook.h"
#include "core/tools/email-reader/rtf_body.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using email_reader::MimePart;
using email_reader::Role;

// Bytes as text with one character per byte, in UTF-8 for the reply (the charset is
// the interface's business).
std::string perByte(std::string_view bytes) { return metadata::latin1ToUtf8(metadata::asBytes(bytes)); }

// The length of the JSON, the JSON, then the bytes it places.
Pointer blockResult(const std::string& json, const std::string& body) {
  std::string out;
  out.reserve(4 + json.size() + body.size());
  const auto size = static_cast<std::uint32_t>(json.size());
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((size >> shift) & 0xFF);
  out += json;
  out += body;
  return bytesResult(std::move(out));
}

Pointer mailWalk(Pointer data, std::uint32_t length) {
  const auto input = bytesArgument(data, length);
  const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
  auto walked = email_reader::walkMessage(bytes);
  if (!walked) return errorResult(walked.error());
  const auto& message = walked.value();

  std::string body;
  ReplyWriter reply;
  reply.beginObject().key("headers").beginArray();
  for (const auto& header : message.headers)
    reply.beginArray().string(perByte(header.name)).string(perByte(header.value)).endArray();
  reply.endArray().key("parts").beginArray();
  for (const MimePart& part : message.parts) {
    const std::string decoded = email_reader::decodePart(bytes, part);
    reply.beginObject()
        .key("role")
        .string(roleName(part.role))
        .key("type")
        .string(perByte(part.contentType))
        .key("disposition")
        .string(perByte(part.disposition))
        .key("charset")
        .string(perByte(part.charset))
        .key("contentId")
        .string(perByte(part.contentId))
        .key("name")
        .string(perByte(part.fileName.value))
        .key("nameCharset")
        .string(perByte(part.fileName.charset))
        .key("nameExtended")
        .number(part.fileName.extended ? 1 : 0)
        .key("subject")
        .string(perByte(part.embeddedSubject))
        .key("offset")
        .number(body.size())
        .key("size")
        .number(decoded.size())
        .endObject();
    body += decoded;
  }
  reply.endArray().key("warnings").beginArray();
  for (const auto& warning : message.warnings) reply.string(warning);
  reply.endArray().endObject();

  return blockResult(reply.text(), body);
}

Pointer mailRtfBody(Pointer data, std::uint32_t length) {
  auto rtf = email_reader::decompressRtf(bytesArgument(data, length));
  if (!rtf) return errorResult(rtf.error());
  auto unwrapped = email_reader::unwrapRtfBody(rtf.value());
  if (!unwrapped) return errorResult(unwrapped.error());
  const email_reader::RtfBody& found = unwrapped.value();

  ReplyWriter reply;
  reply.beginObject().key("kind");
  switch (found.kind) {
    case email_reader::RtfKind::Html: reply.string("html"); break;
    case email_reader::RtfKind::Text: reply.string("text"); break;
    case email_reader::RtfKind::NotEncapsulated: reply.string("none"); break;
  }
  reply.key("runs").beginArray();
  for (const email_reader::RtfRun& run : found.runs) {
    reply.beginObject()
        .key("label")
        .string(run.utf16 ? "utf-16le" : email_reader::codePageLabel(run.codePage))
        .key("utf16")
        .number(run.utf16 ? 1 : 0)
        .key("offset")
        .number(run.offset)
        .key("size")
        .number(run.size)
        .endObject();
  }
  reply.endArray().endObject();
  return blockResult(reply.text(), found.data);
}

// A string or binary property as [offset, size, charset] into the block's bytes, or null.
void value(ReplyWriter& reply, std::string& body, const email_reader::OutlookValue& property) {
  if (!property.present) {
    reply.null();
    return;
  }
  reply.beginArray().number(body.size()).number(property.bytes.size()).string(property.charset).endArray();
  body += property.bytes;
}

Pointer mailReadOutlook(Pointer data, std::uint32_t length) {
  const auto input = bytesArgument(data, length);
  auto read = email_reader::readOutlookMessage({reinterpret_cast<const char*>(input.data()), input.size()});
  if (!read) return errorResult(read.error());
  const auto& message = read.value();

  std::string body;
  ReplyWriter reply;
  reply.beginObject().key("codePage").string(message.codePage).key("date");
  // Milliseconds may be negative (before 1970): sent as text.
  if (message.date) {
    reply.string(std::to_string(*message.date));
  } else {
    reply.null();
  }
  const std::pair<const char*, const email_reader::OutlookValue*> fields[] = {
      {"subject", &message.subject},
      {"headers", &message.headers},
      {"messageId", &message.messageId},
      {"senderName", &message.senderName},
      {"senderSmtp", &message.senderSmtp},
      {"senderAddress", &message.senderAddress},
      {"displayTo", &message.displayTo},
      {"displayCc", &message.displayCc},
      {"displayBcc", &message.displayBcc},
      {"text", &message.text},
      {"html", &message.html},
      {"rtf", &message.rtf},
  };
  for (const auto& [name, property] : fields) value(reply.key(name), body, *property);
  reply.key("recipients").beginArray();
  for (const auto& recipient : message.recipients) {
    reply.beginObject();
    value(reply.key("name"), body, recipient.name);
    value(reply.key("smtpAddress"), body, recipient.smtpAddress);
    value(reply.key("address"), body, recipient.address);
    reply.key("type").number(static_cast<std::uint32_t>(recipient.type)).endObject();
  }
  reply.endArray().key("attachments").beginArray();
  for (const auto& attachment : message.attachments) {
    reply.beginObject();
    value(reply.key("name"), body, attachment.name);
    value(reply.key("mimeType"), body, attachment.mimeType);
    value(reply.key("contentId"), body, attachment.contentId);
    reply.key("data").beginArray().number(body.size()).number(attachment.data.size()).string("").endArray();
    body += attachment.data;
    reply.endObject();
  }
  reply.endArray().key("warnings").beginArray();
  for (const auto& warning : message.warnings) reply.string(warning);
  reply.endArray().endObject();
  return blockResult(reply.text(), body);
}

Pointer mailSafeFileName(Pointer name, std::uint32_t nameLength, Pointer fallback, std::uint32_t fallbackLength) {
  return textResult(email_reader::safeFileName(textArgument(name, nameLength), textArgument(fallback, fallbackLength)));
}

}  // namespace

EMSCRIPTEN_BINDINGS(mail) {
  emscripten::function("mailWalk", &mailWalk);
  emscripten::function("mailSafeFileName", &mailSafeFileName);
  emscripten::function("mailRtfBody", &mailRtfBody);
  emscripten::function("mailReadOutlook", &mailReadOutlook);
}

}  // namespace brambix::wasm
