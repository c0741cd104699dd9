// PHP with the curl extension.
#include "core/tools/curl-to-code/literals.h"
#include "core/tools/curl-to-code/writer_common.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {
namespace {

// The value is pasted in as it stands, so callers pass a literal already quoted by phpString or a
// bare PHP word such as true.
std::string setopt(std::string_view option, std::string_view value) {
  return "curl_setopt($ch, " + std::string(option) + ", " + std::string(value) + ");";
}

}  // namespace

std::string writePhp(const Request& request) {
  const Body& body = request.body;
  // RETURNTRANSFER makes curl_exec return the body as a string. The closing block depends on this
  // to test for false and to echo $response.
  std::vector<std::string> lines = {"<?php", "", "$ch = curl_init();", setopt("CURLOPT_URL", phpString(request.url)),
                                    setopt("CURLOPT_RETURNTRANSFER", "true")};
  const std::string& method = request.method;
  // HEAD is expressed through CURLOPT_NOBODY, not through a custom method string.
  if (method == "HEAD") {
    lines.push_back(setopt("CURLOPT_NOBODY", "true"));
  } else if (method != "GET" && !(method == "POST" && body.kind != BodyKind::None)) {
    lines.push_back(setopt("CURLOPT_CUSTOMREQUEST", phpString(method)));
  }
  // Headers are not merged here. Each entry becomes its own array item, so repeated names stay
  // repeated.
  if (!request.headers.empty()) {
    lines.push_back("curl_setopt($ch, CURLOPT_HTTPHEADER, [");
    // curl drops a header written "Name:" with nothing after it; "Name;" sends it empty.
    for (const auto& header : request.headers) {
      lines.push_back("    " + phpString(header.value.empty() ? header.name + ";" : header.name + ": " + header.value) +
                      ",");
    }
    lines.push_back("]);");
  }
  // User and password are joined with ':' into a single USERPWD string.
  if (request.auth) {
    lines.push_back(setopt("CURLOPT_USERPWD", phpString(request.auth->user + ":" + request.auth->password)));
  }
  if (body.kind == BodyKind::Multipart) {
    lines.push_back("curl_setopt($ch, CURLOPT_POSTFIELDS, [");
    for (const auto& field : body.fields) {
      if (!field.isFile) {
        lines.push_back("    " + phpString(field.name) + " => " + phpString(field.value) + ",");
        continue;
      }
      std::string file = "new CURLFile(" + phpString(field.file);
      // CURLFile takes its arguments by position, so a filename with no content type needs null in
      // the MIME slot. A field with only a filename becomes new CURLFile("path", null, "name").
      if (field.contentType || field.filename) {
        file += ", " + (field.contentType ? phpString(*field.contentType) : std::string("null"));
        if (field.filename) file += ", " + phpString(*field.filename);
      }
      // The constructor's closing parenthesis is added here, after the optional arguments.
      lines.push_back("    " + phpString(field.name) + " => " + file + "),");
    }
    lines.push_back("]);");
  } else if (body.kind == BodyKind::Json) {
    // A nowdoc (<<<'JSON') holds the pretty JSON as it is, so quotes and '$' in it need no
    // escaping.
    lines.push_back("curl_setopt($ch, CURLOPT_POSTFIELDS, <<<'JSON'");
    lines.push_back(prettyJson(body, 4));
    lines.push_back("JSON);");
  } else if (body.kind != BodyKind::None) {
    lines.push_back(setopt("CURLOPT_POSTFIELDS", phpString(body.text)));
  }
  if (request.followRedirects) lines.push_back(setopt("CURLOPT_FOLLOWLOCATION", "true"));
  if (request.insecure) {
    lines.push_back(setopt("CURLOPT_SSL_VERIFYPEER", "false"));
    lines.push_back(setopt("CURLOPT_SSL_VERIFYHOST", "0"));
  }
  // An empty string for ENCODING lets curl offer the encodings it supports and decode the reply.
  if (request.compressed) lines.push_back(setopt("CURLOPT_ENCODING", "''"));
  if (request.http2) lines.push_back(setopt("CURLOPT_HTTP_VERSION", "CURL_HTTP_VERSION_2_0"));
  if (request.timeout) {
    // Whole seconds use CURLOPT_TIMEOUT. Anything else uses milliseconds, so 1.5 becomes
    // CURLOPT_TIMEOUT_MS 1500.
    lines.push_back(wholeSeconds(*request.timeout) ? setopt("CURLOPT_TIMEOUT", secondsText(*request.timeout))
                                                   : setopt("CURLOPT_TIMEOUT_MS", millisecondsText(*request.timeout)));
  }
  // The generated ending prints curl's error text on failure. On success it prints the status
  // code, then the body.
  lines.insert(lines.end(), {"", "$response = curl_exec($ch);", "if ($response === false) {",
                             "    echo 'Request failed: ' . curl_error($ch) . PHP_EOL;", "} else {",
                             "    echo curl_getinfo($ch, CURLINFO_RESPONSE_CODE) . PHP_EOL;", "    echo $response;",
                             "}", "curl_close($ch);"});
  return joinLines(lines);
}

}  // namespace brambix::curl_to_code
