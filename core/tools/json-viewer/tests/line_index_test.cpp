#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tools/json-viewer/line_index.h"

namespace brambix::json {
namespace {

struct LineIndex {
  std::vector<std::uint32_t> starts;
  std::uint32_t widest = 0;
};

// The index worked out a byte at a time.
LineIndex plainIndex(const std::string& text) {
  LineIndex index{{0}, 0};
  std::uint32_t start = 0;
  for (std::uint32_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    index.widest = std::max(index.widest, i - start);
    start = i + 1;
    index.starts.push_back(start);
  }
  index.widest = std::max(index.widest, static_cast<std::uint32_t>(text.size()) - start);
  return index;
}

std::vector<std::string> sampleTexts() {
  std::vector<std::string> texts = {
      "",
      "\n",
      "no line feed",
      "{\n  \"a\": 1\n}",
      "{\n  \"a\": 1\n}\n",
      "\n\n\nx\n\n",
      "é\n東京\n😀\n\"zürich 😀 東京\"\n" + std::string(37, 'x') + "\n" + "ääääääää",
      std::string(5000, '\n'),
  };
  // Line feeds on every side of the 64-byte steps, and texts that end inside one.
  for (std::size_t at : {0, 1, 15, 16, 62, 63, 64, 65, 127, 128}) {
    for (std::size_t length : {at + 1, std::size_t{64}, std::size_t{129}, std::size_t{150}}) {
      if (at >= length) continue;
      std::string text(length, 'a');
      text[at] = '\n';
      texts.push_back(text);
    }
  }
  std::string mixed;
  for (int i = 0; i < 3000; ++i)
    mixed += "  \"line " + std::to_string(i) + "\": \"" + std::string(i % 23, 'u') + "\"\n";
  texts.push_back(mixed);
  return texts;
}

std::size_t indexedSize(const std::string& text) {
  return (text.size() + 3) / 4 * 4 + plainIndex(text).starts.size() * 4 + 12;
}

// The room a block may already have behind its text: none, about what the index
// needs (the index counted part way), exactly that, and plenty (a generous reserve).
std::vector<std::size_t> reserves(const std::string& text) {
  const std::size_t needed = indexedSize(text);
  return {text.size(), needed > 70 ? needed - 70 : 0, needed, 2 * needed + 64};
}

TEST(LineIndex, AppendsEveryLineStartAndTheLongestLineAfterTheText) {
  for (const std::string& text : sampleTexts()) {
    for (const std::size_t reserve : reserves(text)) {
      std::string block = text;
      block.reserve(reserve);
      const std::size_t before = block.capacity();
      appendLineIndex(block);
      // Grown at most once, to what the index needs: no doubling that leaves room unused.
      EXPECT_LE(block.capacity(), std::max(before, indexedSize(text) + 32)) << text.size() << " bytes";
      ASSERT_EQ(block.size() % 4, 0u);
      std::uint32_t trailer[3];
      std::memcpy(trailer, block.data() + block.size() - sizeof trailer, sizeof trailer);
      const LineIndex expected = plainIndex(text);
      EXPECT_EQ(trailer[1], expected.widest) << text.size() << " bytes";
      ASSERT_EQ(trailer[2], text.size());
      EXPECT_EQ(block.substr(0, text.size()), text);
      const std::size_t aligned = (text.size() + 3) / 4 * 4;
      EXPECT_EQ(block.substr(text.size(), aligned - text.size()), std::string(aligned - text.size(), '\0'));
      std::vector<std::uint32_t> starts(trailer[0]);
      ASSERT_EQ(block.size(), aligned + starts.size() * 4 + sizeof trailer);
      std::memcpy(starts.data(), block.data() + aligned, starts.size() * 4);
      EXPECT_EQ(starts, expected.starts) << text.size() << " bytes";
    }
  }
}

}  // namespace
}  // namespace brambix::json
