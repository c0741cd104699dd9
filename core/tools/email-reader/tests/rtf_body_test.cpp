#include "core/tools/email-reader/rtf_body.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lib/text/utf16.h"

namespace brambix::email_reader {
namespace {

// The runs as one string: bytes as they are, units as UTF-8 (a lone surrogate as
// U+FFFD), so that a case reads as the text the interface would show.
std::string joined(const RtfBody& body) {
  std::string out;
  for (const RtfRun& run : body.runs) out += run.utf16 ? text::utf16ToUtf8(body.units(run)) : body.bytes(run);
  return out;
}

RtfBody unwrapped(std::string_view rtf) {
  auto body = unwrapRtfBody(rtf);
  EXPECT_TRUE(body.ok()) << body.error().message;
  return body.ok() ? body.value() : RtfBody{};
}

TEST(MailRtfBody, TellsHtmlTextAndPlainRtfApart) {
  struct Case {
    const char* rtf;
    RtfKind kind;
  };
  const Case cases[] = {
      {"{\\rtf1\\ansi\\ansicpg1252\\fromhtml1 \\deff0{\\fonttbl}}", RtfKind::Html},
      {"{\\rtf1\\ansi\\fromtext \\deff0 x}", RtfKind::Text},
      {"{\\rtf1\\ansi\\deff0 plain RTF}", RtfKind::NotEncapsulated},
      {"{\\rtf1\\ansi\\fromhtml0 x}", RtfKind::NotEncapsulated},
      {" {\\rtf1\\fromhtml1 x}", RtfKind::NotEncapsulated},
      {"{\\rtf\\fromhtml1 x}", RtfKind::NotEncapsulated},
      // The mark counts only within the first ten tokens.
      {"{\\rtf1\\a\\b\\c\\d\\e\\f\\g\\fromhtml1 x}", RtfKind::Html},
      {"{\\rtf1\\a\\b\\c\\d\\e\\f\\g\\h\\fromhtml1 x}", RtfKind::NotEncapsulated},
      {"", RtfKind::NotEncapsulated},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    const RtfBody body = unwrapped(c.rtf);
    EXPECT_EQ(body.kind, c.kind);
    if (c.kind == RtfKind::NotEncapsulated) EXPECT_TRUE(body.runs.empty());
  }
}

TEST(MailRtfBody, HtmlComesFromTagGroupsAndTextOutsideHtmlrtf) {
  const RtfBody body = unwrapped(
      "{\\rtf1\\ansi\\ansicpg1252\\fromhtml1 \\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\r\n"
      "{\\colortbl\\red0\\green0\\blue0;}{\\*\\generator Writer 1.0;}\r\n"
      "{\\*\\htmltag19 <html>}{\\*\\htmltag34 <head>}{\\*\\htmltag241 <style>p \\{ margin: 0 \\}</style>}\r\n"
      "{\\*\\htmltag41 </head>}{\\*\\htmltag50 <body>}\\htmlrtf \\pard\\plain\\f0 {\\b rtf only}\\htmlrtf0 \r\n"
      "{\\*\\htmltag84 <p>}Fish &amp; chips\\htmlrtf \\par\\htmlrtf0 {\\*\\htmltag92 </p>}\r\n"
      "{\\*\\mhtmltag84 <p>}{\\*\\unknown skipped}{\\info{\\author Someone}}\r\n"
      "{\\*\\htmltag58 </body>}}");
  EXPECT_EQ(body.kind, RtfKind::Html);
  EXPECT_EQ(joined(body), "<html><head><style>p { margin: 0 }</style></head><body><p>Fish &amp; chips</p></body>");
}

TEST(MailRtfBody, TextModeKeepsEverythingButSkippedDestinations) {
  const RtfBody body = unwrapped(
      "{\\rtf1\\ansi\\fromtext \\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\stylesheet{\\s1 Heading;}}\r\n"
      "\\htmlrtf Line one\\par\r\nLine \\{two\\}\\tab end\\line{\\*\\htmltag84 <p>}"
      "{\\header page head}{\\pict\\bin2 {}}\\\\}");
  EXPECT_EQ(body.kind, RtfKind::Text);
  EXPECT_EQ(joined(body), "Line one\r\nLine {two}\tend\r\n\\");
}

TEST(MailRtfBody, UnicodeEscapesSkipTheirFallbacks) {
  struct Case {
    const char* rtf;  // after "{\rtf1\fromtext "
    const char* text;
  };
  const Case cases[] = {
      {"\\u233 ?x}", "\xC3\xA9x"},                    // one fallback character by default
      {"\\u8212\\'97y}", "\xE2\x80\x94y"},            // an escape is one character
      {"\\uc2\\u8364\\'80\\'80z}", "\xE2\x82\xACz"},  // \uc2: two of them
      {"\\uc0\\u233 x}", "\xC3\xA9x"},                // \uc0: none
      {"\\u-3913 ?}", "\xEF\x82\xB7"},                // negative: + 65536 (U+F0B7)
      {"{\\uc3 a}\\u233 bc}",
       "a\xC3\xA9"
       "c"},                                            // \uc ends with its group
      {"\\u233 {x}}", "\xC3\xA9x"},                     // a brace ends the fallback
      {"\\uc2\\u233 \\par x}", "\xC3\xA9"},             // a control word is a character too
      {"\\u55357 ?\\u56832 ?.}", "\xF0\x9F\x98\x80."},  // a surrogate pair
      {"\\u-10240 ?!}", "\xEF\xBF\xBD!"},               // a lone surrogate stays a unit
      {"\\u70000 ?x}", "x"},                            // out of range: nothing, fallback still skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    EXPECT_EQ(joined(unwrapped(std::string("{\\rtf1\\fromtext ") + c.rtf)), c.text);
  }
  const RtfBody lone = unwrapped("{\\rtf1\\fromtext \\u-10240 ?}");
  ASSERT_EQ(lone.runs.size(), 1u);
  EXPECT_EQ(lone.units(lone.runs[0]), std::u16string(1, char16_t(0xD800)));
}

TEST(MailRtfBody, BytesCarryTheCodePageInForce) {
  const RtfBody body = unwrapped(
      "{\\rtf1\\ansi\\ansicpg1251\\fromtext \\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}"
      "{\\f1\\fnil\\fcharset128 Gothic;}{\\f2\\fnil\\fcharset128\\cpg950 Ming;}{\\f3 NoCharset;}"
      "{\\f4\\fcharset0 Latin;}}"
      "\\'cf\\'f0\\'e8 {\\f1 \\'82\r\n\\'a0}\\'e2{\\f2 \\'a4\\'a4}{\\f4 \\'e9}{\\f3 \\'e9}\\u8364 ?{\\f9 a}}");
  struct Expected {
    bool utf16;
    int codePage;
    std::string text;
  };
  const Expected expected[] = {
      {false, 1251, "\xCF\xF0\xE8 "},  // \ansicpg
      {false, 932, "\x82\xA0"},        // from the font's charset, one run across the escapes and the line break
      {false, 1251, "\xE2"},           // the group's end restores the code page
      {false, 950, "\xA4\xA4"},        // \cpg wins over the charset
      {false, 1252, "\xE9"},           // \fcharset0
      {false, 1251, "\xE9"},           // a font without a charset: the default code page
      {true, 0, "\xE2\x82\xAC"},      {false, 1251, "a"},  // an unknown font: the default code page
  };
  ASSERT_EQ(body.runs.size(), std::size(expected));
  for (std::size_t i = 0; i < body.runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(body.runs[i].utf16, expected[i].utf16);
    if (!expected[i].utf16) EXPECT_EQ(body.runs[i].codePage, expected[i].codePage);
    EXPECT_EQ(body.runs[i].utf16 ? text::utf16ToUtf8(body.units(body.runs[i])) : body.bytes(body.runs[i]),
              expected[i].text);
  }
}

TEST(MailRtfBody, SymbolsAndEscapes) {
  struct Case {
    const char* rtf;
    const char* text;
  };
  const Case cases[] = {
      {"\\lquote\\rquote\\ldblquote\\rdblquote", "\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"},
      {"\\bullet\\endash\\emdash", "\xE2\x80\xA2\xE2\x80\x93\xE2\x80\x94"},
      {"\\emspace\\enspace", "\xE2\x80\x83\xE2\x80\x82"},
      {"a\\~b\\_c\\-d",
       "a\xC2\xA0"
       "b\xC2\xAD"
       "cd"},
      {"\\{\\}\\\\", "{}\\"},
      {"\\par\\line\\tab", "\r\n\r\n\t"},
      {"a\\\r\nb\\\nc", "a\r\nb\r\nc"},  // a backslash before a line break is a break
      {"a\r\nb\rc\nd", "abcd"},          // raw line breaks are not text
      {"\\'4a\\'zz\\'6", "Jzz"},         // a broken escape shows nothing
      {"\\unknownword12 x\\*y", "xy"},
      {"\\bin3 {}\\x", "x"},  // binary data may hold braces
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rtf);
    EXPECT_EQ(joined(unwrapped(std::string("{\\rtf1\\fromtext ") + c.rtf + "}")), c.text);
  }
}

TEST(MailRtfBody, ToleratesUnbalancedBraces) {
  // A group left open closes at the end; text after the document's group is not part of it.
  EXPECT_EQ(joined(unwrapped("{\\rtf1\\fromtext a{\\b b")), "ab");
  EXPECT_EQ(joined(unwrapped("{\\rtf1\\fromtext a}b}}c")), "a");
}

TEST(MailRtfBody, NestingBeyondTheCapIsDamagedWithoutRecursion) {
  const auto nested = [](int depth) {
    return "{\\rtf1\\fromtext " + std::string(static_cast<std::size_t>(depth - 1), '{') + "x" +
           std::string(static_cast<std::size_t>(depth), '}');
  };
  EXPECT_EQ(joined(unwrapped(nested(kMaxRtfDepth))), "x");
  for (int depth : {kMaxRtfDepth + 1, 10000, 200000}) {
    SCOPED_TRACE(depth);
    auto body = unwrapRtfBody(nested(depth));
    ASSERT_FALSE(body.ok());
    EXPECT_EQ(body.error().message, kRtfBodyDamaged);
  }
  // Many groups one after another are no deeper than one.
  std::string wide = "{\\rtf1\\fromtext ";
  for (int i = 0; i < 10000; ++i) wide += "{a}";
  EXPECT_EQ(joined(unwrapped(wide + "}")).size(), 10000u);
}

}  // namespace
}  // namespace brambix::email_reader
