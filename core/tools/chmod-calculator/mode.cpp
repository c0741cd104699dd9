/*
 * Writes a 12-bit mode in its three text forms, octal digits, the nine ls -l characters and a
 * u=,g=,o= expression, each built by walking the classes in owner, group, others order.
 */
#include "core/tools/chmod-calculator/mode.h"

namespace brambix::chmod {

std::string octalText(Mode mode) {
  std::string digits;
  // Digits are taken three bits at a time from the low end, so 04755 gives "4755", and mode 0
  // gives no digits until it is padded to "000".
  for (Mode rest = mode; rest != 0; rest >>= 3) digits.insert(digits.begin(), static_cast<char>('0' + (rest & 7)));
  // Any special bit pushes the mode above 0777, and the fourth digit shows it.
  const std::size_t width = mode > 0777 ? 4 : 3;
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

std::string symbolicText(Mode mode) {
  std::string text;
  for (const ModeClass& c : kClasses) {
    const Mode bits = mode >> c.shift;
    text += (bits & 4) ? 'r' : '-';
    text += (bits & 2) ? 'w' : '-';
    const bool execute = bits & 1;
    if (mode & c.special) {
      const char mark = c.letter == 'o' ? 't' : 's';
      // A special bit without execute shows in upper case, so 04644 gives "rwSr--r--".
      text += execute ? mark : static_cast<char>(mark - 'a' + 'A');
    } else {
      text += execute ? 'x' : '-';
    }
  }
  return text;
}

std::string lsText(Mode mode, bool directory) { return (directory ? "d" : "-") + symbolicText(mode); }

std::string expressionText(Mode mode) {
  std::string text;
  for (const ModeClass& c : kClasses) {
    if (!text.empty()) text += ',';
    text += c.letter;
    text += '=';
    const Mode bits = mode >> c.shift;
    if (bits & 4) text += 'r';
    if (bits & 2) text += 'w';
    if (bits & 1) text += 'x';
    // A class with no bits gives an empty list such as "o=", and the special letter follows rwx,
    // so 01777 gives "u=rwx,g=rwx,o=rwxt".
    if (mode & c.special) text += c.letter == 'o' ? 't' : 's';
  }
  return text;
}

}  // namespace brambix::chmod
