// Names for generated code: keys split into ASCII words and put together in each
// language's style, singular forms for array items, and type names that stay
// clear of the names the target languages and libraries reserve.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brambix::typegen {

// Breaks between a lower-case letter or digit and a capital, and before the last
// capital of a run followed by a lower-case letter; split at anything that is
// not an ASCII letter or digit.
std::vector<std::string> splitWords(std::string_view text);

// With `acronyms`, id, url, api, json, ... are written all in capitals.
std::string pascalCase(std::string_view text, bool acronyms = false);
std::string camelCase(std::string_view text);
std::string snakeCase(std::string_view text);
std::string singular(std::string_view word);

// The Pascal case, "Item" when empty, "T" before a leading digit, "Type" after a reserved name.
std::string typeName(std::string_view hint);

// `name`, or `fallback` when it is empty, with "_" in front when it starts with a digit.
std::string safeName(std::string name, std::string_view fallback);

bool startsWithDigit(std::string_view text);

// Hands out names, appending 2, 3, ... to a name already taken.
class UniqueNames {
 public:
  void reserve(const std::string& name) { taken_.insert(name); }
  bool taken(const std::string& name) const { return taken_.contains(name); }
  std::string take(const std::string& name);

 private:
  std::set<std::string> taken_;
};

}  // namespace brambix::typegen
