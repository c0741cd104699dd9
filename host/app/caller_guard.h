// Only the application's own top-level page may call the host. Sandboxed
// frames (which render untrusted HTML) reach the same private scheme, so every
// command request must carry the page's origin and the per-run secret that only
// the top frame's start-up script holds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brambix::host {

// The request header that carries the secret.
inline constexpr char kSecretHeader[] = "x-brambix-ipc";

// A fresh secret from the system's random source: 64 hex digits; nothing when
// the source cannot be read.
std::optional<std::string> randomSecret();

class CallerGuard {
 public:
  CallerGuard(std::vector<std::string> allowedOrigins, std::string secret)
      : allowedOrigins_(std::move(allowedOrigins)), secret_(std::move(secret)) {}

  // Nothing when the request may run; else the refusal text. `headers` have
  // lower-case names.
  std::optional<std::string> check(const std::map<std::string, std::string>& headers) const;

  // Whether a cross-origin caller (the development server's page) gets CORS headers.
  bool allowsOrigin(const std::string& origin) const;

  const std::string& secret() const { return secret_; }

 private:
  std::vector<std::string> allowedOrigins_;
  std::string secret_;
};

inline constexpr char kRefusedCallerMessage[] =
    "Refused: host commands may only be called by the application's own page.";

}  // namespace brambix::host
