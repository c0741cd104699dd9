#include "core/tools/lorem-generator/lorem.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/tests/run_command.h"

namespace brambix::lorem_generator {
namespace {

std::string generate(Kind kind, int count, random::RandomSource& source, bool loremStart = true, bool json = false) {
  const Request request{kind, count, loremStart, json};
  return writeItems(request, makeItems(request, source));
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

TEST(LoremGenerator, ConstantZeroSourceGivesTheShortestFirstPicks) {
  struct Case {
    Kind kind;
    int count;
    bool loremStart;
    const char* text;
  };
  random::FixedBytes zeros({0});
  for (const Case& c : {
           Case{Kind::Words, 1, true, "Lorem"},
           Case{Kind::Words, 2, true, "Lorem ipsum"},
           Case{Kind::Words, 3, false, "lorem lorem lorem"},
           Case{Kind::Sentences, 2, true, "Lorem ipsum lorem lorem lorem. Lorem lorem lorem lorem lorem."},
           Case{Kind::Paragraphs, 2, true,
                "Lorem ipsum lorem lorem lorem. Lorem lorem lorem lorem lorem. Lorem lorem lorem lorem lorem. "
                "Lorem lorem lorem lorem lorem.\n\nLorem lorem lorem lorem lorem. Lorem lorem lorem lorem lorem. "
                "Lorem lorem lorem lorem lorem. Lorem lorem lorem lorem lorem."},
           Case{Kind::Titles, 2, true, "Lorem Lorem Lorem\nLorem Lorem Lorem"},
           Case{Kind::Names, 1, true, "Aaliyah Ahmed"},
           Case{Kind::Emails, 3, true,
                "aaliyah.ahmed@example.com\naaliyah.ahmed2@example.com\naaliyah.ahmed3@example.com"},
           Case{Kind::Urls, 1, true, "https://example.com/lorem"},
       }) {
    EXPECT_EQ(generate(c.kind, c.count, zeros, c.loremStart), c.text);
  }
}

// Sizes stay inside their ranges and reach both ends over a few hundred draws.
TEST(LoremGenerator, SizesStayWithinTheirBounds) {
  random::SystemRandom source;
  const auto expectRange = [](const std::vector<std::size_t>& sizes, std::size_t low, std::size_t high) {
    EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), low);
    EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), high);
  };
  std::vector<std::size_t> sentenceWords, paragraphSentences, titleWords, segments, segmentWords;
  for (const auto& sentence : makeItems({Kind::Sentences, 400, false, false}, source)) {
    sentenceWords.push_back(split(sentence, ' ').size());
  }
  for (const auto& paragraph : makeItems({Kind::Paragraphs, 200, false, false}, source)) {
    paragraphSentences.push_back(static_cast<std::size_t>(std::count(paragraph.begin(), paragraph.end(), '.')));
  }
  for (const auto& title : makeItems({Kind::Titles, 200, false, false}, source))
    titleWords.push_back(split(title, ' ').size());
  bool sawWww = false;
  for (const auto& url : makeItems({Kind::Urls, 300, false, false}, source)) {
    sawWww = sawWww || url.starts_with("https://www.example.");
    const auto parts = split(url.substr(8), '/');
    segments.push_back(parts.size() - 1);
    for (std::size_t i = 1; i < parts.size(); ++i) segmentWords.push_back(split(parts[i], '-').size());
  }
  expectRange(sentenceWords, 5, 14);
  expectRange(paragraphSentences, 4, 7);
  expectRange(titleWords, 3, 7);
  expectRange(segments, 1, 3);
  expectRange(segmentWords, 1, 3);
  EXPECT_TRUE(sawWww);
}

TEST(LoremGenerator, AThousandEmailsAreDistinct) {
  random::SystemRandom source;
  const auto emails = makeItems({Kind::Emails, 1000, true, false}, source);
  EXPECT_EQ(std::set<std::string>(emails.begin(), emails.end()).size(), 1000u);
}

TEST(LoremGenerator, JsonArrayWithTwoSpaceIndentation) {
  random::FixedBytes zeros({0});
  EXPECT_EQ(generate(Kind::Names, 2, zeros, true, true), "[\n  \"Aaliyah Ahmed\",\n  \"Aaliyah Ahmed\"\n]");
  random::SystemRandom source;
  const auto names = nlohmann::json::parse(generate(Kind::Names, 3, source, true, true));
  ASSERT_TRUE(names.is_array());
  EXPECT_EQ(names.size(), 3u);
  EXPECT_TRUE(names[2].is_string());
}

// A count outside 1 to 1000 is refused, never clamped; without one each kind has its own.
TEST(LoremCommand, ReadsTheCountAndRefusesOneOutOfRange) {
  using cli::testing::run;
  EXPECT_EQ(run({"lorem", "words", "--count", "2", "--random-hex", "00"}).out, "Lorem ipsum\n");
  EXPECT_EQ(run({"lorem", "words", "--count", "2", "--no-lorem-start", "--random-hex", "00"}).out, "lorem lorem\n");
  EXPECT_EQ(split(run({"lorem", "names", "--count", "1000"}).out, '\n').size(), 1000u);
  EXPECT_EQ(split(run({"lorem", "urls"}).out, '\n').size(), 10u);
  EXPECT_EQ(run({"lorem", "emails", "--count", "1", "--json", "--random-hex", "00"}).out,
            "[\n  \"aaliyah.ahmed@example.com\"\n]\n");
  for (const char* count : {"5000", "x", "0"}) {
    const auto refused = run({"lorem", "names", "--count", count});
    EXPECT_EQ(refused.status, 2) << count;
    EXPECT_EQ(refused.err, std::string("brambix lorem: --count takes a whole number from 1 to 1000, not '") + count +
                               "'. Run 'brambix lorem --help' for usage.\n");
    EXPECT_EQ(refused.out, "");
  }
}

}  // namespace
}  // namespace brambix::lorem_generator
