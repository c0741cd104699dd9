// The HTTPie command line.
#include "core/tools/curl-to-code/literals.h"
#include "core/tools/curl-to-code/writer_common.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {
namespace {

// An option and its value; a value starting with "-" is joined with "=" so the
// command line parser cannot take it for an option of its own.
std::string optionWithValue(std::string_view shortName, std::string_view longName, std::string_view value) {
  if (!value.empty() && value[0] == '-') return shellWord(std::string(longName) + "=" + std::string(value));
  return std::string(shortName) + " " + shellWord(value);
}

}  // namespace

std::string writeHttpie(const Request& request) {
  const Body& body = request.body;
  std::string first = "http";
  if (request.followRedirects) first += " --follow";
  if (request.insecure) first += " --verify=no";
  if (request.timeout) first += " --timeout=" + secondsText(*request.timeout);
  if (request.auth) first += " " + optionWithValue("-a", "--auth", request.auth->user + ":" + request.auth->password);
  if (body.kind == BodyKind::Multipart) first += " --multipart";
  first += " " + shellWord(request.method) + " " + shellWord(request.url);

  std::vector<std::string> items = {first};
  for (const auto& header : request.headers) {
    items.push_back(shellWord(header.value.empty() ? header.name + ";" : header.name + ":" + header.value));
  }
  if (body.kind == BodyKind::Multipart) {
    for (const auto& field : body.fields) {
      items.push_back(field.isFile ? shellWord(field.name + "@" + field.file +
                                               (field.contentType ? ";type=" + *field.contentType : ""))
                                   : shellWord(field.name + "=" + field.value));
    }
  } else if (body.kind != BodyKind::None) {
    items.push_back(optionWithValue("--raw", "--raw", body.kind == BodyKind::Json ? prettyJson(body, 2) : body.text));
  }
  std::string out = request.http2 ? "# curl --http2: HTTPie uses HTTP/1.1.\n" : "";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += " \\\n  ";
    out += items[i];
  }
  return out;
}

}  // namespace brambix::curl_to_code
