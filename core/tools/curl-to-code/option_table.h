// The curl options the reader knows, by long name and short letter.
#pragma once

#include <string_view>

namespace brambix::curl_to_code {

enum class OptionUse {
  Converted,     // turned into part of the request
  Ignored,       // listed as an ignored flag (output, retries, protocol versions)
  NotConverted,  // known, but the code cannot express it; listed in a note
};

struct CurlOption {
  std::string_view name;  // long name without "--"
  char letter;            // short letter, or 0
  bool takesValue;
  OptionUse use;
};

const CurlOption* findLongOption(std::string_view name);
const CurlOption* findShortOption(char letter);

}  // namespace brambix::curl_to_code
