// brambix mail parts FILE: what the reader found in a message, as JSON.
// brambix mail part FILE N: part N's decoded bytes.
// brambix mail rtf: see cli_rtf.cpp.
#include <cstdint>
#include <span>
#include <string>

#include "cli/registry.h"
#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/metadata/byte_text.h"
#include "core/tools/email-reader/cli_rtf.h"
#include "core/tools/email-reader/mime.h"

namespace brambix::cli {
namespace {

using email_reader::MimeMessage;
using email_reader::MimePart;
using email_reader::Role;

// Header bytes shown as text: UTF-8 when they are valid UTF-8, else one
// character per byte (the charset is the interface's business).
std::string shown(std::string_view bytes) { return metadata::utf8OrLatin1(metadata::asBytes(bytes)); }

void field(std::string& out, std::string_view name, std::string_view value) {
  out += ", \"";
  out += name;
  out += "\": ";
  js::appendJsonQuotedUtf8(out, shown(value));
}

int parts(Invocation& call) {
  auto input = call.readInput(call.positional("FILE"));
  if (!input) return call.failure(input.error());
  const std::string& bytes = input.value();
  auto message = email_reader::walkMessage(bytes);
  if (!message) return call.failure(message.error());
  std::string out = "{\n  \"format\": \"eml\",\n  \"parts\": [";
  int index = 0;
  for (const MimePart& part : message.value().parts) {
    out += index == 0 ? "\n" : ",\n";
    out += "    {\"index\": " + std::to_string(++index);
    field(out, "role", roleName(part.role));
    field(out, "type", part.contentType);
    field(out, "disposition", part.disposition);
    field(out, "name", part.fileName.value);
    if (part.fileName.extended)
      field(out, "nameCharset", part.fileName.charset.empty() ? "utf-8" : part.fileName.charset);
    field(out, "encoding", part.encoding);
    field(out, "charset", part.charset);
    // The decoded size is what the part really holds: decode it and let it go.
    out += ", \"size\": " + std::to_string(email_reader::decodePart(bytes, part).size());
    field(out, "contentId", part.contentId);
    if (part.role == Role::Message) field(out, "subject", part.embeddedSubject);
    out += "}";
  }
  out += index == 0 ? "],\n  \"warnings\": [" : "\n  ],\n  \"warnings\": [";
  bool first = true;
  for (const std::string& warning : message.value().warnings) {
    out += first ? "" : ", ";
    js::appendJsonQuotedUtf8(out, warning);
    first = false;
  }
  out += "]\n}\n";
  return call.write(out) ? kExitOk : kExitFailure;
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
  auto message = email_reader::walkMessage(input.value());
  if (!message) return call.failure(message.error());
  const auto& found = message.value().parts;
  if (wanted == 0 || wanted > found.size())
    return call.failure(
        makeError("The message has no part " + number + "; it has " + std::to_string(found.size()) + "."));
  return call.write(email_reader::decodePart(input.value(), found[wanted - 1])) ? kExitOk : kExitFailure;
}

const RegisterTool registration({
    "mail",
    {"email-reader"},
    "Email Reader: the parts of an e-mail message (.eml), their decoded bytes, and Outlook's compressed RTF bodies",
    {
        {"parts",
         "Prints each part the reader found (type, disposition, name, encoding, decoded size, content id) and the "
         "warnings, as JSON.",
         {},
         {inputFile()},
         &parts},
        {"part",
         "Writes part N's decoded bytes (N as numbered by 'parts').",
         {},
         {required("FILE"), required("N")},
         &part},
        mailRtfVerb(),
    },
});

}  // namespace
}  // namespace brambix::cli
