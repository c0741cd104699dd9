// The request description that the curl reader builds and every code writer
// reads. Texts are UTF-8.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/lib/json/value.h"

namespace brambix::curl_to_code {

struct Header {
  std::string name;  // spelled as written; duplicates allowed
  std::string value;
};

struct MultipartField {
  std::string name;
  std::string value;  // text fields
  bool isFile = false;
  std::string file;  // file fields: the path
  std::optional<std::string> contentType;
  std::optional<std::string> filename;
};

enum class BodyKind { None, Json, Urlencoded, Raw, Multipart };

struct Body {
  BodyKind kind = BodyKind::None;
  std::string text;                       // all kinds but multipart
  std::shared_ptr<json::Document> value;  // json: the parsed text
  std::vector<MultipartField> fields;     // multipart
};

struct Credentials {
  std::string user;
  std::string password;
};

struct Request {
  std::string method;
  std::string url;
  std::vector<Header> headers;
  Body body;
  std::optional<Credentials> auth;
  bool followRedirects = false;
  bool insecure = false;
  bool compressed = false;
  bool http2 = false;
  std::optional<double> timeout;  // seconds, above 0
  std::vector<std::string> notes;
  std::vector<std::string> ignoredFlags;
  std::vector<std::string> unknownFlags;
};

// "<contents of {path}>": what stands for a file the tool cannot read.
std::string filePlaceholder(std::string_view path);

// The text with ASCII letters in lower case (header names and flags are ASCII).
std::string asciiLower(std::string_view text);

// Whether a header name equals `name`, ignoring ASCII case.
bool sameName(std::string_view a, std::string_view b);

// Whether the request carries a token, password or session worth a warning
// before the code is shared: credentials, a credential-like header name, or a
// query parameter whose name suggests a secret.
bool carriesCredentials(const Request& request);

}  // namespace brambix::curl_to_code
