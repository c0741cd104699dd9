// fetch in the browser and in Node.js.
#include <cctype>

#include "core/tools/curl-to-code/writer_common.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {
namespace {

// A name passes when it is non-empty, does not start with a digit and holds only ASCII letters,
// digits, '_' or '$'; such a header name can stand bare as an object key, while a name like
// Content-Type fails on its hyphen and is quoted with jsonString.
bool isIdentifier(std::string_view name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '$') return false;
  }
  return true;
}

// A path inside a block comment: "*/" would end the comment early.
std::string commentSafe(std::string_view path) {
  std::string out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    out += path[i];
    if (path[i] == '*' && i + 1 < path.size() && path[i + 1] == '/') out += ' ';
  }
  return out;
}

}  // namespace

// Lines come out in a fixed order: the fs import, the curl -k note, the FormData block and then
// the fetch call with its options. `node` picks between readFile and an empty Blob, and between
// the two -k notes.
std::string writeJavaScript(const Request& request, bool node) {
  std::vector<std::string> lines;
  const Body& body = request.body;
  // Only the Node output reads files, and only when some multipart field is a file, so the import
  // appears only in that case.
  if (node && anyFileField(request)) {
    lines.push_back("import { readFile } from \"node:fs/promises\";");
    lines.push_back("");
  }
  if (request.insecure) {
    lines.push_back(node ? "// curl -k: Node's fetch has no per-request option to skip TLS checks. Set "
                           "NODE_TLS_REJECT_UNAUTHORIZED=0 only for local testing."
                         : "// curl -k: browsers cannot skip TLS certificate checks.");
  }
  if (body.kind == BodyKind::Multipart) {
    lines.push_back("const form = new FormData();");
    for (const auto& field : body.fields) {
      if (!field.isFile) {
        lines.push_back("form.append(" + jsonString(field.name) + ", " + jsonString(field.value) + ");");
        continue;
      }
      // Node reads the file at run time with await readFile. The browser has no way to read a
      // path, so it gets an empty array holding a comment that names the file.
      std::string blob = node ? "new Blob([await readFile(" + jsonString(field.file) + ")]"
                              : "new Blob([/* contents of " + commentSafe(field.file) + " */]";
      if (field.contentType) blob += ", { type: " + jsonString(*field.contentType) + " }";
      blob += ")";
      // The third append argument is uploadName: the field's filename if it has one, else the last
      // segment of its path.
      lines.push_back("form.append(" + jsonString(field.name) + ", " + blob + ", " + jsonString(uploadName(field)) +
                      ");");
    }
    lines.push_back("");
  }

  // Each option is kept as text ending in a comma. An empty list means fetch is called with the
  // URL alone.
  std::vector<std::string> options;
  // GET is fetch's default, so it is left out.
  if (request.method != "GET") options.push_back("method: " + jsonString(request.method) + ",");
  // Headers are merged so that each name appears only once in the object literal.
  const auto headers = mergedHeaders(request.headers);
  if (!headers.empty() || request.auth) {
    std::string block = "headers: {";
    for (const auto& header : headers) {
      block += "\n    " + (isIdentifier(header.name) ? header.name : jsonString(header.name)) + ": " +
               jsonString(header.value) + ",";
    }
    // The credentials are encoded at run time by btoa on "user:password". They go after the other
    // headers.
    if (request.auth) {
      block += "\n    Authorization: \"Basic \" + btoa(" +
               jsonString(request.auth->user + ":" + request.auth->password) + "),";
    }
    block += "\n  },";
    options.push_back(block);
  }
  switch (body.kind) {
    case BodyKind::None: break;
    case BodyKind::Multipart: options.push_back("body: form,"); break;
    case BodyKind::Json:
      // The JSON is laid out with two-space indentation. Every line after the first gets two more
      // spaces, so the value lines up inside the options block, which is itself indented by two.
      options.push_back("body: JSON.stringify(" + indentContinuation(prettyJson(body, 2), "  ") + "),");
      break;
    // Any other body kind is sent as its raw text in a quoted string.
    default: options.push_back("body: " + jsonString(body.text) + ",");
  }
  // The timeout is in milliseconds: 2.5 seconds becomes AbortSignal.timeout(2500).
  if (request.timeout) options.push_back("signal: AbortSignal.timeout(" + millisecondsText(*request.timeout) + "),");

  if (options.empty()) {
    lines.push_back("const response = await fetch(" + jsonString(request.url) + ");");
  } else {
    lines.push_back("const response = await fetch(" + jsonString(request.url) + ", {");
    for (const auto& option : options) lines.push_back("  " + option);
    lines.push_back("});");
  }
  lines.push_back("");
  // A HEAD response has no body, so the program prints its headers instead.
  lines.push_back(request.method == "HEAD" ? "console.log(response.status, Object.fromEntries(response.headers));"
                                           : "console.log(response.status, await response.text());");
  return joinLines(lines);
}

}  // namespace brambix::curl_to_code
