/*
 * Works out which notation the Octal field's text is in and reads it into a FreeInput. A "chmod"
 * command, with or without sudo, is split into shell words and passed to chmodCommand. After that
 * come digits with an optional 0o prefix, text of nine or more characters shaped like ls -l
 * output, and text that starts like a symbolic expression applied to the current mode. Any other
 * text gets the error of whichever reader its shape fits. Each branch fills only the FreeInput
 * fields it knows about, so the caller can tell from them what kind of input it was.
 */
#include "core/tools/chmod-calculator/free_input.h"

#include "core/tools/chmod-calculator/input_text.h"
#include "core/tools/chmod-calculator/parsers.h"

namespace brambix::chmod {
namespace {

// Only ASCII white space separates words here, the characters a POSIX shell splits on by default.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\f' || c == U'\v'; }

bool allOf(std::u32string_view text, std::u32string_view set) {
  for (const char32_t c : text)
    if (set.find(c) == std::u32string_view::npos) return false;
  return true;
}

bool startsWith(std::u32string_view text, std::u32string_view start) { return text.substr(0, start.size()) == start; }

bool isDigits(std::u32string_view text) { return !text.empty() && allOf(text, U"0123456789"); }

// -R, -Rv, -fH: a group of the short options chmod takes before the mode.
bool isShortOptionGroup(std::u32string_view word) {
  // A lone "-" is not a group, because it needs at least one letter after the dash. "-r" is not
  // one either, since r is not in the set, so chmod -r file reads "-r" as the mode.
  return word.size() >= 2 && word[0] == U'-' && allOf(word.substr(1), U"RvcfHLPh");
}

bool isMark(char32_t c) { return c == U'.' || c == U'@' || c == U'+'; }

// An optional type letter, then only the characters ls -l prints for the bits,
// then an optional mark.
bool hasSymbolicShape(std::u32string_view text) {
  // A leading "-" or "s" is left in place because both are also bit characters. For example,
  // "drwxr-xr-x@" loses d and @ and leaves nine bit characters.
  if (!text.empty() && isTypeLetter(text[0]) && text[0] != U'-' && text[0] != U's') text.remove_prefix(1);
  if (!text.empty() && isMark(text.back())) text.remove_suffix(1);
  return !text.empty() && allOf(text, U"rwxsStT-");
}

// Any run of class letters, including none, must be followed by an operator. So "go-w" and "+x"
// start an expression, and "755" and "rwx" do not.
bool startsAsExpression(std::u32string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::u32string_view(U"ugoa").find(text[at]) != std::u32string_view::npos) ++at;
  return at < text.size() && (text[at] == U'+' || text[at] == U'-' || text[at] == U'=');
}

Result<FreeInput> expression(std::u32string_view text, Mode current, bool directory) {
  const auto mode = applyExpression(text, current, directory);
  if (!mode) return mode.error();
  FreeInput input;
  input.mode = mode.value();
  // Records the start mode so that reading the same text again can apply it to the same base.
  input.expressionBase = current;
  return input;
}

Result<FreeInput> octal(std::u32string_view text, bool plain) {
  const auto mode = parseOctal(text);
  if (!mode) return mode.error();
  FreeInput input;
  input.mode = mode.value();
  input.plainOctal = plain;
  return input;
}

// at starts just after the word "chmod". Options are used up until "--", which is skipped, or
// until the first word that is not an option, which becomes the mode.
Result<FreeInput> chmodCommand(const std::vector<std::u32string>& words, std::size_t at, Mode current, bool directory) {
  bool recursive = false;
  for (; at < words.size(); ++at) {
    const std::u32string& word = words[at];
    if (word == U"--") {
      ++at;
      break;
    }
    if (isShortOptionGroup(word)) {
      recursive = recursive || word.find(U'R') != std::u32string::npos;
      continue;
    }
    // A single-dash word that is not a short option group, such as "-w", ends the options and is
    // read as the mode.
    if (!startsWith(word, U"--")) break;
    if (startsWith(word, U"--reference"))
      return makeError(
          "--reference copies the mode of another file. This tool cannot read files, so enter the mode "
          "instead.");
    static constexpr std::u32string_view kKnown[] = {
        U"--recursive", U"--verbose", U"--changes", U"--silent", U"--quiet", U"--no-preserve-root", U"--preserve-root"};
    bool known = false;
    for (const auto option : kKnown) known = known || word == option;
    if (!known) return makeError("The chmod option " + utf8Of(word) + " is not supported.");
    recursive = recursive || word == U"--recursive";
  }
  if (at >= words.size()) return makeError("The chmod command has no mode. Add one, such as chmod 755 file.");
  // Octal digits inside a command are read with plain set to false, so a note is still shown; any
  // other mode word is applied to current as an expression.
  auto input = isDigits(words[at]) ? octal(words[at], false) : expression(words[at], current, directory);
  if (!input) return input;
  std::u32string path;
  // The words after the mode are joined with single spaces, so "chmod 755 a b" gives the path "a
  // b".
  for (std::size_t i = at + 1; i < words.size(); ++i) path += (i > at + 1 ? U" " : U"") + words[i];
  if (!path.empty()) input.value().path = utf8Of(path);
  input.value().command = true;
  input.value().recursive = recursive;
  return input;
}

}  // namespace

