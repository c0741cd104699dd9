// Opens addresses with the desktop's default handler through GIO.
#pragma once

#include "host/platform/services.h"

namespace brambix::host {

class GioUrlOpener final : public UrlOpener {
 public:
  std::optional<std::string> open(const std::string& url) override;
};

}  // namespace brambix::host
