// The page-to-host command channel on the private scheme: a POST to
// "/__host/<command>" with the per-run secret, from the application's own
// origin. A JSON body carries named arguments; any other content type is raw
// bytes. The answer is 200 with the value as JSON, or 400 with the error text.
#pragma once

#include <functional>
#include <string>

#include "host/app/caller_guard.h"
#include "host/app/host_commands.h"
#include "host/platform/platform.h"

namespace brambix::host {

// Whether the request is for the command channel rather than for an asset.
bool isCommandRequest(const SchemeRequest& request);

// `onRefused` hears of every refused caller (a frame trying to reach the host).
void answerCommandRequest(const SchemeRequest& request, const CallerGuard& guard, HostCommands& commands,
                          SchemeReply reply, const std::function<void(const std::string& note)>& onRefused = {});

// "scheme://host[:port]" of an absolute URL, as browsers write origins; empty
// when it has none.
std::string originOfUrl(const std::string& url);

}  // namespace brambix::host
