/*
 * Turns a mode into the text the calculator shows. explain walks the classes in owner, group,
 * others order and writes one line for each, then adds notes about directories without execute and
 * about the special bits, each note worded for files or for directories. commands builds matching
 * octal and symbolic chmod lines around a path quoted for a POSIX shell. readUmask reads the umask
 * through the shared octal parser and removes its bits from 666 and 777.
 */
#include "core/tools/chmod-calculator/describe.h"

#include "core/tools/chmod-calculator/parsers.h"

namespace brambix::chmod {
namespace {

// "a", "a and b", "a, b, and c".
std::string joinedList(const std::vector<std::string>& items) {
  // Lists of up to two items are joined without commas. Three items, such as read, write and run,
  // give "read, write, and run".
  if (items.size() <= 2) return items.empty() ? "" : items.size() == 1 ? items[0] : items[0] + " and " + items[1];
  std::string text;
  for (std::size_t i = 0; i + 1 < items.size(); ++i) text += items[i] + ", ";
  return text + "and " + items.back();
}

std::string lowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// Letters, digits and these punctuation marks need no quoting in a POSIX shell word.
bool isSafePathCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("_@%+=:,./-").find(c) != std::string_view::npos;
}

// Unsafe paths are wrapped in single quotes, because inside them a shell treats every character
// literally except the quote itself.
std::string shellPath(std::string_view path) {
  if (path.empty()) return "file";
  bool safe = true;
  for (const char c : path) safe = safe && isSafePathCharacter(c);
  std::string written;
  if (safe) {
    written = path;
  } else {
    written = "'";
    // A quote in the path closes the quoted span, adds an escaped quote and opens a new span, so
    // it's becomes 'it'\''s'.
    for (const char c : path) written += c == '\'' ? std::string("'\\''") : std::string(1, c);
    written += "'";
  }
  return written;
}

}  // namespace

Explanation explain(Mode mode, bool directory) {
  static constexpr const char* kFileWords[3] = {"read", "write", "run"};
  static constexpr const char* kDirectoryWords[3] = {"list the files", "add, remove, and rename files", "enter"};
  // Directories describe the same three bits in different words: read lets a class list, write
  // lets it change entries, execute lets it enter.
  const auto& words = directory ? kDirectoryWords : kFileWords;
  Explanation out;
  std::vector<std::string> readWithoutExecute;
  for (const ModeClass& c : kClasses) {
    // Takes the three rwx bits of this class, so for 0754 the group gets 5, which is read and
    // execute.
    const Mode bits = (mode >> c.shift) & 7;
    std::vector<std::string> can;
    for (int i = 0; i < 3; ++i)
      if (bits & (4u >> i)) can.emplace_back(words[i]);
    out.classLines.push_back(std::string(c.label) +
                             (can.empty() ? " has no access." : " can " + joinedList(can) + "."));
    // Tracks the classes that can list a directory but not enter it; the note built from them is
    // only added for directories.
    if ((bits & 4) && !(bits & 1)) readWithoutExecute.push_back(lowerCase(c.label));
  }
  // For directory mode 0744, the group and others can read but not execute, which gives "Without
  // execute, group and others can see ...".
  if (directory && (mode & 0111) != 0111 && !readWithoutExecute.empty())
    out.notes.push_back("Without execute, " + joinedList(readWithoutExecute) +
                        " can see the file names but cannot open the files.");
  if (mode & kSetuid) {
    if (directory) {
      out.notes.emplace_back("Setuid has no effect on a directory on most systems.");
    } else {
      out.notes.emplace_back("Setuid: the program runs as the owner of the file, not as the user who starts it.");
      // Without owner execute, symbolicText shows S in place of s, and the note names it.
      if (!(mode & 0100))
        out.notes.emplace_back(
            "Setuid has no effect here, because the owner cannot run the file (ls shows a capital S).");
    }
  }
  if (mode & kSetgid) {
    if (directory) {
      out.notes.emplace_back("Setgid: new files in the directory get the group of the directory.");
    } else {
      out.notes.emplace_back("Setgid: the program runs with the group of the file.");
      if (!(mode & 0010))
        out.notes.emplace_back(
            "The group cannot run the file, so setgid means mandatory locking on some systems (ls shows a capital S).");
    }
  }
  // The sticky note depends only on whether the mode is a directory's; there is no execute check,
  // unlike setuid and setgid.
  if (mode & kSticky)
    out.notes.emplace_back(directory ? "Sticky: only the owner of a file, the owner of the directory, or root can "
                                       "delete or rename files in it."
                                     : "Sticky: modern systems ignore this bit on files.");
  return out;
}

Commands commands(Mode mode, std::string_view path, bool recursive) {
  // "--" goes before the mode, not before the path: a chmod that stops reading
  // options at its first operand would take a "--" after the mode for a file.
  const bool dashed = !path.empty() && path.front() == '-';
  // Only a path that starts with "-" adds "--". Quoting cannot hide the dash, because the shell
  // strips the quotes before chmod sees the word.
  const std::string start = std::string(recursive ? "chmod -R " : "chmod ") + (dashed ? "-- " : "");
  const std::string written = shellPath(path);
  // Both commands share the prefix and the quoted path, so they differ only in how the mode is
  // written.
  return {start + octalText(mode) + " " + written, start + expressionText(mode) + " " + written};
}

Result<UmaskModes> readUmask(std::u32string_view text) {
  const auto mask = parseOctal(text, OctalSubject::Umask);
  if (!mask) return mask.error();
  // A mask with special bits, such as 4022, is refused here, because new files never take those
  // bits from a umask.
  if (mask.value() > 0777) return makeError("A umask uses only the permission bits. Use 3 digits, such as 022.");
  // Umask 027 gives files 0666 & ~027 = 0640 and directories 0777 & ~027 = 0750.
  return UmaskModes{0666 & ~mask.value(), 0777 & ~mask.value()};
}

}  // namespace brambix::chmod
