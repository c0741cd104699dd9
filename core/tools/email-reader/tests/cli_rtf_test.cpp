/*
 * Drives the mail rtf command. Without a flag the input is decompressed and printed as RTF. With
 * --html or --text the encapsulated body is unwrapped and printed as UTF-8, and --html is shown
 * taking both compressed and plain input. Successful cases must leave stderr empty. Failing ones
 * must print nothing to stdout, one message line to stderr, and give the expected exit status.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/registry.h"
#include "cli/tests/run_command.h"
#include "core/tools/email-reader/tests/lzfu_writer.h"

namespace brambix::cli {
namespace {

using email_reader::testing::compressLiterally;
using testing::Outcome;
using testing::run;

// Cyrillic in windows-1251 escapes, a \u character, and a Japanese font whose
// ①, 0x87 0x40, exists only in Microsoft's Shift_JIS.
const std::string kHtmlRtf =
    "{\\rtf1\\ansi\\ansicpg1251\\fromhtml1 \\deff0{\\fonttbl{\\f0\\fswiss\\fcharset204 Arial;}"
    "{\\f1\\fnil\\fcharset128 Gothic;}}{\\*\\htmltag84 <p>}\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\u8364 ? "
    "{\\f1\\'87\\'40}\\htmlrtf \\par\\htmlrtf0 {\\*\\htmltag92 </p>}\\u-10240 ?}";
// Holds one windows-1253 byte and a \par, which the --text case expects to come out as CRLF.
const std::string kTextRtf = "{\\rtf1\\ansi\\ansicpg1253\\fromtext \\'e1\\par}";

TEST(MailRtfCommand, DecompressesAndUnwraps) {
  struct Case {
    std::vector<std::string> words;
    std::string input;
    std::string out;
  };
  for (const Case& c : {
           Case{{"mail", "rtf"}, compressLiterally(kHtmlRtf), kHtmlRtf},
           Case{{"mail", "rtf", "--html"},
                compressLiterally(kHtmlRtf),
                "<p>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE2\x82\xAC \xE2\x91\xA0</p>\xEF\xBF\xBD"},
           Case{{"mail", "rtf", "--html"},
                kHtmlRtf,
                "<p>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xE2\x82\xAC \xE2\x91\xA0</p>\xEF\xBF\xBD"},
           Case{{"mail", "rtf", "--text"}, kTextRtf, "\xCE\xB1\r\n"},
           // A byte the code page leaves unmapped reads as U+FFFD, and the rest goes on.
           Case{{"mail", "rtf", "--text"},
                "{\\rtf1\\ansicpg1253\\fromtext a\\'aab}",
                "a\xEF\xBF\xBD"
                "b"},
           // As the engine reads windows-1252: the bytes Windows leaves unmapped are C1 controls.
           Case{{"mail", "rtf", "--text"},
                "{\\rtf1\\ansicpg28591\\fromtext \\'81\\'80\\'9d}",
                "\xC2\x81\xE2\x82\xAC\xC2\x9D"},
       }) {
    const Outcome r = run(c.words, c.input);
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, c.out);
    // Success also means no warning on stderr, even where a byte was unmapped.
    EXPECT_EQ(r.err, "");
  }
}

TEST(MailRtfCommand, FailsWithTheMessage) {
  struct Case {
    std::vector<std::string> words;
    std::string input;
    int status;
    std::string err;
  };
  std::string damaged = compressLiterally(kHtmlRtf);
  // Flipping one bit inside the compressed data must surface as the damage message, not as altered
  // output.
  damaged[30] ^= 0x20;
  for (const Case& c : {
           // Five bytes of input are reported as too short.
           Case{{"mail", "rtf"}, "short", kExitFailure, "The RTF body is too short.\n"},
           Case{{"mail", "rtf", "--html"}, damaged, kExitFailure, "The RTF body is damaged.\n"},
           // Without a flag the input is read as compressed: plain RTF makes no sense as a header.
           Case{{"mail", "rtf"}, kTextRtf, kExitFailure, "The RTF body is too large.\n"},
           Case{{"mail", "rtf", "--text"}, kHtmlRtf, kExitFailure, "The RTF body holds HTML, not text. Use --html.\n"},
           Case{{"mail", "rtf", "--html"}, kTextRtf, kExitFailure, "The RTF body holds text, not HTML. Use --text.\n"},
           Case{{"mail", "rtf", "--html"},
                "{\\rtf1\\ansi plain}",
                kExitFailure,
                "The RTF body does not hold an HTML or text body; it is RTF of its own.\n"},
           Case{{"mail", "rtf", "--text"},
                "{\\rtf1\\fromtext " + std::string(2000, '{'),
                kExitFailure,
                "The Rich Text (RTF) body is damaged.\n"},
           Case{{"mail", "rtf", "--html", "--text"},
                "",
                kExitUsage,
                "brambix mail: --html and --text cannot be used together. Run 'brambix mail --help' for usage.\n"},
       }) {
    const Outcome r = run(c.words, c.input);
    EXPECT_EQ(r.status, c.status) << c.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
}  // namespace brambix::cli
