// Python with the requests package.
#include "core/tools/curl-to-code/writer_common.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {
namespace {

// The request call goes on one line when it fits in this many characters. Otherwise it gets one
// argument per line.
constexpr std::size_t kLineLimit = 88;

// The JSON layout with four spaces turned into a Python literal: None, True and
// False for the JSON words, and a trailing comma after every item. Working on
// the text keeps it free of recursion however deep the value nests.
std::string pythonLiteral(const Body& body) {
  const std::string json = prettyJson(body, 4);
  std::vector<std::string> lines;
  std::string line;
  bool inString = false;
  // The scan keeps track of whether it is inside a string. That way "true" written inside string
  // text is copied as it is and never renamed.
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      line += c;
      if (c == '\\') {
        // After a backslash, the next character is copied as well, so an escaped quote does not
        // end the string.
        line += json[++i];
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
    } else if (c == '"') {
      inString = true;
      line += c;
    } else if (json.compare(i, 4, "true") == 0) {
      line += "True";
      i += 3;
    } else if (json.compare(i, 5, "false") == 0) {
      line += "False";
      i += 4;
    } else if (json.compare(i, 4, "null") == 0) {
      line += "None";
      i += 3;
    } else {
      line += c;
    }
  }
  lines.push_back(std::move(line));
  // Second pass: a line gets a comma when the next line starts with '}' or ']' and the line itself
  // does not open a container or already end in a comma. For example, a line "    \"a\": 1"
  // followed by "}" becomes "    \"a\": 1,".
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    std::string& current = lines[i];
    const std::string& next = lines[i + 1];
    const std::size_t first = next.find_first_not_of(' ');
    const bool nextCloses = first != std::string::npos && (next[first] == '}' || next[first] == ']');
    const char last = current.empty() ? ' ' : current.back();
    if (nextCloses && last != '{' && last != '[' && last != ',') current += ',';
  }
  return joinLines(lines);
}

// Bytes of the form 10xxxxxx are skipped, so only the first byte of each UTF-8 character is
// counted. "é" is two bytes and counts as 1, so the line limit is measured in characters.
std::size_t characters(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// The header name is matched without regard to case. Any value containing "json" in any case
// counts, such as "application/vnd.api+json".
bool hasJsonContentType(const Request& request) {
  for (const auto& header : request.headers) {
    if (!sameName(header.name, "Content-Type")) continue;
    if (asciiLower(header.value).find("json") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// The request is turned into Python variables (url, headers and the body dicts) plus keyword
// arguments. These are joined into one requests call, which is laid out by length.
std::string writePython(const Request& request) {
  std::vector<std::string> lines = {"import requests", "", "url = " + jsonString(request.url)};
  std::vector<std::string> arguments;
  const auto headers = mergedHeaders(request.headers);
  if (!headers.empty()) {
    lines.push_back("headers = {");
    for (const auto& header : headers) {
      lines.push_back("    " + jsonString(header.name) + ": " + jsonString(header.value) + ",");
    }
    lines.push_back("}");
    arguments.push_back("headers=headers");
  }
  const Body& body = request.body;
  // json= is used only when a Content-Type header already declares JSON. Otherwise the pretty JSON
  // text is sent as a plain string through data=.
  if (body.kind == BodyKind::Json && hasJsonContentType(request)) {
    lines.push_back("payload = " + pythonLiteral(body));
    arguments.push_back("json=payload");
  } else if (body.kind == BodyKind::Json) {
    lines.push_back("data = " + jsonString(prettyJson(body, 2)));
    arguments.push_back("data=data");
  } else if (body.kind == BodyKind::Multipart) {
    // Text fields and file fields are collected apart, because requests takes them as two separate
    // dicts, data and files.
    std::vector<std::string> data;
    std::vector<std::string> files;
    for (const auto& field : body.fields) {
      if (field.isFile) {
        // Each file becomes a tuple of upload name, file opened in binary mode and, when given,
        // the content type.
        files.push_back("    " + jsonString(field.name) + ": (" + jsonString(uploadName(field)) + ", open(" +
                        jsonString(field.file) + ", \"rb\")" +
                        (field.contentType ? ", " + jsonString(*field.contentType) : "") + "),");
      } else {
        data.push_back("    " + jsonString(field.name) + ": " + jsonString(field.value) + ",");
      }
    }
    if (!data.empty()) {
      lines.push_back("data = {");
      lines.insert(lines.end(), data.begin(), data.end());
      lines.push_back("}");
      arguments.push_back("data=data");
    }
    if (!files.empty()) {
      lines.push_back("files = {");
      lines.insert(lines.end(), files.begin(), files.end());
      lines.push_back("}");
      arguments.push_back("files=files");
    }
  } else if (body.kind != BodyKind::None) {
    lines.push_back("data = " + jsonString(body.text));
    arguments.push_back("data=data");
  }
  if (request.auth) {
    arguments.push_back("auth=(" + jsonString(request.auth->user) + ", " + jsonString(request.auth->password) + ")");
  }
  if (request.timeout) arguments.push_back("timeout=" + secondsText(*request.timeout));
  if (request.insecure) arguments.push_back("verify=False");
  // requests follows redirects for its other methods by default but not for head(), so only HEAD
  // needs this argument.
  if (request.followRedirects && request.method == "HEAD") arguments.push_back("allow_redirects=True");
  // requests cannot be told to use HTTP/2, so --http2 only produces a comment.
  if (request.http2) lines.push_back("# curl --http2: requests speaks HTTP/1.1 only. Use httpx for HTTP/2.");
  lines.push_back("");

  std::string call;
  const std::string& m = request.method;
  // These methods have their own requests helper, for example requests.put. Any other method goes
  // through requests.request with the method name as a string.
  if (m == "GET" || m == "POST" || m == "PUT" || m == "PATCH" || m == "DELETE" || m == "HEAD" || m == "OPTIONS") {
    call = "requests." + asciiLower(m) + "(url";
  } else {
    call = "requests.request(" + jsonString(m) + ", url";
  }
  std::string oneLine = "response = " + call;
  for (const auto& argument : arguments) oneLine += ", " + argument;
  oneLine += ")";
  // Example: a call of 90 characters goes past 88, so it is written as "response =
  // requests.post(url," followed by one indented argument per line, each with a trailing comma.
  if (characters(oneLine) <= kLineLimit) {
    lines.push_back(oneLine);
  } else {
    lines.push_back("response = " + call + ",");
    for (const auto& argument : arguments) lines.push_back("    " + argument + ",");
    lines.push_back(")");
  }
  lines.push_back("");
  lines.push_back(m == "HEAD" ? "print(response.status_code, response.headers)"
                              : "print(response.status_code, response.text)");
  return joinLines(lines);
}

}  // namespace brambix::curl_to_code
