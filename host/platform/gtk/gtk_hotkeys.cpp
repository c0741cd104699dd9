#include "host/platform/gtk/gtk_hotkeys.h"

#include <gdk/gdkx.h>
#include <keybinder.h>

namespace brambix::host {

KeybinderHotkeys::KeybinderHotkeys() {
  keybinder_init();
  // The page sends physical keys with their modifiers (Control+Shift+Digit1),
  // so Shift is part of the grab, not consumed by the layout.
  keybinder_set_use_cooked_accelerators(FALSE);
}

KeybinderHotkeys::~KeybinderHotkeys() { unregisterAll(); }

std::optional<std::string> KeybinderHotkeys::unregisterAll() {
  for (const auto& [accelerator, handler] : bound_) keybinder_unbind_all(accelerator.c_str());
  bound_.clear();
  return std::nullopt;
}

std::optional<std::string> KeybinderHotkeys::registerShortcut(const std::string& accelerator,
                                                              std::function<void()> onPress) {
  if (!GDK_IS_X11_DISPLAY(gdk_display_get_default())) {
    return std::string("System-wide shortcuts need an X11 session.");
  }
  auto handler = std::make_unique<std::function<void()>>(std::move(onPress));
  // keybinder reports key presses only; a release never reaches the handler.
  const gboolean bound = keybinder_bind_full(
      accelerator.c_str(), [](const char*, void* data) { (*static_cast<std::function<void()>*>(data))(); },
      handler.get(), nullptr);
  if (!bound) {
    return "The shortcut could not be registered: another program may be using it, or the "
           "keyboard has no such key.";
  }
  bound_[accelerator] = std::move(handler);
  return std::nullopt;
}

}  // namespace brambix::host
