/*
 * Serves the page-to-host command channel on the private scheme. answerCommandRequest first
 * answers CORS preflights, then runs the CallerGuard check and requires POST. It then builds a
 * CommandRequest from the path, body and headers and passes it to HostCommands::dispatch. The
 * dispatch callback turns the outcome into a 200 JSON or 400 text response, and every response
 * goes through allowCaller so that an allowed origin can read it. isCommandRequest decides whether
 * a request belongs here or to the asset server.
 */
#include "host/app/command_channel.h"

#include <memory>

#include "host/app/page_bridge.h"
#include "host/app/request_path.h"

namespace brambix::host {
namespace {

std::string headerOf(const SchemeRequest& request, const std::string& name) {
  const auto found = request.headers.find(name);
  return found == request.headers.end() ? std::string() : found->second;
}

// The development server's page is another origin: it needs CORS headers to
// read the answers. The application's own page gets them too (harmless).
void allowCaller(const SchemeRequest& request, const CallerGuard& guard, SchemeResponse& response) {
  const std::string origin = headerOf(request, "origin");
  // A missing Origin reads as empty and gets no CORS headers unless the empty string is in the
  // allowed list.
  if (guard.allowsOrigin(origin)) {
    response.headers.emplace_back("Access-Control-Allow-Origin", origin);
    response.headers.emplace_back("Vary", "Origin");
  }
}

}  // namespace

bool isCommandRequest(const SchemeRequest& request) {
  const auto path = assetPathFromRequest(request.uri);
  // rfind starting at position 0 only matches at the start, so this is a prefix test.
  return path && path->rfind(kCommandPathPrefix, 0) == 0;
}

void answerCommandRequest(const SchemeRequest& request, const CallerGuard& guard, HostCommands& commands,
                          SchemeReply reply, const std::function<void(const std::string& note)>& onRefused) {
  const auto text = [&](int status, std::string body) {
    SchemeResponse response{status, "text/plain; charset=utf-8", std::move(body), {}};
    allowCaller(request, guard, response);
    reply(std::move(response));
  };

  // Preflights are answered before the guard check because browsers send them without the custom
  // headers' values, so a preflight never carries the secret.
  if (request.method == "OPTIONS") {
    SchemeResponse response{204, "text/plain", "", {}};
    allowCaller(request, guard, response);
    response.headers.emplace_back("Access-Control-Allow-Methods", "POST");
    response.headers.emplace_back("Access-Control-Allow-Headers",
                                  std::string("content-type, x-file-name, ") + kSecretHeader);
    reply(std::move(response));
    return;
  }
  // Checked before anything else about the request, so a refused caller
  // learns nothing about commands or arguments.
  if (auto refused = guard.check(request.headers)) {
    if (onRefused) {
      const auto origin = request.headers.find("origin");
      onRefused("Refused a host command from outside the application's page: " + request.uri + " (origin " +
                (origin == request.headers.end() ? "none" : origin->second) + ")");
    }
    text(403, *refused);
    return;
  }
  if (request.method != "POST") {
    text(405, "Host commands are sent with POST.");
    return;
  }

  // The dereference relies on isCommandRequest having held for this request, so the path parses
  // and starts with the prefix.
  const std::string path = *assetPathFromRequest(request.uri);
  CommandRequest command;
  command.name = path.substr(std::string_view(kCommandPathPrefix).size());
  const std::string type = headerOf(request, "content-type");
  // Any content type that does not start with application/json, including a missing one, marks the
  // body as raw bytes. "application/json; charset=utf-8" still counts as JSON.
  command.rawBody = type.rfind("application/json", 0) != 0;
  command.body = request.body;
  command.headers = request.headers;
  command.windowLabel = request.windowLabel;

  // Only the URI, the method and the origin header are copied into a shared request, so the
  // callback does not depend on `request` staying alive. guard is captured by reference and must
  // outlive the dispatch.
  auto origin = std::make_shared<const SchemeRequest>(
      SchemeRequest{request.uri, request.method, {{"origin", headerOf(request, "origin")}}, {}, {}});
  commands.dispatch(command, [origin, &guard, reply](CommandOutcome outcome) {
    SchemeResponse response;
    if (outcome.ok) {
      // dump(-1) gives compact output, and error_handler_t::replace substitutes U+FFFD for invalid
      // UTF-8 in strings instead of throwing.
      response = {
          200, "application/json", outcome.value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), {}};
    } else {
      response = {400, "text/plain; charset=utf-8", std::move(outcome.error), {}};
    }
    allowCaller(*origin, guard, response);
    reply(std::move(response));
  });
}

std::string originOfUrl(const std::string& url) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos || schemeEnd == 0) return {};
  // When none of '/', '?' or '#' follows the authority, npos makes substr keep the whole URL.
  const std::size_t authorityEnd = url.find_first_of("/?#", schemeEnd + 3);
  return url.substr(0, authorityEnd);
}

}  // namespace brambix::host
