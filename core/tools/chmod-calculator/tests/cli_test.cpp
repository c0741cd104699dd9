/*
 * Runs the chmod subcommands as whole command lines and compares their exit status and their exact
 * stdout or stderr text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"

namespace brambix::cli {
namespace {

using testing::Outcome;
using testing::run;

TEST(ChmodCommand, PrintsWhatEachReaderFound) {
  struct Case {
    std::vector<std::string> words;
    std::string out;
  };
  // The "note: Read as" line appears in these rows for read input that was a command, a symbolic
  // string or an expression, but not for plain "755". The "--" keeps "-rwsr-xr-x" from being taken
  // as an option.
  for (const Case& c : std::vector<Case>{
           {{"chmod", "read", "755"}, "octal: 755\nsymbolic: rwxr-xr-x\nls: -rwxr-xr-x\nexpression: u=rwx,g=rx,o=rx\n"},
           {{"chmod", "read", "sudo chmod -R 750 '/srv/app data'"},
            "octal: 750\nsymbolic: rwxr-x---\nls: -rwxr-x---\nexpression: u=rwx,g=rx,o=\npath: /srv/app data\n"
            "recursive: yes\nnote: Read as 750.\n"},
           {{"chmod", "read", "--", "-rwsr-xr-x"},
            "octal: 4755\nsymbolic: rwsr-xr-x\nls: -rwsr-xr-x\nexpression: u=rwxs,g=rx,o=rx\ntype: -\n"
            "note: Read as 4755.\n"},
           {{"chmod", "read", "go-w", "--base", "777"},
            "octal: 755\nsymbolic: rwxr-xr-x\nls: -rwxr-xr-x\nexpression: u=rwx,g=rx,o=rx\nnote: Read as 755.\n"},
           {{"chmod", "symbolic", "drwxrwxrwt"},
            "octal: 1777\nsymbolic: rwxrwxrwt\nls: drwxrwxrwt\nexpression: u=rwx,g=rwx,o=rwxt\ntype: d\n"},
           {{"chmod", "apply", "a+X", "--base", "644", "--dir"},
            "octal: 755\nsymbolic: rwxr-xr-x\nls: drwxr-xr-x\nexpression: u=rwx,g=rx,o=rx\n"},
           {{"chmod", "explain", "750", "--dir"},
            "Owner can list the files, add, remove, and rename files, and enter.\nGroup can list the files and "
            "enter.\nOthers has no access.\n"},
           {{"chmod", "command", "644", "--path", "-R", "--recursive"},
            "chmod -R -- 644 -R\nchmod -R -- u=rw,g=r,o=r -R\n"},
           {{"chmod", "umask", "027"}, "New files: 640 (rw-r-----)\nNew directories: 750 (rwxr-x---)\n"},
       }) {
    const Outcome r = run(c.words);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
  }
}

// A failure exits with status 1 and prints the reader's message, followed by a newline, on stderr.
TEST(ChmodCommand, ReportsTheReadersMessages) {
  const Outcome bad = run({"chmod", "read", "chmod --foo 7 x"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "The chmod option --foo is not supported.\n");
  EXPECT_EQ(run({"chmod", "umask", "1022"}).err, "A umask uses only the permission bits. Use 3 digits, such as 022.\n");
  EXPECT_EQ(run({"chmod", "apply", "u+q"}).err,
            "\"q\" in \"u+q\" is not a permission. Use r, w, x, X, s, or t, or one of u, g, or o to copy.\n");
  // The value of --base goes through the octal reader and fails with that reader's message.
  EXPECT_EQ(run({"chmod", "read", "7", "--base", "9"}).err,
            "Octal digits go from 0 to 7. \"9\" is not an octal digit.\n");
}

}  // namespace
}  // namespace brambix::cli
