// What the chmod Calculator says about a mode: the explanation in words, the
// chmod commands that set it, and the modes a umask gives new files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"
#include "core/tools/chmod-calculator/mode.h"

namespace brambix::chmod {

struct Explanation {
  std::vector<std::string> classLines;  // one per class: "Owner can read, write, and run."
  std::vector<std::string> notes;       // execute on directories, the special bits
};

Explanation explain(Mode mode, bool directory);

struct Commands {
  std::string octal;     // "chmod -R 755 dir"
  std::string symbolic;  // "chmod -R u=rwx,g=rx,o=rx dir"
};

// An empty path is written "file". A path of anything but letters, digits and
// _ @ % + = : , . / - is single-quoted; with one that starts with "-" the
// options end with "--", since no quoting keeps chmod from reading it as one.
Commands commands(Mode mode, std::string_view path, bool recursive);

struct UmaskModes {
  Mode files = 0;        // 666 without the umask's bits
  Mode directories = 0;  // 777 without them
};

Result<UmaskModes> readUmask(std::u32string_view text);

}  // namespace brambix::chmod
