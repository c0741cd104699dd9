// The languages the page is told the user prefers. The web engine takes them
// from the process's locale; with none chosen (the C or POSIX locale, usual in
// containers and CI) it reports the language "C", and the page's Intl functions
// fall back to the POSIX locale, whose collation puts every capital letter
// before any small one ("CSV" before "Case", "chmod" after "Code").
#pragma once

#include <string>
#include <vector>

namespace brambix::host {

// `localeNames`: the process's language names, most wanted first, as the C
// library's locale gives them (e.g. "en_US.UTF-8", "en_US", "en", "C").
// Returns the languages to give the engine instead, or none to keep its own.
std::vector<std::string> pageLanguages(const std::vector<std::string>& localeNames);

}  // namespace brambix::host
