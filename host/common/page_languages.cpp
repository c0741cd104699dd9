#include "host/common/page_languages.h"

#include <algorithm>
#include <string_view>

namespace brambix::host {

namespace {

// "C", "POSIX" and their forms with a codeset or modifier ("C.UTF-8", "C@euro").
bool namesNoLanguage(std::string_view name) {
  const std::string_view language = name.substr(0, name.find_first_of(".@"));
  return language == "C" || language == "POSIX";
}

}  // namespace

std::vector<std::string> pageLanguages(const std::vector<std::string>& localeNames) {
  if (!std::all_of(localeNames.begin(), localeNames.end(),
                   [](const std::string& name) { return namesNoLanguage(name); })) {
    return {};
  }
  // The interface's own language.
  return {"en-US"};
}

}  // namespace brambix::host
