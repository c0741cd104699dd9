/*
 * Builds the request description as compact JSON by concatenating strings. Every text value goes
 * through jsonString. bodyJson writes the body object, and a JSON body's parsed value is reprinted
 * with formatJson at indent 0. The result is read by the CLI's parse verb, which re-reads and
 * re-indents it.
 */
#include "core/tools/curl-to-code/description_json.h"

#include "core/lib/json/json_writer.h"
#include "core/tools/curl-to-code/writer_common.h"

namespace brambix::curl_to_code {
namespace {

// BodyKind::None breaks out of the switch so the function still returns a name. bodyJson writes
// null for None before ever calling this.
const char* kindName(BodyKind kind) {
  switch (kind) {
    case BodyKind::Json: return "json";
    case BodyKind::Urlencoded: return "urlencoded";
    case BodyKind::Raw: return "raw";
    case BodyKind::Multipart: return "multipart";
    case BodyKind::None: break;
  }
  return "none";
}

// Writes a JSON array of strings, with a comma before every item but the first.
std::string list(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) out += (i ? "," : "") + jsonString(items[i]);
  return out + "]";
}

std::string flag(bool value) { return value ? "true" : "false"; }

// Multipart bodies list their fields. A file field carries "file" plus contentType and filename
// only when set, and any other field carries "value". Other kinds carry the raw "text". A Json
// kind also prints its parsed document, so it relies on body.value being set, as complete() does
// whenever it picks Json.
std::string bodyJson(const Body& body) {
  if (body.kind == BodyKind::None) return "null";
  std::string out = "{\"kind\":\"" + std::string(kindName(body.kind)) + "\"";
  if (body.kind == BodyKind::Multipart) {
    out += ",\"fields\":[";
    for (std::size_t i = 0; i < body.fields.size(); ++i) {
      const auto& field = body.fields[i];
      out += (i ? ",{" : "{") + std::string("\"name\":") + jsonString(field.name);
      if (field.isFile) {
        out += ",\"file\":" + jsonString(field.file);
        if (field.contentType) out += ",\"contentType\":" + jsonString(*field.contentType);
        if (field.filename) out += ",\"filename\":" + jsonString(*field.filename);
      } else {
        out += ",\"value\":" + jsonString(field.value);
      }
      out += "}";
    }
    out += "]";
  } else {
    out += ",\"text\":" + jsonString(body.text);
    if (body.kind == BodyKind::Json) out += ",\"value\":" + json::formatJson(*body.value, body.value->root(), 0);
  }
  return out + "}";
}

}  // namespace

// Keys come in a fixed order: method, url, headers, body, auth, the four switches, timeout, the
// three lists, and credentials. A missing auth or timeout is written as null.
std::string describeRequest(const Request& request) {
  std::string out =
      "{\"method\":" + jsonString(request.method) + ",\"url\":" + jsonString(request.url) + ",\"headers\":[";
  for (std::size_t i = 0; i < request.headers.size(); ++i) {
    out += (i ? ",{" : "{") + std::string("\"name\":") + jsonString(request.headers[i].name) +
           ",\"value\":" + jsonString(request.headers[i].value) + "}";
  }
  out += "],\"body\":" + bodyJson(request.body);
  out += ",\"auth\":";
  out += request.auth ? "{\"user\":" + jsonString(request.auth->user) +
                            ",\"password\":" + jsonString(request.auth->password) + "}"
                      : std::string("null");
  out += ",\"followRedirects\":" + flag(request.followRedirects) + ",\"insecure\":" + flag(request.insecure) +
         ",\"compressed\":" + flag(request.compressed) + ",\"http2\":" + flag(request.http2);
  // secondsText writes the -m value.
  out += ",\"timeout\":" + (request.timeout ? secondsText(*request.timeout) : std::string("null"));
  out += ",\"notes\":" + list(request.notes) + ",\"ignoredFlags\":" + list(request.ignoredFlags) +
         ",\"unknownFlags\":" + list(request.unknownFlags);
  // credentials repeats carriesCredentials' test so the interface can show its notice without
  // testing again.
  out += ",\"credentials\":" + flag(carriesCredentials(request)) + "}";
  return out;
}

}  // namespace brambix::curl_to_code
