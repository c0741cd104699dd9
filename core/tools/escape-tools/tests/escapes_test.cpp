#include "core/tools/escape-tools/escapes.h"

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"
#include "core/lib/text/utf16.h"

namespace brambix::escape_tools {
namespace {

// Converts a UTF-8 literal so that each test can write non-ASCII text such as "é😀" directly.
std::u16string u(const char* utf8) { return text::utf8ToUtf16(utf8); }

// If the result unexpectedly succeeded, this records a failure and returns an empty string, so the
// caller's EXPECT_EQ fails too instead of reading the error of a success.
template <class R>
std::string failure(const R& result) {
  EXPECT_FALSE(result);
  return result ? std::string() : result.error().message;
}

TEST(EscapeToolsHtml, EncodesTheFiveAndOptionallyEveryNonAsciiCodePoint) {
  // The second argument decides non-ASCII handling. With true, each code point becomes one hex
  // reference, so the emoji's surrogate pair gives a single &#x1F600;.
  EXPECT_EQ(encodeHtml(u("<a href=\"x\">Tom & Jerry</a> 'q'"), false),
            u("&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&lt;/a&gt; &#39;q&#39;"));
  EXPECT_EQ(encodeHtml(u("é😀"), true), u("&#xE9;&#x1F600;"));
  EXPECT_EQ(encodeHtml(u("é"), false), u("é"));
}

TEST(EscapeToolsHtml, DecodesReferencesInOnePass) {
  // Each case is decoded once: "&amp;lt;" gives "&lt;", not "<". Numeric references that are zero,
  // a lone surrogate, past the code-point range or too long for any number become the replacement
  // character. The last case lists forms that stay exactly as written.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"&eacute;&#x1F600;&#0;&bogus;", "é😀\xEF\xBF\xBD&bogus;"},
      {"&lang;&rang;&Hat;&check;&NewLine;", "\xE2\x9F\xA8\xE2\x9F\xA9^\xE2\x9C\x93\n"},
      {"&amp;lt;", "&lt;"},  // one pass
      {"&#X41;&#65;&#xD800;&#x110000;&#99999999999999;", "AA\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"&amp &#65 &#x; &; &1a; &alefsym; &AMP;", "&amp &#65 &#x; &; &1a; &alefsym; &AMP;"},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeHtml(u(c.in)), u(c.out)) << c.in;
}

TEST(EscapeToolsBackslash, EncodesAsAJsonStringInside) {
  EXPECT_EQ(encodeBackslash(u("He said \"hi\"\\\n\t\x01")), u("He said \\\"hi\\\"\\\\\\n\\t\\u0001"));
  // Line and paragraph separators and a lone surrogate are also escaped, rather than written out
  // as they are.
  EXPECT_EQ(encodeBackslash(std::u16string(u"\x2028\x2029\xD800")), u("\\u2028\\u2029\\ud800"));
}

TEST(EscapeToolsBackslash, DecodesEveryEscapeAndKeepsLoneSurrogates) {
  // An unknown escape such as \q drops the backslash and keeps the letter.
  EXPECT_EQ(decodeBackslash(u("a\\qb")).value(), u("aqb"));
  EXPECT_EQ(decodeBackslash(u("\\n\\r\\t\\b\\f\\v\\'\\\"\\\\\\/\\`")).value(), u("\n\r\t\b\f\v'\"\\/`"));
  EXPECT_EQ(decodeBackslash(u("\\0")).value(), std::u16string(1, u'\0'));
  EXPECT_EQ(decodeBackslash(u("\\x41\\u00e9\\u{1F600}\\uD800!")).value(), std::u16string(u"A\xE9\xD83D\xDE00\xD800!"));
  // A backslash before LF, CRLF or CR removes both, joining the lines.
  EXPECT_EQ(decodeBackslash(u("a\\\nb\\\r\nc\\\rd")).value(), u("abcd"));
}

TEST(EscapeToolsBackslash, MessagesNameTheBackslashPosition) {
  EXPECT_EQ(failure(decodeBackslash(u("\\u12"))), "Invalid \\u escape at position 1. Use exactly 4 hex digits.");
  EXPECT_EQ(failure(decodeBackslash(u("abc\\"))), "The text ends with a lone backslash at position 4.");
  EXPECT_EQ(failure(decodeBackslash(u("ab\\x4"))), "Invalid \\x escape at position 3. Use exactly 2 hex digits.");
  EXPECT_EQ(failure(decodeBackslash(u("\\u{}"))), "Invalid \\u{…} escape at position 1. Use 1 to 6 hex digits.");
  EXPECT_EQ(failure(decodeBackslash(u("\\u{1234567}"))), "Invalid \\u{…} escape at position 1. Use 1 to 6 hex digits.");
  EXPECT_EQ(failure(decodeBackslash(u("\\u{12"))), "Invalid \\u{…} escape at position 1. Use 1 to 6 hex digits.");
  EXPECT_EQ(failure(decodeBackslash(u("😀\\u{110000}"))), "Code point 110000 at position 3 is past U+10FFFF.");
  auto located = decodeBackslash(u("xy\\u1"));
  ASSERT_FALSE(located);
  ASSERT_TRUE(located.error().position);
  EXPECT_EQ(located.error().position->offset, 2);
}

TEST(EscapeToolsUnicode, EncodesUnitsOrCodePointsAndDecodesOnlyUEscapes) {
  EXPECT_EQ(encodeUnicode(u("é😀a"), {}), u("\\u00E9\\uD83D\\uDE00a"));
  EXPECT_EQ(encodeUnicode(u("é😀a"), {true, false}), u("\\u00E9\\u{1F600}a"));
  EXPECT_EQ(encodeUnicode(u("a"), {false, true}), u("\\u0061"));
  // A lone low surrogate has no code point to brace, so it stays a four-digit escape.
  EXPECT_EQ(encodeUnicode(std::u16string(u"\xDC00"), {true, false}), u("\\uDC00"));
  EXPECT_EQ(decodeUnicode(u("caf\\u00e9 \\u{1F600} \\n \\\\x")).value(), u("café 😀 \\n \\\\x"));
  EXPECT_EQ(failure(decodeUnicode(u("ok \\uZZ"))), "Invalid \\u escape at position 4. Use exactly 4 hex digits.");
}

TEST(EscapeToolsHex, EncodesUtf8BytesAndALoneSurrogateAsTheReplacement) {
  EXPECT_EQ(encodeHexBytes(u("Hi é"), {}), u("48 69 20 c3 a9"));
  EXPECT_EQ(encodeHexBytes(u("Hi é"), {false, true}), u("486920C3A9"));
  // The lone surrogate cannot be UTF-8, so it is encoded as the bytes of the replacement
  // character.
  EXPECT_EQ(encodeHexBytes(std::u16string(u"\xD800"), {}), u("ef bf bd"));
}

TEST(EscapeToolsHex, DecodesSeparatorsAndPrefixesThroughStrictUtf8) {
  for (const char* text : {"0x48,0x69", "48:69", "\\x48\\X69", "48-69", " 4869 "}) {
    EXPECT_EQ(decodeHexBytes(u(text)).value(), u("Hi")) << text;
  }
  EXPECT_EQ(decodeHexBytes(u("EF BB BF 41")).value(), std::u16string(u"\xFEFF"
                                                                     u"A"));  // the mark is kept
  // An odd digit count is rejected before any byte is formed.
  EXPECT_EQ(failure(decodeHexBytes(u("486"))),
            "Hex input has 3 digits. Each byte needs 2 digits, so the count must be even.");
  EXPECT_EQ(failure(decodeHexBytes(u("48 6g"))), "Invalid hex character \"g\". Use only 0-9 and A-F.");
  EXPECT_EQ(failure(decodeHexBytes(u("48 é"))), "Invalid hex character \"é\". Use only 0-9 and A-F.");
  // Each sequence is rejected whole with the same single message, and no partial text is returned.
  for (const char* bytes : {"ff", "c0 80", "ed a0 80", "f4 90 80 80", "e2 82"}) {
    EXPECT_EQ(failure(decodeHexBytes(u(bytes))), "The bytes are not valid UTF-8 text.") << bytes;
  }
}

TEST(EscapeToolsCommand, VerbsWriteTheConvertedTextAndFailWithTheMessage) {
  using cli::testing::run;
  // run() takes the argument words and standard input. Its out field is standard output, err is
  // standard error with a trailing line break, and status is the exit code.
  EXPECT_EQ(run({"escape", "encode", "html", "--non-ascii"}, "<é>").out, "&lt;&#xE9;&gt;");
  EXPECT_EQ(run({"escape", "encode", "hex", "--no-spaces", "--upper"}, "Hi").out, "4869");
  EXPECT_EQ(run({"escape", "encode", "unicode", "--braces"}, "😀").out, "\\u{1F600}");
  EXPECT_EQ(run({"escape", "decode", "backslash"}, "a\\tb").out, "a\tb");
  EXPECT_EQ(run({"escape", "decode", "unicode"}, "\\uD800").out, "\xEF\xBF\xBD");  // printed as TextEncoder does
  const auto bad = run({"escape", "decode", "hex"}, "ff");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err, "The bytes are not valid UTF-8 text.\n");
  // An unknown verb is a usage error (status 2), distinct from a conversion failure (status 1).
  EXPECT_EQ(run({"escape", "decode", "rot13"}, "x").status, 2);
}

}  // namespace
}  // namespace brambix::escape_tools
