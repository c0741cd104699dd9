// brambix mail parts FILE: what the reader found in a message, as JSON.
// brambix mail part FILE N: part N's decoded bytes.
// An Outlook .msg file (known by its signature, not its name) is listed the same
// way: its bodies, its compressed RTF and its attachments as parts, bytes as stored.
// brambix mail rtf: see cli_rtf.cpp.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "cli/registry.h"
#include "core/lib/json/reply_writer.h"
#include "core/lib/metadata/byte_text.h"
#include "core/lib/text/utf16.h"
#include "core/tools/email-reader/cli_rtf.h"
#include "core/tools/email-reader/mime.h"
#include "core/tools/email-reader/outlook.h"

namespace brambix::cli {
namespace {

using email_reader::MimeMessage;
using email_reader::MimePart;
using email_reader::Role;

// Header bytes shown as text: UTF-8 when they are valid UTF-8, else one
// character per byte (the charset is the interface's business).
std::string shown(std::string_view bytes) { return metadata::utf8OrLatin1(metadata::asBytes(bytes)); }

void field(json::ReplyWriter& out, std::string_view name, std::string_view value) {
  out.key(name).string(shown(value));
}

// An Outlook property as text: UTF-16LE converted, 8-bit bytes shown like header bytes.
std::string shown(const email_reader::OutlookValue& value) {
  if (value.charset != email_reader::kUtf16Label) return shown(value.bytes);
  return text::utf16ToUtf8(text::utf16LeUnits(value.bytes));
}

// One listed part of a .msg file, pointing at its bytes in the reader's result.
struct MsgPart {
  std::string role;
  std::string type;
  std::string disposition;
  std::string name;
  std::string charset;
  std::string contentId;
  const std::string* bytes;
};

std::vector<MsgPart> msgParts(const email_reader::OutlookMessage& message) {
  std::vector<MsgPart> listed;
  auto body = [&](const char* role, const char* type, const email_reader::OutlookValue& value) {
    if (value.present) listed.push_back({role, type, "", "", value.charset, "", &value.bytes});
  };
  body("text", "text/plain", message.text);
  body("html", "text/html", message.html);
  body("rtf", "application/rtf", message.rtf);
  for (const auto& attachment : message.attachments)
    listed.push_back({"attachment", shown(attachment.mimeType), "attachment", shown(attachment.name), "",
                      shown(attachment.contentId), &attachment.data});
  return listed;
}

// Opens a listing: {"format": ..., "parts": [ with one part a line to follow.
json::ReplyWriter openListing(std::string_view format) {
  json::ReplyWriter out(json::ReplyWriter::Layout::Readable);
  out.beginObject(json::ReplyWriter::Lines).key("format").string(format);
  out.key("parts").beginArray(json::ReplyWriter::Lines);
  return out;
}

// Closes a listing's parts, adds the warnings and writes it out.
int writeListing(Invocation& call, json::ReplyWriter& out, const std::vector<std::string>& warnings) {
  out.endArray().key("warnings").beginArray();
  for (const std::string& warning : warnings) out.string(warning);
  out.endArray().endObject();
  return call.write(out.text() + "\n") ? kExitOk : kExitFailure;
}

int outlookParts(Invocation& call, std::string_view bytes) {
  auto message = email_reader::readOutlookMessage(bytes);
  if (!message) return call.failure(message.error());
  json::ReplyWriter out = openListing("msg");
  std::uint64_t index = 0;
  for (const MsgPart& part : msgParts(message.value())) {
    out.beginObject().key("index").number(++index);
    field(out, "role", part.role);
    field(out, "type", part.type);
    field(out, "disposition", part.disposition);
    field(out, "name", part.name);
    field(out, "encoding", "");
    field(out, "charset", part.charset);
    out.key("size").number(part.bytes->size());
    field(out, "contentId", part.contentId);
    out.endObject();
  }
  return writeListing(call, out, message.value().warnings);
}

int parts(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const std::string& bytes = input.value();
  if (email_reader::isCompoundFile(bytes)) return outlookParts(call, bytes);
  auto message = email_reader::walkMessage(bytes);
  if (!message) return call.failure(message.error());
  json::ReplyWriter out = openListing("eml");
  std::uint64_t index = 0;
  for (const MimePart& part : message.value().parts) {
    out.beginObject().key("index").number(++index);
    field(out, "role", roleName(part.role));
    field(out, "type", part.contentType);
    field(out, "disposition", part.disposition);
    field(out, "name", part.fileName.value);
    if (part.fileName.extended)
      field(out, "nameCharset", part.fileName.charset.empty() ? "utf-8" : part.fileName.charset);
    field(out, "encoding", part.encoding);
    field(out, "charset", part.charset);
    // The decoded size is what the part really holds: decode it and let it go.
    out.key("size").number(email_reader::decodePart(bytes, part).size());
    field(out, "contentId", part.contentId);
    if (part.role == Role::Message) field(out, "subject", part.embeddedSubject);
    out.endObject();
  }
  return writeListing(call, out, message.value().warnings);
}

int part(Invocation& call) {
  const std::string& number = call.positional("N");
  std::size_t wanted = 0;
  for (char c : number) {
    if (c < '0' || c > '9' || wanted > 1000000) return call.usage("N must be a part number from 'brambix mail parts'");
    wanted = wanted * 10 + static_cast<std::size_t>(c - '0');
  }
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  auto noPart = [&](std::size_t count) {
    return call.failure(makeError("The message has no part " + number + "; it has " + std::to_string(count) + "."));
  };
  if (email_reader::isCompoundFile(input.value())) {
    auto outlook = email_reader::readOutlookMessage(input.value());
    if (!outlook) return call.failure(outlook.error());
    const auto listed = msgParts(outlook.value());
    if (wanted == 0 || wanted > listed.size()) return noPart(listed.size());
    return call.write(*listed[wanted - 1].bytes) ? kExitOk : kExitFailure;
  }
  auto message = email_reader::walkMessage(input.value());
  if (!message) return call.failure(message.error());
  const auto& found = message.value().parts;
  if (wanted == 0 || wanted > found.size()) return noPart(found.size());
  return call.write(email_reader::decodePart(input.value(), found[wanted - 1])) ? kExitOk : kExitFailure;
}

const Tool tool{
    "mail",
    {"email-reader"},
    "Email Reader: the parts of an e-mail message (.eml or Outlook .msg), their decoded bytes, and Outlook's "
    "compressed RTF bodies",
    {
        {"parts",
         "Prints each part the reader found (type, disposition, name, encoding, decoded size, content id) and the "
         "warnings, as JSON. An Outlook .msg file lists its text, HTML and compressed RTF bodies and its "
         "attachments, each as stored.",
         {},
         {inputFile()},
         &parts},
        {"part",
         "Writes part N's decoded bytes (N as numbered by 'parts').",
         {},
         {required("FILE"), required("N")},
         &part},
        {"rtf",
         "Decompresses an Outlook message's compressed RTF body. With --html or --text, reads compressed or plain "
         "RTF and writes the HTML or text it wraps, as UTF-8.",
         {flag("--html", "write the HTML the RTF wraps"), flag("--text", "write the text the RTF wraps")},
         {inputFile()},
         &mailRtf},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
