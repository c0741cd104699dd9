// System-wide shortcuts through keybinder (X11 key grabs on the root window).
#pragma once

#include <map>
#include <memory>

#include "host/platform/services.h"

namespace brambix::host {

class KeybinderHotkeys final : public GlobalHotkeys {
 public:
  KeybinderHotkeys();
  ~KeybinderHotkeys() override;
  std::optional<std::string> unregisterAll() override;
  std::optional<std::string> registerShortcut(const std::string& accelerator, std::function<void()> onPress) override;

 private:
  // Keyed by accelerator; held here so keybinder's callbacks can reach them.
  std::map<std::string, std::unique_ptr<std::function<void()>>> bound_;
};

}  // namespace brambix::host
