/*
 * Parses a shortcut text such as "Control+Shift+KeyK" into an Accelerator and renders an
 * Accelerator in the toolkit's angle-bracket form. parseAccelerator splits the text on "+" and
 * sends every part but the last to applyModifier and the last part to keySymbolFor. keySymbolFor
 * lowers the token and tries, in order, the one-character, KeyX, DigitN, NumpadN and F-number
 * shapes, then the named-key table. An empty part, an unknown modifier or an unknown key makes the
 * whole parse give nothing.
 */
#include "host/app/accelerator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace brambix::host {
namespace {

// Each byte goes through unsigned char because std::tolower is undefined for negative char values.
std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Key codes (lower case) and the key symbols their keys give on a US layout.
constexpr std::pair<std::string_view, std::string_view> kNamedKeys[] = {
    {"space", "space"},
    {"enter", "Return"},
    {"tab", "Tab"},
    {"backspace", "BackSpace"},
    {"delete", "Delete"},
    {"insert", "Insert"},
    {"home", "Home"},
    {"end", "End"},
    {"pageup", "Page_Up"},
    {"pagedown", "Page_Down"},
    {"escape", "Escape"},
    {"arrowup", "Up"},
    {"arrowdown", "Down"},
    {"arrowleft", "Left"},
    {"arrowright", "Right"},
    {"up", "Up"},
    {"down", "Down"},
    {"left", "Left"},
    {"right", "Right"},
    {"comma", "comma"},
    {"period", "period"},
    {"slash", "slash"},
    {"semicolon", "semicolon"},
    {"quote", "apostrophe"},
    {"bracketleft", "bracketleft"},
    {"bracketright", "bracketright"},
    {"backslash", "backslash"},
    {"backquote", "grave"},
    {"minus", "minus"},
    {"equal", "equal"},
    // The extra key beside the left Shift on ISO keyboards.
    {"intlbackslash", "less"},
    {"numpadadd", "KP_Add"},
    {"numpadsubtract", "KP_Subtract"},
    {"numpadmultiply", "KP_Multiply"},
    {"numpaddivide", "KP_Divide"},
    {"numpaddecimal", "KP_Decimal"},
    {"numpadenter", "KP_Enter"},
    {"numpadequal", "KP_Equal"},
    {"numpadcomma", "KP_Separator"},
    {"printscreen", "Print"},
    {"scrolllock", "Scroll_Lock"},
    {"pause", "Pause"},
    {"numlock", "Num_Lock"},
    {"contextmenu", "Menu"},
    {"audiovolumeup", "XF86AudioRaiseVolume"},
    {"audiovolumedown", "XF86AudioLowerVolume"},
    {"audiovolumemute", "XF86AudioMute"},
    {"mediaplaypause", "XF86AudioPlay"},
    {"mediastop", "XF86AudioStop"},
    {"mediatracknext", "XF86AudioNext"},
    {"mediatrackprevious", "XF86AudioPrev"},
};

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of throwing.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Examples: "K" gives "k", "KeyK" gives "k", "Digit5" gives "5", "Numpad5" gives "KP_5" and "F12"
// gives "F12". A lone "f" is caught by the one-character rule before the F-key check is reached.
std::optional<std::string> keySymbolFor(std::string_view token) {
  const std::string key = lower(token);
  if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) return key;
  if (startsWith(key, "key") && key.size() == 4 && std::isalpha(static_cast<unsigned char>(key[3]))) {
    return key.substr(3);
  }
  if (startsWith(key, "digit") && key.size() == 6 && std::isdigit(static_cast<unsigned char>(key[5]))) {
    return key.substr(5);
  }
  if (startsWith(key, "numpad") && key.size() == 7 && std::isdigit(static_cast<unsigned char>(key[6]))) {
    std::string symbol = "KP_";
    // append(key, 6) copies from position 6 to the end, which is the single digit after "numpad".
    return symbol.append(key, 6);
  }
  // F1 to F24, without a leading zero.
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f' &&
      std::all_of(key.begin() + 1, key.end(), [](char c) { return c >= '0' && c <= '9'; }) && key[1] != '0') {
    // The all_of check leaves one or two digits, and key[1] != '0' rules out "f0" and "f05", so
    // stoi cannot throw here. "f25" to "f99" fail the range check, miss the table and give
    // nothing.
    const int number = std::stoi(key.substr(1));
    if (number >= 1 && number <= 24) return std::string("F").append(std::to_string(number));
  }
  // The table's codes are lower case, so they match the lowered key. "up" and "arrowup" both give
  // "Up".
  for (const auto& [code, symbol] : kNamedKeys) {
    if (key == code) return std::string(symbol);
  }
  return std::nullopt;
}

// Sets the modifier the token names; false when it names none.
bool applyModifier(std::string_view token, Accelerator& out) {
  // Repeating a modifier, as in "Shift+Shift+K", sets the same flag again. CommandOrControl always
  // sets control here.
  const std::string name = lower(token);
  if (name == "command" || name == "cmd" || name == "super" || name == "meta") {
    out.super = true;
  } else if (name == "control" || name == "ctrl" || name == "commandorcontrol" || name == "cmdorctrl") {
    out.control = true;
  } else if (name == "alt" || name == "option") {
    out.alt = true;
  } else if (name == "shift") {
    out.shift = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Modifiers come out in the fixed order Super, Control, Alt, Shift, whatever their order in the
// text, so "Shift+Control+Space" and "Control+Shift+Space" both give "<Control><Shift>space".
std::string Accelerator::toolkitText() const {
  std::string out;
  if (super) out += "<Super>";
  if (control) out += "<Control>";
  if (alt) out += "<Alt>";
  if (shift) out += "<Shift>";
  return out + keySymbol;
}

// Trace for "Ctrl+Shift+F5": "Ctrl" sets control, "Shift" sets shift, then "F5" has no '+' after
// it and becomes keySymbol "F5". A text without any '+' is a bare key with no modifiers.
std::optional<Accelerator> parseAccelerator(std::string_view text) {
  Accelerator accelerator;
  std::size_t start = 0;
  for (;;) {
    const std::size_t plus = text.find('+', start);
    const std::string_view token =
        text.substr(start, plus == std::string_view::npos ? std::string_view::npos : plus - start);
    // Empty text, "Ctrl+", "+K" and "Ctrl++K" all stop here, so the plus key itself cannot be
    // written as the key.
    if (token.empty()) return std::nullopt;
    if (plus == std::string_view::npos) {
      // The last part is the key.
      auto symbol = keySymbolFor(token);
      if (!symbol) return std::nullopt;
      accelerator.keySymbol = std::move(*symbol);
      return accelerator;
    }
    if (!applyModifier(token, accelerator)) return std::nullopt;
    // The scan resumes just past the '+'.
    start = plus + 1;
  }
}

std::string invalidShortcutMessage(std::string_view text) {
  // Appended rather than joined with +, which gcc 12 misreads as an overlapping copy.
  std::string message = "\"";
  return message.append(text).append("\" is not a valid shortcut.");
}

}  // namespace brambix::host
