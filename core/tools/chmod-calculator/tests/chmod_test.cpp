/*
 * Tests the chmod Calculator's readers and writers through the public functions. Each table turns
 * a result into "ok " plus the octal text, or into the error message, so a single string
 * comparison checks both success and the wording of every message. The free-input and command
 * tests also read written commands back, so writing and reading must agree.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lib/text/utf16.h"
#include "core/tools/chmod-calculator/describe.h"
#include "core/tools/chmod-calculator/free_input.h"
#include "core/tools/chmod-calculator/input_text.h"
#include "core/tools/chmod-calculator/parsers.h"

namespace brambix::chmod {
namespace {

// Test text is written as UTF-8 and goes through UTF-16 to the code points the parsers take, the
// same path that non-ASCII input such as an emoji follows.
std::u32string u32(std::string_view utf8) { return codePoints(text::utf8ToUtf16(utf8)); }

// Defaults to a base of 0755 and a non-directory, which is the base that expression rows such as
// "go-w" are applied to.
std::string freeError(std::string_view text, Mode current = 0755) {
  const auto r = readFreeInput(u32(text), current, false);
  return r ? "ok " + octalText(r.value().mode) : r.error().message;
}

TEST(ChmodTexts, WriteEachNotation) {
  struct Case {
    Mode mode;
    std::string octal, symbolic, expression;
  };
  // Each mode must give the same meaning in every notation. For example, 03660 has setgid without
  // group execute, which shows as S, and sticky without others execute, which shows as T.
  for (const Case& c : std::vector<Case>{
           {0755, "755", "rwxr-xr-x", "u=rwx,g=rx,o=rx"},
           {0, "000", "---------", "u=,g=,o="},
           {04755, "4755", "rwsr-xr-x", "u=rwxs,g=rx,o=rx"},
           {04644, "4644", "rwSr--r--", "u=rws,g=r,o=r"},
           {01777, "1777", "rwxrwxrwt", "u=rwx,g=rwx,o=rwxt"},
           {03660, "3660", "rw-rwS--T", "u=rw,g=rws,o=t"},
           {07, "007", "------rwx", "u=,g=,o=rwx"},
       }) {
    EXPECT_EQ(octalText(c.mode), c.octal);
    EXPECT_EQ(symbolicText(c.mode), c.symbolic);
    EXPECT_EQ(expressionText(c.mode), c.expression);
  }
  EXPECT_EQ(lsText(01777, true), "drwxrwxrwt");
}

TEST(ChmodParsers, ReadOctalAndSymbolicOrSayWhatIsWrong) {
  struct Case {
    std::string text, expected;
  };
  const auto octal = [](std::string_view text) {
    const auto r = parseOctal(u32(text));
    return r ? "ok " + octalText(r.value()) : r.error().message;
  };
  // "0000755" checks that leading zeros are stripped before the 4-digit limit. The emoji row
  // checks that a character outside the BMP is quoted whole and not as halves.
  for (const Case& c : std::vector<Case>{
           {"0755", "ok 755"},
           {" 0o755 ", "ok 755"},
           {"0O4755", "ok 4755"},
           {"0000755", "ok 755"},
           {"", "Enter an octal mode, such as 755."},
           {"12345", "An octal mode has at most 4 digits, such as 4755."},
           {"789", "Octal digits go from 0 to 7. \"8\" is not an octal digit."},
           {"75a", "\"a\" is not an octal digit. Use the digits 0 to 7."},
           {"7\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\" is not an octal digit. Use the digits 0 to 7."},
       })
    EXPECT_EQ(octal(c.text), c.expected) << c.text;

  const auto symbolic = [](std::string_view text) {
    const auto r = parseSymbolic(u32(text));
    if (!r) return r.error().message;
    return "ok " + octalText(r.value().mode) + (r.value().type ? std::string(" ") + *r.value().type : "");
  };
  // "rwxr-sr-T" sets setgid with group execute and sticky without others execute, giving
  // 2000|1000|0754 = 3754. The last three rows check that the message names the class and slot of
  // the bad character.
  for (const Case& c : std::vector<Case>{
           {"-rwsr-xr-x", "ok 4755 -"},
           {"drwxrwxrwt", "ok 1777 d"},
           {"-rw-r--r--@", "ok 644 -"},
           {"rw-r--r--+", "ok 644"},
           {"rwSr--r--", "ok 4644"},
           {"rwxr-sr-T", "ok 3754"},
           {"", "Enter a symbolic mode, such as rwxr-xr-x."},
           {"xrwxr-xr-x", "\"x\" is not a file type. Use -, d, l, b, c, p, or s."},
           {"rwxr-x", "A symbolic mode has 9 characters, or 10 with the file type first. This one has 6."},
           {"rwqr-xr-x", "Character 3 (\"q\") is not valid. Owner execute uses \"x\", \"s\", \"S\", \"-\"."},
           {"rwxr-xr-s", "Character 9 (\"s\") is not valid. Others execute uses \"x\", \"t\", \"T\", \"-\"."},
           {"rwxrxxr-x", "Character 5 (\"x\") is not valid. Group write uses \"w\", \"-\"."},
       })
    EXPECT_EQ(symbolic(c.text), c.expected) << c.text;
}

TEST(ChmodExpressions, ApplyLeftToRightWithinEachPartsClasses) {
  struct Case {
    std::string expression;
    Mode current;
    bool directory;
    std::string expected;
  };
  const auto apply = [](const Case& c) {
    const auto r = applyExpression(u32(c.expression), c.current, c.directory);
    return r ? "ok " + octalText(r.value()) : r.error().message;
  };
  // Expression rows cover '=' clearing special bits (07777 to 750, and 04755 to 444), copying from
  // a class (g=u, o=g), X depending on the directory flag or an existing execute bit, s being
  // masked per class, and several operators in one part.
  for (const Case& c : std::vector<Case>{
           {"u=rwx,g=rx,o=", 07777, false, "ok 750"},
           {"+x", 0644, false, "ok 755"},
           {"go-w", 0777, false, "ok 755"},
           {"a=r", 04755, false, "ok 444"},
           {"g=u", 0740, false, "ok 770"},
           {"o=g", 0750, false, "ok 755"},
           {"a+X", 0644, false, "ok 644"},
           {"a+X", 0644, true, "ok 755"},
           {"a+X", 0744, false, "ok 755"},
           {"u+x,a+X", 0644, false, "ok 755"},
           {"u+s,g+s", 0755, false, "ok 6755"},
           {"o+s", 0755, false, "ok 755"},
           {"+t", 0777, true, "ok 1777"},
           {"u=rw-w+x", 0, false, "ok 500"},
           {"u=", 04755, false, "ok 055"},
           {"", 0755, false, "Enter an expression, such as u+x or go-w."},
           {"u+x,", 0755, false, "\"\" is not valid. Start each part with u, g, o, or a, then +, -, or =."},
           {"x+u", 0755, false, "\"x+u\" is not valid. Start each part with u, g, o, or a, then +, -, or =."},
           {"u+rq", 0755, false,
            "\"q\" in \"u+rq\" is not a permission. Use r, w, x, X, s, or t, or one of u, g, or o to copy."},
           {"g+ug", 0755, false,
            "\"u\" in \"g+ug\" is not a permission. Use r, w, x, X, s, or t, or one of u, g, or o to copy."},
       })
    EXPECT_EQ(apply(c), c.expected) << c.expression;
}

TEST(ChmodFreeInput, ReadsCommandsAndEveryNotation) {
  // The words after the options are joined into one path. Because it came from a command, the
  // result is not marked as plain octal.
  const auto sudo = readFreeInput(u32("sudo chmod -R 750 /srv/app data"), 0755, false).value();
  EXPECT_EQ(sudo.mode, 0750u);
  EXPECT_TRUE(sudo.recursive);
  EXPECT_EQ(sudo.path, "/srv/app data");
  EXPECT_FALSE(sudo.plainOctal);
  EXPECT_EQ(commands(sudo.mode, *sudo.path, sudo.recursive).octal, "chmod -R 750 '/srv/app data'");

  // Single quotes, double quotes and a backslash-escaped space each give a single word.
  const auto quoted = readFreeInput(u32("chmod -v --recursive 644 'my file' \"it's\" a\\ b"), 0755, false).value();
  EXPECT_EQ(quoted.path, "my file it's a b");
  EXPECT_TRUE(quoted.recursive);
  // Inside double quotes, a backslash removes itself before " and $ but is kept before d.
  EXPECT_EQ(readFreeInput(u32("chmod 644 \"a \\\"b\\\" \\$c\\d\""), 0, false).value().path, "a \"b\" $c\\d");

  // "-w" is read as an expression applied to the 0755 base, giving 0555, and not as an option;
  // expressionBase records that base.
  const auto minus = readFreeInput(u32("chmod -w file"), 0755, false).value();
  EXPECT_EQ(minus.mode, 0555u);
  EXPECT_EQ(minus.expressionBase, 0755u);
  EXPECT_EQ(minus.path, "file");
  // After "--", "-x" is the mode and "-R" is the path, while the earlier "-Rf" still turns on
  // recursion.
  const auto dashed = readFreeInput(u32("chmod -Rf -- -x -R"), 0755, false).value();
  EXPECT_EQ(dashed.mode, 0644u);
  EXPECT_EQ(dashed.path, "-R");
  EXPECT_TRUE(dashed.recursive);

  const auto typed = readFreeInput(u32("drwxrwxrwt"), 0755, false).value();
  EXPECT_EQ(typed.mode, 01777u);
  EXPECT_EQ(typed.type, 'd');
  const auto expression = readFreeInput(u32("u+x"), 0644, false).value();
  EXPECT_EQ(expression.mode, 0744u);
  EXPECT_EQ(expression.expressionBase, 0644u);
  EXPECT_TRUE(readFreeInput(u32(" 0o755 "), 0, false).value().plainOctal);

  struct Case {
    std::string text, expected;
  };
  // Input that is not a chmod command gets the message of one of the notation parsers. "chmodx"
  // and "hello" get the octal message, and so does empty input, while "rwxr-xr-xx" is read as a
  // typed symbolic mode and fails on its type letter.
  for (const Case& c : std::vector<Case>{
           {"chmod --reference=a b",
            "--reference copies the mode of another file. This tool cannot read files, so enter the mode instead."},
           {"chmod --foo 7 x", "The chmod option --foo is not supported."},
           {"chmod -R", "The chmod command has no mode. Add one, such as chmod 755 file."},
           {"sudo chmod", "The chmod command has no mode. Add one, such as chmod 755 file."},
           {"chmod 644 'my file", "The chmod command has an unclosed quotation mark."},
           {"chmod 9 x", "Octal digits go from 0 to 7. \"9\" is not an octal digit."},
           {"chmod --changes --silent --quiet --preserve-root --no-preserve-root -- 600", "ok 600"},
           {"chmodx 600", "\"c\" is not an octal digit. Use the digits 0 to 7."},
           {"-rw-r--r--@", "ok 644"},
           {"rwx", "A symbolic mode has 9 characters, or 10 with the file type first. This one has 3."},
           {"rwxr-xr-xx", "\"r\" is not a file type. Use -, d, l, b, c, p, or s."},
           {"go-w", "ok 755"},
           {"hello", "\"h\" is not an octal digit. Use the digits 0 to 7."},
           {"", "Enter an octal mode, such as 755."},
       })
    EXPECT_EQ(freeError(c.text), c.expected) << c.text;
}

TEST(ChmodCommands, QuotePathsThatTheShellWouldSplitAndEndOptionsBeforeDashes) {
  struct Case {
    std::string path;
    bool recursive;
    std::string octal, symbolic;
  };
  // Paths made only of characters such as @ % + = : , . - are left unquoted. A single quote is
  // written as '\'', and $, * and non-ASCII text are quoted. A path that starts with '-' gets "--"
  // so chmod reads it as a file, and an empty path becomes "file".
  for (const Case& c : std::vector<Case>{
           {"", false, "chmod 644 file", "chmod u=rw,g=r,o=r file"},
           {"/srv/a_b@c%d+e=f:g,h.i-j", true, "chmod -R 644 /srv/a_b@c%d+e=f:g,h.i-j",
            "chmod -R u=rw,g=r,o=r /srv/a_b@c%d+e=f:g,h.i-j"},
           {"it's mine", false, "chmod 644 'it'\\''s mine'", "chmod u=rw,g=r,o=r 'it'\\''s mine'"},
           {"$HOME/*", false, "chmod 644 '$HOME/*'", "chmod u=rw,g=r,o=r '$HOME/*'"},
           {"caf\xC3\xA9", false, "chmod 644 'caf\xC3\xA9'", "chmod u=rw,g=r,o=r 'caf\xC3\xA9'"},
           {"-R", true, "chmod -R -- 644 -R", "chmod -R -- u=rw,g=r,o=r -R"},
           {"--reference=x", false, "chmod -- 644 --reference=x", "chmod -- u=rw,g=r,o=r --reference=x"},
           {"-my file", false, "chmod -- 644 '-my file'", "chmod -- u=rw,g=r,o=r '-my file'"},
       }) {
    const Commands written = commands(0644, c.path, c.recursive);
    EXPECT_EQ(written.octal, c.octal);
    EXPECT_EQ(written.symbolic, c.symbolic);
    // What the tool writes, it reads back to the same mode and path.
    const auto back = readFreeInput(u32(written.symbolic), 0, false).value();
    EXPECT_EQ(back.mode, 0644u);
    EXPECT_EQ(back.path, c.path.empty() ? "file" : c.path);
  }
}

TEST(ChmodExplanation, DescribesFilesAndDirectories) {
  // Puts the class lines before the notes, so that one comparison checks both.
  const auto lines = [](Mode mode, bool directory) {
    const Explanation e = explain(mode, directory);
    std::vector<std::string> all = e.classLines;
    all.insert(all.end(), e.notes.begin(), e.notes.end());
    return all;
  };
  // A file's execute bit is described as "run". On a directory, read, write and execute are
  // described as listing, changing entries and entering.
  EXPECT_EQ(lines(0754, false), (std::vector<std::string>{"Owner can read, write, and run.", "Group can read and run.",
                                                          "Others can read."}));
  EXPECT_EQ(lines(0640, true),
            (std::vector<std::string>{"Owner can list the files and add, remove, and rename files.",
                                      "Group can list the files.", "Others has no access.",
                                      "Without execute, owner and group can see the file names but cannot open the "
                                      "files."}));
  // Setuid without owner execute gets both the general setuid note and the "no effect" note with
  // the capital S.
  EXPECT_EQ(lines(04644, false),
            (std::vector<std::string>{"Owner can read and write.", "Group can read.", "Others can read.",
                                      "Setuid: the program runs as the owner of the file, not as the user who starts "
                                      "it.",
                                      "Setuid has no effect here, because the owner cannot run the file (ls shows a "
                                      "capital S)."}));
  // 07745 has setgid without group execute, so the mandatory-locking note is given in place of the
  // program-group effect alone.
  EXPECT_EQ(explain(07745, false).notes,
            (std::vector<std::string>{
                "Setuid: the program runs as the owner of the file, not as the user who starts it.",
                "Setgid: the program runs with the group of the file.",
                "The group cannot run the file, so setgid means mandatory locking on some systems (ls shows a capital "
                "S).",
                "Sticky: modern systems ignore this bit on files."}));
  EXPECT_EQ(explain(07777, true).notes,
            (std::vector<std::string>{"Setuid has no effect on a directory on most systems.",
                                      "Setgid: new files in the directory get the group of the directory.",
                                      "Sticky: only the owner of a file, the owner of the directory, or root can "
                                      "delete or rename files in it."}));
  EXPECT_EQ(explain(0300, true).classLines[0], "Owner can add, remove, and rename files and enter.");
  // A directory with only write and execute bits and no special bits gets no notes.
  EXPECT_TRUE(explain(0311, true).notes.empty());
}

// The results match 0666 & ~umask for files and 0777 & ~umask for directories. For example, 027
// gives 0640 and 0750.
TEST(ChmodUmask, GivesTheModesOfNewFilesAndDirectories) {
  const auto modes = [](std::string_view text) {
    const auto r = readUmask(u32(text));
    return r ? octalText(r.value().files) + " " + octalText(r.value().directories) : r.error().message;
  };
  EXPECT_EQ(modes("027"), "640 750");
  EXPECT_EQ(modes("022"), "644 755");
  EXPECT_EQ(modes("0777"), "000 000");
  // A umask with a special-bit digit is rejected even though it has 4 valid octal digits.
  EXPECT_EQ(modes("1022"), "A umask uses only the permission bits. Use 3 digits, such as 022.");
  EXPECT_EQ(modes(""), "Enter a umask, such as 022.");
  EXPECT_EQ(modes("08"), "Octal digits go from 0 to 7. \"8\" is not an octal digit.");
}

}  // namespace
}  // namespace brambix::chmod
