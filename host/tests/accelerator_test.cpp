/*
 * Tests the parser that turns shortcut texts built from modifier names and key codes into toolkit
 * accelerator texts. One test feeds accepted forms and compares each with its canonical toolkit
 * text; the other feeds malformed forms and expects no result, plus the error message's wording.
 */
#include "host/app/accelerator.h"

#include <gtest/gtest.h>

namespace brambix::host {
namespace {

// Key names follow the web's key-code spelling (KeyK, Digit1, Numpad5), and the expected results
// use toolkit key names, so "Quote" must become "apostrophe" and "IntlBackslash" must become
// "less". "Command" and "meta" map to <Super>, "option" maps to <Alt>, and "CommandOrControl" maps
// to <Control>.
TEST(Accelerator, ParsesTheTextsTheInterfaceBuilds) {
  const std::pair<const char*, const char*> cases[] = {
      {"Control+Shift+Space", "<Control><Shift>space"},
      {"Super+Alt+KeyK", "<Super><Alt>k"},
      {"Command+Shift+KeyQ", "<Super><Shift>q"},
      {"Control+Digit1", "<Control>1"},
      {"F5", "F5"},
      {"Shift+F24", "<Shift>F24"},
      {"Control+Comma", "<Control>comma"},
      {"Alt+Period", "<Alt>period"},
      {"Control+Slash", "<Control>slash"},
      {"Control+Semicolon", "<Control>semicolon"},
      {"Control+Quote", "<Control>apostrophe"},
      {"Control+BracketLeft", "<Control>bracketleft"},
      {"Control+BracketRight", "<Control>bracketright"},
      {"Control+Backslash", "<Control>backslash"},
      {"Control+Backquote", "<Control>grave"},
      {"Control+Minus", "<Control>minus"},
      {"Control+Equal", "<Control>equal"},
      {"Control+IntlBackslash", "<Control>less"},
      {"Control+Enter", "<Control>Return"},
      {"Control+Tab", "<Control>Tab"},
      {"Control+Backspace", "<Control>BackSpace"},
      {"Control+Delete", "<Control>Delete"},
      {"Control+Insert", "<Control>Insert"},
      {"Control+Home", "<Control>Home"},
      {"Control+End", "<Control>End"},
      {"Control+PageUp", "<Control>Page_Up"},
      {"Control+PageDown", "<Control>Page_Down"},
      {"Alt+ArrowUp", "<Alt>Up"},
      {"Alt+ArrowLeft", "<Alt>Left"},
      {"Control+Escape", "<Control>Escape"},
      {"Control+Numpad5", "<Control>KP_5"},
      {"Control+NumpadAdd", "<Control>KP_Add"},
      {"Control+NumpadEnter", "<Control>KP_Enter"},
      // Modifier order and spelling do not matter; the toolkit form is canonical.
      {"shift+ctrl+meta+option+keya", "<Super><Control><Alt><Shift>a"},
      {"CommandOrControl+K", "<Control>k"},
  };
  // ASSERT ends the test at the first text that does not parse, since dereferencing an empty
  // result would be invalid; the streamed text names the failing case.
  for (const auto& [text, expected] : cases) {
    const auto parsed = parseAccelerator(text);
    ASSERT_TRUE(parsed) << text;
    EXPECT_EQ(parsed->toolkitText(), expected) << text;
  }
}

// Any space, an empty part, a second key, an unknown modifier, a modifier used as the key, a
// function key outside F1–F24 or written with a leading zero, and a bare "Digit" or "Numpad" must
// all be refused.
TEST(Accelerator, RefusesTextsThatAreNotOneKeyWithModifiers) {
  for (const char* text :
       {"", "Control", "Control+", "+Space", "Control++Space", "Control+Space+KeyK", "Hyper+KeyK", "Control+KeyKK",
        "Control+F0", "Control+F25", "Control+F05", " Control+Space", "Control + Space", "Control+Space ",
        "Control+ShiftLeft", "Control+Digit", "Control+Numpad"}) {
    EXPECT_FALSE(parseAccelerator(text)) << '"' << text << '"';
  }
  // The message quotes the text exactly as given, trailing "+" included.
  EXPECT_EQ(invalidShortcutMessage("Control+"), "\"Control+\" is not a valid shortcut.");
}

}  // namespace
}  // namespace brambix::host
