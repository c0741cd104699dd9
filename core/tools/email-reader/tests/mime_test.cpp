/*
 * Tests the MIME reader piece by piece. parseHeaderLines and findHeader read a header block, and
 * parseHeaderValue splits one value into its main token and parameters. decodeQuotedPrintable
 * decodes a body. walkMessage turns a whole message into a MimeMessage or an error: its top-level
 * headers, a flat list of leaf parts in document order, and warnings. decodePart must be given the
 * same source string that was walked, together with one of its parts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/lib/tests/twin_table.h"
#include "core/tools/email-reader/mime.h"

namespace brambix::email_reader {
namespace {

TEST(MailHeaderLines, FoldsContinuationsAndSkipsLinesWithoutAName) {
  // The block mixes CRLF and LF endings, and its last line has no line break at all.
  const auto headers = parseHeaderLines(
      "Subject:  Hello\r\n"
      "\tworld  \r\n"
      ":no name\n"
      "no colon here\n"
      "X-Empty:\n"
      "To: a@example.com,\n"
      "  b@example.com");
  // ':no name' and 'no colon here' are dropped. The folded Subject joins with a single space, and
  // the spaces around it are trimmed.
  ASSERT_EQ(headers.size(), 3u);
  EXPECT_EQ(headers[0].name, "Subject");
  EXPECT_EQ(headers[0].value, "Hello world");
  EXPECT_EQ(headers[1].name, "X-Empty");
  EXPECT_EQ(headers[1].value, "");
  EXPECT_EQ(headers[2].value, "a@example.com, b@example.com");
  // findHeader compares names without case. It returns a pointer into the vector itself, or null
  // when no header has that name.
  EXPECT_EQ(findHeader(headers, "SUBJECT"), &headers[0]);
  EXPECT_EQ(findHeader(headers, "From"), nullptr);
}

// The interface's header helper (ui/lib/mail/headers.ts) runs the same table.
TEST(MailHeaderLines, ReadAsTheInterfaceReadsThem) {
  // Each row of the 'lines' part holds a raw text and the expected [name, value] pairs in order.
  // Comparing whole lists also checks the order of the headers.
  testing::loadTwinTable("core/tools/email-reader/tests/header_lines.twin.json")
      .part("lines")
      .forEach([](const nlohmann::json& row) {
        std::vector<std::vector<std::string>> read;
        for (const HeaderLine& header : parseHeaderLines(row["text"].get<std::string>()))
          read.push_back({header.name, header.value});
        EXPECT_EQ(read, row["headers"].get<std::vector<std::vector<std::string>>>());
      });
}

TEST(MailHeaderParameters, ReadsPlainQuotedAndRfc2231Values) {
  struct Case {
    const char* header;
    const char* name;
    const char* value;
    const char* charset;
    bool extended;
  };
  // Parameter names are found without case, and whitespace around '=' and after the value is
  // dropped. In starred values, the part before the first quote is the charset. The language
  // between the quotes is dropped, and percent escapes are decoded as raw bytes.
  const Case cases[] = {
      {"attachment; filename=\"a;b.txt\"", "filename", "a;b.txt", "", false},
      {"attachment; FileName = plain.txt ", "filename", "plain.txt", "", false},
      // A backslash inside quotes keeps the next quote from ending them.
      {"attachment; filename=\"say \\\"hi\\\".txt\"; size=3", "size", "3", "", false},
      {"attachment; filename*=UTF-8''%E2%82%AC.txt", "filename", "\xE2\x82\xAC.txt", "UTF-8", true},
      {"attachment; filename*=iso-8859-1'en'%A3%20rate", "filename", "\xA3 rate", "iso-8859-1", true},
      // Continuations in any order, joined as bytes, so a character split between them survives.
      {"attachment; filename*1*=%AC.txt; filename*0*=utf-8''%E2%82", "filename", "\xE2\x82\xAC.txt", "utf-8", true},
      {"attachment; filename*0=\"long \"; filename*1=name.pdf", "filename", "long name.pdf", "", false},
      // A starred value wins over a plain one, whichever comes first.
      {"attachment; filename=fallback.txt; filename*=utf-8''real.txt", "filename", "real.txt", "utf-8", true},
      {"attachment; filename*=utf-8''real.txt; filename=fallback.txt", "filename", "real.txt", "utf-8", true},
      {"attachment; filename*=%41%zz", "filename", "A%zz", "", true},
      {"text/plain; name==?UTF-8?B?w6k=?=", "name", "=?UTF-8?B?w6k=?=", "", false},
  };
  // A starred value with no quotes, such as '%41%zz', is still extended, with an empty charset,
  // and its bad escape is kept as written. An encoded word in a plain parameter is left undecoded.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    const HeaderValue value = parseHeaderValue(c.header);
    const Parameter* parameter = value.find(c.name);
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->value, c.value);
    EXPECT_EQ(parameter->charset, c.charset);
    EXPECT_EQ(parameter->extended, c.extended);
  }
  // The main value is trimmed and lowercased. Inside quotes, ';' and '=' do not split the
  // boundary, and find returns null for a parameter that is absent.
  const HeaderValue type = parseHeaderValue(" Multipart/Mixed ; boundary=\"==b;1\"");
  EXPECT_EQ(type.value, "multipart/mixed");
  ASSERT_NE(type.find("boundary"), nullptr);
  EXPECT_EQ(type.find("boundary")->value, "==b;1");
  EXPECT_EQ(type.find("name"), nullptr);
}

TEST(MailQuotedPrintable, DecodesEscapesAndSoftBreaks) {
  struct Case {
    const char* in;
    bool crlf;
    const char* out;
  };
  // A trailing '=' before CRLF or LF removes itself and the break. Lowercase hex decodes, while an
  // invalid escape or a final lone '=' is kept. With crlf set, each bare LF becomes CRLF and an
  // existing CRLF is not doubled.
  const Case cases[] = {
      {"caf=C3=A9", false, "caf\xC3\xA9"},
      {"soft=\r\nbreak and=\nanother", false, "softbreak andanother"},
      {"lower =c3=a9 and bad =ZZ and end =", false, "lower \xC3\xA9 and bad =ZZ and end ="},
      {"a\nb\r\nc", true, "a\r\nb\r\nc"},
      {"a\nb", false, "a\nb"},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeQuotedPrintable(c.in, c.crlf), c.out) << c.in;
}

// Decodes every leaf in order, so one comparison covers all bodies. The parts must come from
// walking this same source.
std::vector<std::string> decodedParts(const std::string& source, const MimeMessage& message) {
  std::vector<std::string> out;
  for (const MimePart& part : message.parts) out.push_back(decodePart(source, part));
  return out;
}

TEST(MailWalk, ReadsTheTreeOfAMultipartMessage) {
  // A UTF-8 byte order mark and an mbox 'From ' line come before the headers and must not stop
  // parsing. The preamble and everything after '--outer--' yield no parts. The '--alt' line with
  // trailing spaces still counts as a delimiter.
  const std::string source =
      "\xEF\xBB\xBF"
      "From sender@example.com Mon Jan  1 00:00:00 2024\n"
      "From: Ann <ann@example.com>\r\n"
      "Subject: Report\r\n"
      "Content-Type: multipart/mixed; boundary=\"outer\"\r\n"
      "\r\n"
      "This preamble is dropped.\r\n"
      "--outer\r\n"
      "Content-Type: multipart/related; boundary=inner\r\n"
      "\r\n"
      "--inner\r\n"
      "Content-Type: multipart/alternative; boundary=alt\r\n"
      "\r\n"
      "--alt\r\n"
      "Content-Type: text/plain; charset=\"utf-8\"\r\n"
      "Content-Transfer-Encoding: quoted-printable\r\n"
      "\r\n"
      "Caf=C3=A9\r\n"
      "line two\r\n"
      "--alt  \r\n"
      "Content-Type: text/html\r\n"
      "\r\n"
      "<img src=\"cid:logo@x\">\r\n"
      "--alt--\r\n"
      "--inner\r\n"
      "Content-Type: image/png\r\n"
      "Content-ID: <logo@x>\r\n"
      "Content-Transfer-Encoding: base64\r\n"
      "\r\n"
      "iVBO\r\n"
      "Rw==\r\n"
      "--inner--\r\n"
      "--outer\r\n"
      "Content-Type: application/pdf; name=ignored.pdf\r\n"
      "Content-Disposition: attachment; filename*=utf-8''r%C3%A9sum%C3%A9.pdf\r\n"
      "Content-Transfer-Encoding: BASE64\r\n"
      "\r\n"
      "JVBE Rg-_\r\n"
      "--outer\r\n"
      "Content-Type: message/rfc822\r\n"
      "\r\n"
      "Subject: Forwarded\r\n"
      "\r\n"
      "inner body\r\n"
      "--outer--\r\n"
      "--outer\r\n"
      "Content-Type: text/plain\r\n"
      "\r\n"
      "after the closing delimiter: dropped\r\n";
  auto read = walkMessage(source);
  ASSERT_TRUE(read) << read.error().message;
  const MimeMessage& message = read.value();
  ASSERT_NE(findHeader(message.headers, "subject"), nullptr);
  EXPECT_EQ(findHeader(message.headers, "subject")->value, "Report");
  // Only leaves are listed, five of them: text and HTML from the alternative, the PNG, the PDF and
  // the forwarded message. The multipart containers themselves are not listed.
  ASSERT_EQ(message.parts.size(), 5u);
  EXPECT_TRUE(message.warnings.empty());

  EXPECT_EQ(message.parts[0].role, Role::Text);
  EXPECT_EQ(message.parts[0].charset, "utf-8");
  // The whole message is depth 0, the related part 1 and the alternative 2, so the text leaf sits
  // at 3.
  EXPECT_EQ(message.parts[0].depth, 3);
  EXPECT_EQ(message.parts[1].role, Role::Html);
  // An image with no file name is still an attachment. Its Content-ID is stored without the angle
  // brackets.
  EXPECT_EQ(message.parts[2].role, Role::Attachment);
  EXPECT_EQ(message.parts[2].contentType, "image/png");
  EXPECT_EQ(message.parts[2].contentId, "logo@x");
  EXPECT_FALSE(message.parts[2].hasFileName);
  // 'BASE64' is lowercased. The starred filename on Content-Disposition wins over the name on
  // Content-Type, and it is percent-decoded to UTF-8 bytes.
  EXPECT_EQ(message.parts[3].role, Role::Attachment);
  EXPECT_EQ(message.parts[3].encoding, "base64");
  EXPECT_TRUE(message.parts[3].fileName.extended);
  EXPECT_EQ(message.parts[3].fileName.value, "r\xC3\xA9sum\xC3\xA9.pdf");
  // A message/rfc822 part stays one leaf and is not walked into. Only its Subject is lifted out.
  EXPECT_EQ(message.parts[4].role, Role::Message);
  EXPECT_EQ(message.parts[4].embeddedSubject, "Forwarded");

  const auto decoded = decodedParts(source, message);
  // The CRLF before a delimiter belongs to the delimiter, so the body ends at 'line two'.
  EXPECT_EQ(decoded[0], "Caf\xC3\xA9\r\nline two");
  EXPECT_EQ(decoded[1], "<img src=\"cid:logo@x\">");
  // The Base64 lines are joined across their line breaks before decoding.
  EXPECT_EQ(decoded[2], std::string("\x89PNG", 4));
  // Lenient Base64: the space is skipped, "-" and "_" read as "+" and "/".
  EXPECT_EQ(decoded[3], std::string("%PDF\x0F\xBF", 6));
  // The embedded message comes back raw, its headers included, without the trailing CRLF.
  EXPECT_EQ(decoded[4], "Subject: Forwarded\r\n\r\ninner body");
}

TEST(MailWalk, JoinsTheLinesOfNestedPartsWithCrLf) {
  const std::string source =
      "Content-Type: multipart/mixed; boundary=b\n\n--b\n\nfirst\nsecond\n--b\nContent-Type: "
      "text/html\n\n<p>\n</p>\n--b--\n";
  auto read = walkMessage(source);
  ASSERT_TRUE(read);
  const auto decoded = decodedParts(source, read.value());
  // Lines of parts inside a multipart are rejoined with CRLF, even though the source uses LF.
  EXPECT_EQ(decoded, (std::vector<std::string>{"first\r\nsecond", "<p>\r\n</p>"}));
  // A single-part message keeps its body as written.
  const std::string single = "Subject: x\n\nline\nline\n";
  auto plain = walkMessage(single);
  ASSERT_TRUE(plain);
  ASSERT_EQ(plain.value().parts.size(), 1u);
  // A single-part body runs to the end of the source, keeping its LFs and its final line break.
  EXPECT_EQ(decodePart(single, plain.value().parts[0]), "line\nline\n");
}

TEST(MailWalk, ABoundaryEndingInCarriageReturnFindsNoDelimiter) {
  // The boundary's CR is the line break's own, so the "delimiter" is cut short by it.
  const std::string source = "Content-Type: multipart/mixed; boundary=\"b\r\"\r\n\r\n--b\r\n\r\nx\r\n--b\r--\r\n";
  // Finding no delimiter is not an error: the walk succeeds with an empty part list.
  auto read = walkMessage(source);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read.value().parts.empty());
}

TEST(MailWalk, FailsWithTheReadersMessages) {
  // An empty input and text with no header line give different messages. A blank first line makes
  // everything after it body, so the Subject there does not count.
  EXPECT_EQ(walkMessage("").error().message, kEmptyMessage);
  EXPECT_EQ(walkMessage("just some text\nwith lines\n").error().message, kNotEmailMessage);
  EXPECT_EQ(walkMessage("\nSubject: after a blank line is body\n").error().message, kNotEmailMessage);
  // A lowercase header name whose value holds ';' is enough to be read as mail.
  EXPECT_TRUE(walkMessage("received: from x by y; Mon, 1 Jan 2024 00:00:00 +0000\n"));
}

TEST(MailWalk, StopsAtTheCapsWithoutRecursing) {
  // More than 2000 parts: a warning and exactly 2000 entities counted (the container is one).
  std::string many = "Content-Type: multipart/mixed; boundary=b\n\n";
  for (int i = 0; i < 2100; ++i) many += "--b\n\nx\n";
  many += "--b--\n";
  // 2100 sections plus the container exceed the cap. The container counts as one entity, so
  // kMaxParts - 1 leaves are kept and a single warning is added.
  auto wide = walkMessage(many);
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide.value().parts.size(), kMaxParts - 1);
  EXPECT_EQ(wide.value().warnings, (std::vector<std::string>{std::string(kTooManyPartsWarning)}));

  // Nesting 5000 deep: no stack overflow, and the part at the cap is left whole.
  std::string deep = "Subject: deep\n";
  for (int i = 0; i < 5000; ++i)
    deep += "Content-Type: multipart/mixed; boundary=b" + std::to_string(i) + "\n\n--b" + std::to_string(i) + "\n";
  deep += "\nleaf\n";
  // The multipart reached at kMaxDepth is not split. It becomes the only leaf, as an attachment,
  // so the 'leaf' text is never reached as a part.
  auto nested = walkMessage(deep);
  ASSERT_TRUE(nested);
  ASSERT_EQ(nested.value().parts.size(), 1u);
  EXPECT_EQ(nested.value().parts[0].depth, kMaxDepth);
  EXPECT_EQ(nested.value().parts[0].contentType, "multipart/mixed");
  EXPECT_EQ(nested.value().parts[0].role, Role::Attachment);
}

TEST(MailWalk, SplitsEveryMultipartBelowTheDepthCap) {
  // `levels` multiparts inside each other, the whole message the first at depth 0,
  // around a text leaf: the one at depth kMaxDepth - 1 is still split, the one at
  // kMaxDepth is not.
  const auto nestedMessage = [](int levels) {
    std::string text = "Subject: deep\n";
    for (int i = 0; i < levels; ++i)
      text += "Content-Type: multipart/mixed; boundary=b" + std::to_string(i) + "\n\n--b" + std::to_string(i) + "\n";
    return text + "\nleaf\n";
  };
  // The cap applies to the container being split, not to the leaf. A text leaf may itself sit at
  // depth kMaxDepth.
  auto split = walkMessage(nestedMessage(kMaxDepth));
  ASSERT_TRUE(split);
  ASSERT_EQ(split.value().parts.size(), 1u);
  EXPECT_EQ(split.value().parts[0].depth, kMaxDepth);
  EXPECT_EQ(split.value().parts[0].role, Role::Text);

  auto whole = walkMessage(nestedMessage(kMaxDepth + 1));
  ASSERT_TRUE(whole);
  ASSERT_EQ(whole.value().parts.size(), 1u);
  EXPECT_EQ(whole.value().parts[0].depth, kMaxDepth);
  EXPECT_EQ(whole.value().parts[0].contentType, "multipart/mixed");
}

}  // namespace
}  // namespace brambix::email_reader
