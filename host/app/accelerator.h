// Accelerator texts for the system-wide shortcut, as the interface builds them:
// modifier names and one key joined by "+", e.g. "Control+Shift+Space" or
// "Super+Alt+KeyK". Keys are the keyboard event's physical key codes; they map
// to the X key symbols those keys give on a US layout, because the hotkey
// service grabs key symbols.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brambix::host {

struct Accelerator {
  bool super = false;
  bool control = false;
  bool alt = false;
  bool shift = false;
  std::string keySymbol;  // an X key symbol name: "space", "k", "F5", "comma", "KP_Add"

  // The toolkit's accelerator form: "<Super><Control><Alt><Shift>space".
  std::string toolkitText() const;
  bool operator==(const Accelerator&) const = default;
};

// Modifiers: Command, Cmd, Super or Meta; Control or Ctrl; Alt or Option;
// Shift; CommandOrControl. Names are matched without regard to case; nothing
// is trimmed. Nothing when the text does not parse.
std::optional<Accelerator> parseAccelerator(std::string_view text);

// "\"<text>\" is not a valid shortcut."
std::string invalidShortcutMessage(std::string_view text);

}  // namespace brambix::host
