/*
 * Pins the generator's output by feeding it FixedBytes sources, whose expected results show that
 * the given bytes repeat once used up. The tests cover masking and discards, Base64URL and hex
 * tails, how custom alphabets are built and limited, and the status texts. They also check that
 * the length rules agree with a JSON table the view reads, and drive the command line end to end
 * through run.
 */
#include "core/tools/random-string/random_strings.h"

#include <array>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"
#include "core/lib/tests/twin_table.h"
#include "core/lib/text/utf16.h"

namespace brambix::random_string {
namespace {

std::string utf8(const std::u16string& text) { return text::utf16ToUtf8(text); }

// Traces: for "abc" the mask is 3. Bytes 03, 00, 07, 01 and 02 give a discard, 'a', another
// discard (7 & 3 = 3), 'b', then 'c'. For "ab" the mask is 1, so 02, 03 and FF give a, b, b.
TEST(RandomStringBody, MasksBytesAndDiscardsThoseOutsideTheAlphabet) {
  struct Case {
    const char16_t* alphabet;
    std::vector<std::uint8_t> bytes;
    int length;
    const char* body;
  };
  for (const Case& c : {
           // 64 characters: mask 63, every byte lands (0x40 masks to 0).
           Case{u"", {0x00, 0x01, 0x02, 0x40}, 4, "useu"},
           // 3 characters: mask 3, so index 3 is discarded.
           Case{u"abc", {0x03, 0x00, 0x07, 0x01, 0x02}, 3, "abc"},
           // 2 characters: mask 1 (never 0).
           Case{u"ab", {0x02, 0x03, 0xFF}, 3, "abb"},
           Case{u"ab", {0x00}, 0, ""},
       }) {
    // An empty alphabet text in a case stands for the Nano ID alphabet. `{}` sets keep their
    // defaults, which a typed alphabet overrides anyway.
    const auto alphabet = *c.alphabet ? customAlphabet(c.alphabet, {}) : alphabetFor(Format::NanoId, u"", {});
    ASSERT_TRUE(alphabet.ok());
    random::FixedBytes source(c.bytes);
    EXPECT_EQ(utf8(uniformString(alphabet.value(), c.length, source)), c.body) << utf8(c.alphabet);
  }
  // Bytes that never land inside the alphabet end in a string, not an endless loop.
  random::FixedBytes never({0xFF});
  // 0xFF & 3 = 3 never lands in "abc". After the discard limit it folds to index 0, and the
  // counter resets, so both characters are 'a'.
  EXPECT_EQ(utf8(uniformString(U"abc", 2, never)), "aa");
}

TEST(RandomStringBody, HexAndBase64UrlTailsFromFixedBytes) {
  struct Case {
    Format format;
    int length;
    const char* text;
  };
  // With source bytes FB FF BF, one byte encodes to two unpadded characters and three bytes to
  // four. Four bytes reuse FB and add "-w" again, which shows the source repeating.
  for (const Case& c :
       {Case{Format::Base64Url, 1, "-w"}, Case{Format::Base64Url, 2, "-_8"}, Case{Format::Base64Url, 3, "-_-_"},
        Case{Format::Base64Url, 4, "-_-_-w"}, Case{Format::Hex, 2, "fbff"}}) {
    random::FixedBytes source({0xFB, 0xFF, 0xBF});
    // Field order is format, length, count, prefix, typed alphabet, sets.
    Request request{c.format, c.length, 1, u"", u"", {}};
    EXPECT_EQ(utf8(generateStrings(request, source).value().text), c.text);
  }
}

TEST(RandomStringAlphabet, CountsCodePointsKeepsFirstOccurrencesAndChecksLimits) {
  // The repeated 'a' and emoji are dropped after their first occurrence, leaving three code
  // points.
  const auto emoji = customAlphabet(u"a\U0001F600b\U0001F600a", {});
  ASSERT_TRUE(emoji.ok());
  EXPECT_EQ(emoji.value(), U"a\U0001F600b");
  // The default sets give 26 + 26 + 10 = 62 characters.
  EXPECT_EQ(customAlphabet(u"", {}).value().size(), 62u);
  EXPECT_EQ(customAlphabet(u"", {false, false, true, true}).value(), U"0123456789!#$%&()*+,-./:;<=>?@[]^_{|}~");
  std::u16string many;
  // Makes 257 distinct code points, one past the limit. substr(1) below leaves exactly 256.
  for (char16_t c = 0x100; c < 0x100 + 257; ++c) many.push_back(c);
  struct Case {
    std::u16string typed;
    CharacterSets sets;
    const char* message;
  };
  for (const Case& c : {Case{u"", {false, false, false, false}, kNoSetMessage}, Case{u"aaaa", {}, kOneCharacterMessage},
                        Case{many, {}, kTooManyMessage}}) {
    const auto alphabet = customAlphabet(c.typed, c.sets);
    ASSERT_FALSE(alphabet.ok());
    EXPECT_EQ(alphabet.error().message, c.message);
  }
  EXPECT_TRUE(customAlphabet(many.substr(1), {}).ok());
  // A pair is one character of the output, never split.
  random::FixedBytes source({0x01});
  // Over the 3-character emoji alphabet, byte 01 picks index 1 each time. The output is that
  // character's four UTF-8 bytes twice.
  EXPECT_EQ(utf8(uniformString(emoji.value(), 2, source)), "\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
}

TEST(RandomStringStatus, EntropyCountAndAlphabet) {
  struct Case {
    Request request;
    std::vector<std::string> parts;
  };
  // Only the alphabet and length decide these parts, so real random bytes are used.
  random::SystemRandom source;
  for (const Case& c : {
           Case{{Format::NanoId, 21, 5, u"", u"", {}}, {"~126 bits", "5 strings", "64-character alphabet"}},
           Case{{Format::Custom, 21, 1, u"user_", u"", {}}, {"~125 bits", "1 string", "62-character alphabet"}},
           Case{{Format::Custom, 21, 2, u"", u"ab", {}}, {"~21 bits", "2 strings", "2-character alphabet"}},
           Case{{Format::Hex, 16, 5, u"", u"", {}}, {"~128 bits", "5 strings", "16-character alphabet"}},
           Case{{Format::Base64Url, 32, 5, u"", u"", {}}, {"~256 bits", "5 strings", "64-character alphabet"}},
       }) {
    const auto strings = generateStrings(c.request, source);
    ASSERT_TRUE(strings.ok());
    EXPECT_EQ(statusParts(strings.value(), c.request.count), c.parts);
  }
}

// The view's fields take their ranges from this table.
TEST(RandomStringRules, LengthsAndCountAreTheViewsTable) {
  // Each "lengths" row is keyed by a format name that formatFromName must know. Its "bytes" flag
  // must be true exactly for hex and Base64URL.
  const auto table = testing::loadTwinTable("core/tools/random-string/length_rules.twin.json");
  const auto& lengths = table.rows()["lengths"];
  ASSERT_EQ(lengths.size(), 4u);
  for (const auto& [name, rule] : lengths.items()) {
    const auto format = formatFromName(name);
    ASSERT_TRUE(format) << name;
    const LengthRule expected = lengthRule(*format);
    EXPECT_EQ((std::array{expected.min, expected.max, expected.start}),
              (std::array{rule["min"].get<int>(), rule["max"].get<int>(), rule["start"].get<int>()}))
        << name;
    EXPECT_EQ(rule["bytes"].get<bool>(), *format == Format::Hex || *format == Format::Base64Url) << name;
  }
  const auto& count = table.rows()["count"];
  EXPECT_EQ((std::array{kCountRule.min, kCountRule.max, kCountRule.start}),
            (std::array{count["min"].get<int>(), count["max"].get<int>(), count["start"].get<int>()}));
}

TEST(RandomStringCommand, WritesStringsAndStatusAndRefusesFieldsOutOfRange) {
  using cli::testing::run;
  // Bytes 02 03 01 over "ab" with mask 1 give a, b, b. Each 3-character string takes a 3-byte
  // fill, ceil(1.6 × 1 × 3 / 2), from the restarting source, so both strings read "abb". 3 ×
  // log2(2) gives "~3 bits".
  auto r = run({"random", "custom", "--alphabet", "ab", "--length", "3", "--count", "2", "--prefix", "id_",
                "--random-hex", "020301"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "id_abb\nid_abb\n");
  EXPECT_EQ(r.err, "~3 bits \xC2\xB7 2 strings \xC2\xB7 2-character alphabet\n");
  r = run({"random", "hex", "--count", "500"});
  // Each line holds 16 default bytes as 32 hex digits plus a newline.
  EXPECT_EQ(r.out.size(), 500u * 33);
  r = run({"random", "base64url", "--count", "1", "--length", "128"});
  // 128 bytes in unpadded Base64URL take ceil(128 × 4 / 3) = 171 characters.
  EXPECT_EQ(r.out.size(), 171u + 1);
  // Each format's range, not clamped: 128 bytes at most for hex, 256 characters for Nano IDs.
  r = run({"random", "hex", "--length", "129"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err,
            "brambix random: --length takes a whole number from 1 to 128, not '129'. Run 'brambix random --help' "
            "for usage.\n");
  EXPECT_EQ(run({"random", "nanoid", "--length", "256", "--count", "1"}).out.size(), 257u);
  // A count out of range or not a number is a usage error with status 2. An alphabet failure below
  // exits with 1.
  for (const char* count : {"0", "501", "abc"}) EXPECT_EQ(run({"random", "nanoid", "--count", count}).status, 2);
  r = run({"random", "custom", "--sets", "symbols,digits", "--count", "1"});
  EXPECT_EQ(r.out.find_first_not_of("0123456789!#$%&()*+,-./:;<=>?@[]^_{|}~\n"), std::string::npos);
  r = run({"random", "custom", "--alphabet", "aaaa"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, std::string(kOneCharacterMessage) + "\n");
  EXPECT_EQ(run({"random", "custom", "--sets", "vowels"}).status, 2);
}

}  // namespace
}  // namespace brambix::random_string
