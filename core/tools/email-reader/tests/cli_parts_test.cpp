/*
 * Runs the mail parts command on raw input and compares its whole standard output. That output is
 * a JSON object holding the detected format, one line per part and a warnings array. MIME text is
 * reported as eml, and compound files built with the test writer are reported as msg. Both formats
 * end up in the same listing shape.
 */
#include <gtest/gtest.h>

#include <string>

#include "cli/registry.h"
#include "cli/tests/run_command.h"
#include "core/tools/email-reader/tests/compound_file_writer.h"

namespace brambix::cli {
namespace {

using testing::run;

// A body, an attachment with an RFC 2231 name holding a quote, an embedded message
// whose subject is not UTF-8, and a name with a backslash and a tab: every text
// the listing quotes.
const std::string kMessage =
    "From: a@b\r\nSubject: t\r\nContent-Type: multipart/mixed; boundary=\"XX\"\r\n\r\n"
    "--XX\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nhi\r\n"
    "--XX\r\nContent-Type: application/octet-stream\r\n"
    "Content-Disposition: attachment; filename*=UTF-8''%E2%82%AC%22.txt\r\n"
    "Content-Transfer-Encoding: base64\r\nContent-ID: <c1@x>\r\n\r\naGVsbG8=\r\n"
    "--XX\r\nContent-Type: message/rfc822\r\n\r\nSubject: inner \xE9\r\n\r\nbody\r\n"
    "--XX\r\nContent-Type: image/png; name=\"a\\\"b\tc.png\"\r\n\r\nxx\r\n--XX--\r\n";

TEST(MailPartsCommand, ListsEachPartOnItsOwnLine) {
  const auto listed = run({"mail", "parts"}, kMessage);
  EXPECT_EQ(listed.status, 0) << listed.err;
  // Sizes are decoded lengths. The base64 attachment counts 5. The embedded message counts 24: its
  // 16-byte header text, 4 bytes of CRLFs and the 4-byte body, without the CRLF before the next
  // boundary. The Content-ID loses its angle brackets, and the percent-encoded name is reported
  // with its charset. Backslash, quote and tab in names are escaped for JSON.
  EXPECT_EQ(listed.out,
            "{\n  \"format\": \"eml\",\n  \"parts\": [\n"
            "    {\"index\": 1, \"role\": \"text\", \"type\": \"text/plain\", \"disposition\": \"\", \"name\": \"\", "
            "\"encoding\": \"\", \"charset\": \"utf-8\", \"size\": 2, \"contentId\": \"\"},\n"
            "    {\"index\": 2, \"role\": \"attachment\", \"type\": \"application/octet-stream\", \"disposition\": "
            "\"attachment\", \"name\": \"\xE2\x82\xAC\\\".txt\", \"nameCharset\": \"UTF-8\", \"encoding\": \"base64\", "
            "\"charset\": \"\", \"size\": 5, \"contentId\": \"c1@x\"},\n"
            "    {\"index\": 3, \"role\": \"message\", \"type\": \"message/rfc822\", \"disposition\": \"\", \"name\": "
            "\"\", \"encoding\": \"\", \"charset\": \"\", \"size\": 24, \"contentId\": \"\", \"subject\": \"inner "
            "\xC3\xA9\"},\n"
            "    {\"index\": 4, \"role\": \"attachment\", \"type\": \"image/png\", \"disposition\": \"\", \"name\": "
            "\"a\\\\\\\"b\\tc.png\", \"encoding\": \"\", \"charset\": \"\", \"size\": 2, \"contentId\": \"\"}\n"
            "  ],\n  \"warnings\": []\n}\n");
}

TEST(MailPartsCommand, ListsWarningsAndOutlookMessages) {
  std::string many = "Subject: many\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n";
  // The message has 2,001 parts, one past the limit. The command still exits 0 and reports the
  // skipped rest as a warning after the listed parts.
  for (int i = 0; i < 2001; ++i) many += "--b\r\n\r\nx\r\n";
  const auto warned = run({"mail", "parts"}, many + "--b--\r\n");
  EXPECT_EQ(warned.status, 0) << warned.err;
  EXPECT_TRUE(
      warned.out.ends_with("\"contentId\": \"\"}\n  ],\n  \"warnings\": [\"The message has more than 2,000 parts. The "
                           "rest were skipped.\"]\n}\n"));

  // A compound file holding only the root entry lists no parts.
  email_reader::testing::CompoundFileWriter empty;
  EXPECT_EQ(run({"mail", "parts"}, empty.build().bytes).out,
            "{\n  \"format\": \"msg\",\n  \"parts\": [],\n  \"warnings\": []\n}\n");

  // A Unicode property becomes a utf-16le text part. Its size of 8 is four characters at two bytes
  // each, without the two-byte terminator the helper appends.
  email_reader::testing::CompoundFileWriter writer;
  email_reader::testing::MsgStorage{writer, email_reader::testing::CompoundFileWriter::kRoot}.unicode(0x1000, "body");
  EXPECT_EQ(run({"mail", "parts"}, writer.build().bytes).out,
            "{\n  \"format\": \"msg\",\n  \"parts\": [\n"
            "    {\"index\": 1, \"role\": \"text\", \"type\": \"text/plain\", \"disposition\": \"\", \"name\": \"\", "
            "\"encoding\": \"\", \"charset\": \"utf-16le\", \"size\": 8, \"contentId\": \"\"}\n"
            "  ],\n  \"warnings\": []\n}\n");
}

}  // namespace
}  // namespace brambix::cli
