// A Unix file mode (12 bits: setuid, setgid, sticky, then read, write and
// execute for owner, group and others) and the texts it is written as.
#pragma once

#include <string>

namespace brambix::chmod {

using Mode = unsigned;

inline constexpr Mode kSetuid = 04000;
inline constexpr Mode kSetgid = 02000;
inline constexpr Mode kSticky = 01000;
inline constexpr Mode kAllBits = 07777;

// The three classes in order: owner (u), group (g), others (o).
struct ModeClass {
  char letter;
  const char* label;  // "Owner"
  int shift;          // of its read/write/execute bits
  Mode special;       // setuid, setgid or sticky
};
inline constexpr ModeClass kClasses[3] = {
    {'u', "Owner", 6, kSetuid},
    {'g', "Group", 3, kSetgid},
    {'o', "Others", 0, kSticky},
};

// Base 8, three digits, four when a special bit is set ("755", "4755").
std::string octalText(Mode mode);
// The nine characters ls -l prints after the type ("rwsr-xr-x").
std::string symbolicText(Mode mode);
// "d" or "-" before the symbolic text.
std::string lsText(Mode mode, bool directory);
// "u=rwx,g=rx,o=rx", with s and t where the special bits are set.
std::string expressionText(Mode mode);

}  // namespace brambix::chmod
