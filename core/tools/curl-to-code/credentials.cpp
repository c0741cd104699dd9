// The test behind the notice that the code keeps secrets as written.
#include <string>

#include "core/tools/curl-to-code/request.h"

namespace brambix::curl_to_code {
namespace {

// Substring match, so a header named "X-Auth-Token" matches "token".
bool containsAny(const std::string& text, std::initializer_list<std::string_view> parts) {
  for (auto part : parts) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

// Returns true when -u credentials are set, when any lowercased header name contains one of the
// listed parts, or when any query parameter name does.
bool carriesCredentials(const Request& request) {
  if (request.auth) return true;
  for (const auto& header : request.headers) {
    if (containsAny(asciiLower(header.name), {"authorization", "cookie", "token", "api-key", "api_key", "apikey",
                                              "secret", "session", "password"})) {
      return true;
    }
  }
  // The query runs from the first '?' to any '#'. Each '&'-separated pair is judged by its name
  // before '='. For example, "?a=1&api_key=x" matches on "api_key" because it contains "key".
  const std::size_t question = request.url.find('?');
  if (question == std::string::npos) return false;
  std::string_view query = std::string_view(request.url).substr(question + 1);
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const std::size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const std::string name = asciiLower(pair.substr(0, pair.find('=')));
    if (containsAny(name, {"token", "key", "secret", "signature", "sig", "password"})) return true;
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return false;
}

}  // namespace brambix::curl_to_code
