// Placeholder text (paragraphs, sentences, words) and simple fake data (titles,
// names, unique e-mail addresses, URLs), as text or as a JSON array.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/lib/random/random_source.h"

namespace brambix::lorem_generator {

enum class Kind { Paragraphs, Sentences, Words, Titles, Names, Emails, Urls };

inline constexpr int kMinCount = 1;
inline constexpr int kMaxCount = 1000;

std::optional<Kind> kindFromName(std::string_view name);
int startCount(Kind kind);
// "paragraph"/"paragraphs" and so on.
std::string_view singularWord(Kind kind);
std::string_view pluralWord(Kind kind);

struct Request {
  Kind kind = Kind::Paragraphs;
  int count = 3;           // already in range
  bool loremStart = true;  // paragraphs, sentences and words only
  bool json = false;
};

// The list of `count` items.
std::vector<std::string> makeItems(const Request& request, random::RandomSource& source);

// The items as the output shows them: a JSON array with 2-space indentation, or
// paragraphs apart by a blank line, sentences and words by a space, the rest one a line.
std::string writeItems(const Request& request, const std::vector<std::string>& items);

}  // namespace brambix::lorem_generator
