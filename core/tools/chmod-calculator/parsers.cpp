/*
 * Reads the chmod Calculator's three notations into a Mode, or into a message saying what to type
 * instead. Octal text loses a 0o prefix and its leading zeros, has each character checked, and is
 * then folded in base 8. Symbolic text may lose a trailing ls mark and a type letter, and each of
 * its 9 characters is checked against its class and slot before it ORs in its bits. An expression
 * is split at commas. Each part's who letters become a mask, and its +, - and = operations change
 * the running mode from left to right.
 */
#include "core/tools/chmod-calculator/parsers.h"

#include <string>

#include "core/tools/chmod-calculator/input_text.h"

namespace brambix::chmod {
namespace {

// Each constant holds one permission in all three classes; a class mask later keeps only the
// classes an expression names.
constexpr Mode kReadBits = 0444;
constexpr Mode kWriteBits = 0222;
constexpr Mode kExecuteBits = 0111;

constexpr const char* kPermissionNames[3] = {"read", "write", "execute"};

bool isOctalDigit(char32_t c) { return c >= U'0' && c <= U'7'; }

// Position is 1-based. Positions 1 to 3 belong to the first class in kClasses, 4 to 6 to the
// second and 7 to 9 to the third, and the slot is read, write or execute. For example, position 9
// falls in the class with letter 'o', so the message lists "x", "t", "T", "-".
Error characterError(int position, char32_t c) {
  const ModeClass& owner = kClasses[(position - 1) / 3];
  const int slot = (position - 1) % 3;
  // Only the class lettered 'o' takes t and T in its execute slot; the other classes take s and S
  // there.
  const std::u32string_view allowed = slot == 0 ? U"r-" : slot == 1 ? U"w-" : owner.letter == 'o' ? U"xtT-" : U"xsS-";
  std::string list;
  // Builds the list as "\"x\", \"s\", \"S\", \"-\"", with a comma before every option but the
  // first.
  for (const char32_t option : allowed) list += (list.empty() ? "" : ", ") + quoted(option);
  return makeError("Character " + std::to_string(position) + " (" + quoted(c) + ") is not valid. " + owner.label + " " +
                   kPermissionNames[slot] + " uses " + list + ".");
}

// The bits one class's letter at a symbolic position sets.
Mode symbolicBits(const ModeClass& owner, int slot, char32_t c) {
  // The bits are shifted into the owning class's place. In slot 2, x, s and t set the execute bit,
  // and every letter other than x and - sets the class's special bit, so a capital S or T sets
  // only the special bit. For example, "rwSr--r--" reads as 4644.
  switch (slot) {
    case 0: return c == U'r' ? 4u << owner.shift : 0;
    case 1: return c == U'w' ? 2u << owner.shift : 0;
    default: {
      Mode bits = 0;
      if (c == U'x' || c == U's' || c == U't') bits |= 1u << owner.shift;
      if (c != U'x' && c != U'-') bits |= owner.special;
      return bits;
    }
  }
}

// Only - is allowed in every slot; the letters t, T, s and S are split between the classes by
// their letter, as in characterError.
bool allowedAt(const ModeClass& owner, int slot, char32_t c) {
  if (c == U'-') return true;
  if (slot == 0) return c == U'r';
  if (slot == 1) return c == U'w';
  if (c == U'x') return true;
  return owner.letter == 'o' ? (c == U't' || c == U'T') : (c == U's' || c == U'S');
}

bool isWho(char32_t c) { return c == U'u' || c == U'g' || c == U'o' || c == U'a'; }
bool isOperator(char32_t c) { return c == U'+' || c == U'-' || c == U'='; }

// An empty who acts like 'a', so "+x" on 0644 gives 0755. Each named class adds its three
// permission bits and its own special bit.
Mode classMask(std::u32string_view who) {
  if (who.empty() || who.find(U'a') != std::u32string_view::npos) return kAllBits;
  Mode mask = 0;
  for (const ModeClass& c : kClasses)
    if (who.find(static_cast<char32_t>(c.letter)) != std::u32string_view::npos) mask |= c.special | (7u << c.shift);
  return mask;
}

// The bits one operation's letters name, read against the mode so far.
Result<Mode> operationBits(std::u32string_view letters, std::u32string_view part, Mode current, bool directory) {
  // A single letter that is a class letter copies that class's three bits into all three places,
  // and the caller's mask then keeps only the target classes. For example, "g=u" on 0740 reads u's
  // 7 and makes 0777, which masked to the group gives 070, so the result is 0770. Longer runs such
  // as "ug" fall through and fail as non-permissions.
  if (letters.size() == 1) {
    for (const ModeClass& c : kClasses) {
      if (letters[0] != static_cast<char32_t>(c.letter)) continue;
      const Mode three = (current >> c.shift) & 7;
      return three << 6 | three << 3 | three;
    }
  }
  Mode bits = 0;
  for (const char32_t letter : letters) {
    switch (letter) {
      case U'r': bits |= kReadBits; break;
      case U'w': bits |= kWriteBits; break;
      case U'x': bits |= kExecuteBits; break;
      case U'X':
        // X reads `current`, which is the mode after the earlier parts and operations. So in
        // "u+x,a+X" on 0644, X sees the new owner execute bit and the result is 0755.
        if (directory || (current & kExecuteBits)) bits |= kExecuteBits;
        break;
      // s sets both setuid and setgid, and the class mask keeps only the ones that belong to the
      // named classes. In the tests, "o+s" on 0755 changes nothing.
      case U's': bits |= kSetuid | kSetgid; break;
      case U't': bits |= kSticky; break;
      default:
        return makeError(quoted(letter) + " in " + quoted(part) +
                         " is not a permission. Use r, w, x, X, s, or t, or one of u, g, or o to copy.");
    }
  }
  return bits;
}

}  // namespace

bool isTypeLetter(char32_t c) { return std::u32string_view(U"-dlbcps").find(c) != std::u32string_view::npos; }

Result<Mode> parseOctal(std::u32string_view text, OctalSubject subject) {
  text = trimmed(text);
  // A text of just "0o" is empty after this and gets the empty-field message.
  if (text.size() >= 2 && text[0] == U'0' && (text[1] == U'o' || text[1] == U'O')) text.remove_prefix(2);
  if (text.empty())
    return makeError(subject == OctalSubject::Umask ? "Enter a umask, such as 022."
                                                    : "Enter an octal mode, such as 755.");
  for (const char32_t c : text) {
    if (isOctalDigit(c)) continue;
    // 8 and 9 get their own message. Every character is checked before the length, so "789"
    // reports the digit and not the length.
    if (c == U'8' || c == U'9')
      return makeError("Octal digits go from 0 to 7. " + quoted(c) + " is not an octal digit.");
    return makeError(quoted(c) + " is not an octal digit. Use the digits 0 to 7.");
  }
  while (text.size() > 1 && text[0] == U'0') text.remove_prefix(1);
  if (text.size() > 4) return makeError("An octal mode has at most 4 digits, such as 4755.");
  Mode mode = 0;
  for (const char32_t c : text) mode = mode * 8 + static_cast<Mode>(c - U'0');
  return mode;
}

Result<SymbolicMode> parseSymbolic(std::u32string_view text) {
  text = trimmed(text);
  // A mark is dropped only after 9 or 10 characters. For example, "-rw-r--r--@" becomes 10
  // characters with a type letter.
  if ((text.size() == 10 || text.size() == 11) && (text.back() == U'.' || text.back() == U'@' || text.back() == U'+'))
    text.remove_suffix(1);
  if (text.empty()) return makeError("Enter a symbolic mode, such as rwxr-xr-x.");
  SymbolicMode result;
  // With 10 characters the first one must be a type letter. So "rwxr-xr-xx", which has no mark to
  // strip, fails on its leading 'r'.
  if (text.size() == 10) {
    if (!isTypeLetter(text[0])) return makeError(quoted(text[0]) + " is not a file type. Use -, d, l, b, c, p, or s.");
    result.type = static_cast<char>(text[0]);
    text.remove_prefix(1);
  }
  if (text.size() != 9)
    return makeError("A symbolic mode has 9 characters, or 10 with the file type first. This one has " +
                     std::to_string(text.size()) + ".");
  for (int position = 1; position <= 9; ++position) {
    const ModeClass& owner = kClasses[(position - 1) / 3];
    const int slot = (position - 1) % 3;
    const char32_t c = text[static_cast<std::size_t>(position - 1)];
    if (!allowedAt(owner, slot, c)) return characterError(position, c);
    result.mode |= symbolicBits(owner, slot, c);
  }
  return result;
}

Result<Mode> applyExpression(std::u32string_view text, Mode current, bool directory) {
  text = trimmed(text);
  if (text.empty()) return makeError("Enter an expression, such as u+x or go-w.");
  Mode mode = current;
  std::size_t start = 0;
  // The loop runs while start <= size, so a trailing comma produces one last empty part, which
  // fails the who/operator check ("u+x,"). After the final part, comma equals size and start
  // passes the end.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(U',', start), text.size());
    const std::u32string_view part = text.substr(start, comma - start);
    start = comma + 1;
    std::size_t at = 0;
    while (at < part.size() && isWho(part[at])) ++at;
    // A part must have an operator after its who letters. Later operations in the same part are
    // found where the letter scan below stops, so "u=rw-w+x" on 0 steps through 0600, then 0400,
    // then 0500.
    if (at == part.size() || !isOperator(part[at]))
      return makeError(quoted(part) + " is not valid. Start each part with u, g, o, or a, then +, -, or =.");
    const Mode mask = classMask(part.substr(0, at));
    while (at < part.size()) {
      const char32_t op = part[at++];
      std::size_t end = at;
      while (end < part.size() && !isOperator(part[end])) ++end;
      const auto bits = operationBits(part.substr(at, end - at), part, mode, directory);
      if (!bits) return bits.error();
      // The bits are limited to the part's classes. '=' clears the whole class, including its
      // special bit, before it sets the kept bits, so "u=" on 04755 gives 055 and letters that are
      // empty set nothing.
      const Mode kept = bits.value() & mask;
      if (op == U'+') mode |= kept;
      if (op == U'-') mode &= ~kept;
      if (op == U'=') mode = (mode & ~mask) | kept;
      at = end;
    }
  }
  return mode;
}

}  // namespace brambix::chmod
