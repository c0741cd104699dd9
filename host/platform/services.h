// The desktop services a backend provides besides its window: the native save
// dialog, system-wide hotkeys, the tray icon and the external opener. Narrow on
// purpose, so the host's commands can be tested with stand-ins. Every call and
// callback is on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace brambix::host {

class SaveDialog {
 public:
  virtual ~SaveDialog() = default;
  // Shows the native save dialog with the suggested file name (no title, no
  // filters, no starting folder) and calls `done` with the chosen path, or
  // nothing when the user cancels.
  virtual void choosePath(const std::string& suggestedName,
                          std::function<void(std::optional<std::string> path)> done) = 0;
};

class GlobalHotkeys {
 public:
  virtual ~GlobalHotkeys() = default;
  // Removes every shortcut registered here; an error text on failure.
  virtual std::optional<std::string> unregisterAll() = 0;
  // Registers a toolkit accelerator ("<Control><Shift>space"); `onPress` runs
  // on every press (releases are not reported). An error text on failure.
  virtual std::optional<std::string> registerShortcut(const std::string& accelerator,
                                                      std::function<void()> onPress) = 0;
};

struct TrayItem {
  std::string id;
  std::string label;
};

class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  // Builds the icon with its menu; `onItem` gets the chosen item's id. An
  // error text when there is no tray (it may also come later, through
  // `onUnavailable`, when the backend learns it only after start).
  virtual std::optional<std::string> create(std::span<const unsigned char> png, std::vector<TrayItem> items,
                                            std::function<void(const std::string& id)> onItem,
                                            std::function<void(const std::string& reason)> onUnavailable) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens the address with the system's default handler; an error text on failure.
  virtual std::optional<std::string> open(const std::string& url) = 0;
};

}  // namespace brambix::host
