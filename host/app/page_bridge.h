// The page's side of the command channel, as a script the host injects into
// the top frame before any page script runs, and the scripts by which the
// host raises events in the page.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace brambix::host {

// Commands are POSTed to "<scheme>://app/__host/<command>".
inline constexpr char kCommandPathPrefix[] = "/__host/";

struct PageBridgeConfig {
  std::string secret;          // sent with every command (CallerGuard checks it)
  std::string commandBaseUrl;  // e.g. "brambix://app/__host/"
  std::string platform;        // the OS name the page reads, "linux"
  std::string dispatcherName;  // the hidden window property events arrive through
};

// Defines window.__BRAMBIX_DESKTOP__ (true) and window.__BRAMBIX_IPC__
// ({ platform, invoke, listen }); keeps the secret and the page's fetch in
// its closure, so later page code can neither read nor intercept them.
std::string pageStartScript(const PageBridgeConfig& config);

// Calls every listener of `event` in the page with `payload`.
std::string eventDispatchScript(const PageBridgeConfig& config, std::string_view event, const nlohmann::json& payload);

}  // namespace brambix::host
