/*
 * Tests the host command channel: which URLs count as command requests, how the caller guard
 * accepts or refuses a request by its Origin header and its secret header, how arguments are read
 * according to the content type, and what a CORS preflight answers. Channel bundles a
 * FakePlatform, quit flags, HostCommands and a CallerGuard. Each request goes through
 * answerCommandRequest, which hands its response to one callback and any refusal note to another.
 * The tests compare the captured status, body, content type and headers.
 */
#include "host/app/command_channel.h"

#include <gtest/gtest.h>

#include "host/tests/fake_platform.h"

namespace brambix::host {
namespace {

using testing::FakePlatform;

// Members are initialised in declaration order, so platform and flags exist before commands is
// built from them.
struct Channel {
  FakePlatform platform;
  QuitFlags flags;
  HostCommands commands{CommandContext{platform, flags, "/nonexistent", {}, {}}};
  // The guard accepts the two listed origins and a secret of 64 'a' characters; tests rebuild the
  // matching header value with the same expression.
  CallerGuard guard{{"brambix://app", "http://127.0.0.1:5173"}, std::string(64, 'a')};
  std::vector<std::string> refusals;

  // answer starts at status 0, so a request whose response callback never fires shows up as status
  // 0. Refusal notes are collected for the count check in the refusal test.
  SchemeResponse send(SchemeRequest request) {
    SchemeResponse answer{0, "", "", {}};
    answerCommandRequest(
        request, guard, commands, [&answer](SchemeResponse r) { answer = std::move(r); },
        [this](const std::string& note) { refusals.push_back(note); });
    return answer;
  }
};

// Returns the first header whose name matches exactly, case included, or "" when none does, so an
// absent header and an empty one look the same.
std::string header(const SchemeResponse& response, const std::string& name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return "";
}

TEST(CommandChannel, RecognisesCommandPathsOnly) {
  EXPECT_TRUE(isCommandRequest({"brambix://app/__host/app_version", "POST", {}, {}, {}}));
  EXPECT_FALSE(isCommandRequest({"brambix://app/index.html", "GET", {}, {}, {}}));
  // A name that only begins with __host is not a command path.
  EXPECT_FALSE(isCommandRequest({"brambix://app/__hostile", "GET", {}, {}, {}}));
  // The origin keeps scheme, host and port and drops the path and query; text without a scheme
  // gives "".
  EXPECT_EQ(originOfUrl("http://127.0.0.1:5173/some/page?x"), "http://127.0.0.1:5173");
  EXPECT_EQ(originOfUrl("no origin"), "");
}

TEST(CommandChannel, RefusesCallersWithoutThePagesOriginOrSecret) {
  Channel c;
  const std::string secret(64, 'a');
  struct Case {
    std::map<std::string, std::string> headers;
    int status;
  };
  // Three cases are accepted and six refused; the six refusals are what the count at the end
  // checks.
  const Case cases[] = {
      {{{"x-brambix-ipc", secret}}, 200},  // same origin sends no Origin
      {{{"x-brambix-ipc", secret}, {"origin", "brambix://app"}}, 200},
      {{{"x-brambix-ipc", secret}, {"origin", "http://127.0.0.1:5173"}}, 200},
      {{{"x-brambix-ipc", secret}, {"origin", "null"}}, 403},  // a sandboxed frame
      {{{"x-brambix-ipc", secret}, {"origin", "https://example.com"}}, 403},
      {{{"x-brambix-ipc", std::string(64, 'b')}}, 403},
      {{{"x-brambix-ipc", secret + "a"}}, 403},
      {{{"x-brambix-ipc", ""}}, 403},
      {{}, 403},
  };
  for (const Case& k : cases) {
    auto headers = k.headers;
    // Every case is sent as JSON with an empty object body, so only the guard headers differ
    // between cases.
    headers["content-type"] = "application/json";
    const auto answer = c.send({"brambix://app/__host/app_version", "POST", headers, "{}", "main"});
    EXPECT_EQ(answer.status, k.status);
    if (k.status == 403) {
      EXPECT_EQ(answer.body, "Refused: host commands may only be called by the application's own page.");
    } else {
      EXPECT_EQ(answer.body, "\"2.11.0\"");
      EXPECT_EQ(answer.contentType, "application/json");
    }
  }
  // One refusal note per 403 case.
  EXPECT_EQ(c.refusals.size(), 6u);
}

TEST(CommandChannel, TellsJsonArgumentsFromRawBytesAndAnswersErrorsAsText) {
  Channel c;
  const std::map<std::string, std::string> raw{{"x-brambix-ipc", std::string(64, 'a')},
                                               {"content-type", "application/octet-stream"}};
  // Bytes for a command that takes named arguments are an argument error...
  const auto answer = c.send({"brambix://app/__host/set_window_theme", "POST", raw, "dark", "main"});
  // Argument errors answer 400 with a plain-text body naming the command.
  EXPECT_EQ(answer.status, 400);
  EXPECT_EQ(answer.body, "invalid args for command `set_window_theme`: expected an object of named arguments");
  EXPECT_EQ(answer.contentType, "text/plain; charset=utf-8");
  // ...and JSON for save_file is refused.
  auto json = raw;
  json["content-type"] = "application/json";
  EXPECT_EQ(c.send({"brambix://app/__host/save_file", "POST", json, "{}", "main"}).body, "Expected raw file bytes.");
  // A percent-escaped command name is decoded before lookup.
  EXPECT_EQ(c.send({"brambix://app/__host/app%5Fversion", "POST", json, "{}", "main"}).status, 200);
  // A GET on a command path answers 405.
  EXPECT_EQ(c.send({"brambix://app/__host/app_version", "GET", json, "", "main"}).status, 405);
}

TEST(CommandChannel, LetsTheDevelopmentServersPageReadAnswers) {
  Channel c;
  // A preflight from an allowed origin answers 204, echoes that origin and lists the secret header
  // among the allowed request headers.
  const auto preflight =
      c.send({"brambix://app/__host/app_version", "OPTIONS", {{"origin", "http://127.0.0.1:5173"}}, "", "main"});
  EXPECT_EQ(preflight.status, 204);
  EXPECT_EQ(header(preflight, "Access-Control-Allow-Origin"), "http://127.0.0.1:5173");
  EXPECT_NE(header(preflight, "Access-Control-Allow-Headers").find("x-brambix-ipc"), std::string::npos);

  const auto strange = c.send({"brambix://app/__host/app_version", "OPTIONS", {{"origin", "null"}}, "", "main"});
  // A "null" origin gets no Allow-Origin header; header() gives "" for a missing header.
  EXPECT_EQ(header(strange, "Access-Control-Allow-Origin"), "");
}

}  // namespace
}  // namespace brambix::host
