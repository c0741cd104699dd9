// UTF-16 text split into lines after line endings are normalised to LF, with
// the helpers the .env and .properties readers share.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brambix::yaml_json {

// CR LF and lone CR become LF.
std::u16string normaliseLineEnds(std::u16string_view text);

// The lines of LF-separated text (a final LF gives a last, empty line).
std::vector<std::u16string_view> splitLines(std::u16string_view text);

// Keys with text values in order of first appearance: a repeated key keeps its
// first place and takes the last value.
class OrderedStrings {
 public:
  void put(std::u16string key, std::u16string value);
  const std::vector<std::pair<std::u16string, std::u16string>>& members() const { return members_; }
  // As compact JSON text (UTF-8), in this order.
  std::string json() const;

 private:
  std::vector<std::pair<std::u16string, std::u16string>> members_;
  std::unordered_map<std::u16string, std::size_t> index_;
};

}  // namespace brambix::yaml_json