Result<std::vector<std::u32string>> shellWords(std::u32string_view text) {
  std::vector<std::u32string> words;
  std::u32string word;
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (isSpace(c)) {
      // An empty quoted word such as '' has set inWord, so it is still pushed as an empty word.
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == U'\\') {
      // A backslash before a line break drops both as a line continuation, and a trailing
      // backslash at the end of the text is dropped.
      if (++i < text.size() && text[i] != U'\n') word += text[i];
    } else if (c == U'\'') {
      const std::size_t end = text.find(U'\'', i + 1);
      if (end == std::u32string_view::npos) return makeError("The chmod command has an unclosed quotation mark.");
      word += text.substr(i + 1, end - i - 1);
      i = end;
    } else if (c == U'"') {
      for (++i;; ++i) {
        if (i >= text.size()) return makeError("The chmod command has an unclosed quotation mark.");
        if (text[i] == U'"') break;
        // Inside double quotes, a backslash only escapes the five characters listed; before
        // anything else it stays in the word, so "a\b" keeps the backslash.
        if (text[i] == U'\\' && i + 1 < text.size() &&
            std::u32string_view(U"$`\"\\\n").find(text[i + 1]) != std::u32string_view::npos) {
          if (text[++i] != U'\n') word += text[i];
        } else {
          word += text[i];
        }
      }
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

Result<FreeInput> readFreeInput(std::u32string_view text, Mode current, bool directory) {
  text = trimmed(text);
  // "sudo" counts only when white space follows, so "sudoers" is not taken as sudo.
  const bool sudo = startsWith(text, U"sudo") && text.size() > 4 && isSpace(text[4]);
  const std::u32string_view afterSudo = sudo ? trimmed(text.substr(4)) : text;
  // When the first test fails, startsWith means afterSudo is longer than "chmod", so index 5 is in
  // range; "chmodx" is not a command.
  if (afterSudo == U"chmod" || (startsWith(afterSudo, U"chmod") && isSpace(afterSudo[5]))) {
    // The whole trimmed text is split, including sudo, which is why the mode's search starts at
    // word 2 after sudo and at word 1 otherwise.
    const auto words = shellWords(text);
    if (!words) return words.error();
    return chmodCommand(words.value(), sudo ? 2 : 1, current, directory);
  }
  std::u32string_view digits = text;
  // The 0o or 0O prefix is dropped only for the digit test; octal still receives the whole text.
  if (digits.size() >= 2 && digits[0] == U'0' && (digits[1] == U'o' || digits[1] == U'O')) digits.remove_prefix(2);
  if (isDigits(digits)) return octal(text, true);
  // Requiring nine characters keeps short texts such as "-w" out of this branch, so they reach the
  // expression test.
  if (text.size() >= 9 && hasSymbolicShape(text)) {
    const auto symbolic = parseSymbolic(text);
    if (!symbolic) return symbolic.error();
    FreeInput input;
    input.mode = symbolic.value().mode;
    input.type = symbolic.value().type;
    return input;
  }
  if (startsAsExpression(text)) return expression(text, current, directory);
  // A short text in the ls shape, such as "rwx", reports the symbolic parser's error rather than
  // an octal one.
  if (hasSymbolicShape(text)) return parseSymbolic(text).error();
  // Anything else falls back to the octal reader, whose result is returned as it is.
  return octal(text, false);
}

}  // namespace brambix::chmod
