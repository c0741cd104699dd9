// The curl reader: both tokenizers, the option walk, every note and the completion rules.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tools/curl-to-code/parser.h"

namespace brambix::curl_to_code {
namespace {

// Fails the current test with the command and its message when reading fails, yet returns an empty
// Request so the caller's later checks still run.
Request read(const std::string& command) {
  auto result = parseCurlCommand(command);
  EXPECT_TRUE(result.ok()) << command << ": " << (result.ok() ? "" : result.error().message);
  return result.ok() ? result.value() : Request{};
}

// Flattens headers to "Name: value" strings so one vector comparison checks names, values,
// spelling and order at once.
std::vector<std::string> headerLines(const Request& request) {
  std::vector<std::string> lines;
  for (const auto& header : request.headers) lines.push_back(header.name + ": " + header.value);
  return lines;
}

TEST(CurlTokenizer, QuotesEscapesAndContinuations) {
  struct Case {
    std::string command;
    std::string url;
  };
  for (const Case& c : {
           Case{"curl 'https://e.com/a b'", "https://e.com/a b"},
           Case{"curl \"https://e.com/\\$x\\`\\\"\\\\\\n\"", "https://e.com/$x`\"\\\\n"},
           Case{"curl https://e.com/a\\ b", "https://e.com/a b"},
           Case{"curl \\\n  https://e.com/x", "https://e.com/x"},
           Case{"curl \\\r\n  https://e.com/x", "https://e.com/x"},
           Case{"curl https://e.com/x\\", "https://e.com/x"},
           Case{"curl $'https://e.com/\\x41\\u00e9\\U0001F600\\101\\t\\q\\x'",
                "https://e.com/A\u00e9\U0001F600A\t\\q\\x"},
           Case{"curl $'\\a\\b\\e\\E\\f\\n\\r\\v\\\\\\'\\\"\\?\\cA'", "http://\a\b\x1b\x1b\f\n\r\v\\'\"?\x01"},
           Case{"curl $\"https://e.com/$\"", "https://e.com/$"},
           Case{"curl 'https://e.com/'\"a\"b", "https://e.com/ab"},
           Case{"$ curl https://e.com/", "https://e.com/"},
           Case{"curl # a comment\n https://e.com/#frag", "https://e.com/#frag"},
           Case{"curl https://e.com/ > out.txt", "https://e.com/"},
           Case{"curl ^\"https://e.com/a b^\" ^\n  -H ^\"X: ^\\^\"q^\\^\"^\"", "https://e.com/a b"},
           Case{"curl.exe ^\n https://e.com/^", "https://e.com/"},
       }) {
    EXPECT_EQ(read(c.command).url, c.url) << c.command;
  }
}

TEST(CurlTokenizer, QuotedEmptyStringsAreWords) {
  // The quoted '' is still a word, so -d takes an empty value and makes a POST with an empty
  // urlencoded body; "X-Empty;" is the semicolon form of a header with an empty value.
  const Request request = read("curl -d '' https://e.com/ -H \"X-Empty;\"");
  EXPECT_EQ(request.body.kind, BodyKind::Urlencoded);
  EXPECT_EQ(request.body.text, "");
  EXPECT_EQ(request.headers.front().name, "X-Empty");
  EXPECT_EQ(request.method, "POST");
}

TEST(CurlTokenizer, WindowsCaretCommandReadsAsItsBashForm) {
  // In cmd quoting, ^{ and ^} give plain braces and ^\^" inside ^"…^" gives \", so the body reads
  // {"a":1}, exactly as in the bash form.
  const Request cmd = read(
      "curl ^\"https://e.com/api^\" ^\n  -H ^\"Content-Type: application/json^\" ^\n"
      "  --data-raw ^\"^{^\\^\"a^\\^\":1^}^\"");
  const Request bash =
      read("curl 'https://e.com/api' \\\n  -H 'Content-Type: application/json' \\\n  --data-raw '{\"a\":1}'");
  EXPECT_EQ(cmd.url, bash.url);
  EXPECT_EQ(headerLines(cmd), headerLines(bash));
  EXPECT_EQ(cmd.body.text, bash.body.text);
  EXPECT_EQ(cmd.body.kind, BodyKind::Json);
}

TEST(CurlReader, ErrorsCarryTheirPosition) {
  struct Case {
    std::string command;
    std::string message;
  };
  for (const Case& c : {
           Case{"curl 'unterminated", "Unterminated single quote (line 1, column 6)"},
           Case{"wget https://e.com/", "The command must start with curl (line 1, column 1)"},
           Case{"   ", "Paste a curl command (line 1, column 1)"},
           Case{"curl -s", "The command has no URL (line 1, column 1)"},
           Case{"curl https://e.com/ \\\n  -H", "-H needs a value (line 2, column 3)"},
           Case{"curl https://e.com/ --header", "--header needs a value (line 1, column 21)"},
           Case{"curl a\u00e9\U0001F600 \"x", "Unterminated double quote (line 1, column 11)"},
           Case{"curl $'abc", "Unterminated $'\u2026' string (line 1, column 6)"},
           Case{"curl ^\"x ^\n y", "Unterminated double quote (line 1, column 6)"},
       }) {
    auto result = parseCurlCommand(c.command);
    ASSERT_FALSE(result.ok()) << c.command;
    EXPECT_EQ(result.error().message, c.message);
  }
}

TEST(CurlReader, FlagsIgnoredUnknownAndNotConverted) {
  // -sSL splits into three flags, so -L still sets followRedirects while the later --no-location
  // is only listed as ignored. -z and -x consume their values, which become neither flags nor
  // URLs, and share one note. Each letter of -qW is sorted on its own.
  const Request request =
      read("curl -sSL -o out.txt --no-location --frobnicate -z yesterday -x proxy:1 https://e.com/ -qW");
  EXPECT_EQ(request.ignoredFlags, (std::vector<std::string>{"-s", "-S", "-o", "--no-location", "-q"}));
  EXPECT_EQ(request.unknownFlags, (std::vector<std::string>{"--frobnicate", "-W"}));
  EXPECT_TRUE(request.followRedirects);
  EXPECT_EQ(request.notes, (std::vector<std::string>{"Not converted: -z, -x"}));
}

TEST(CurlReader, ShortBundlesTakeTheRestOfTheWordAsValue) {
  const Request request = read("curl -kXput -HX-A:1 -- -not-a-flag https://e.com/");
  EXPECT_EQ(request.method, "PUT");
  EXPECT_TRUE(request.insecure);
  EXPECT_EQ(headerLines(request), (std::vector<std::string>{"X-A: 1"}));
  EXPECT_EQ(request.url, "http://-not-a-flag");
  EXPECT_EQ(request.notes.front(), "Only the first URL is converted. Ignored: https://e.com/");
}

TEST(CurlReader, EveryConversionNote) {
  struct Case {
    std::string arguments;
    std::string note;
  };
  for (const Case& c : {
           // A malformed -F value is reported as --form, while its file-contents note keeps -F. -m
           // 0 is refused because the timeout must be above 0, and with both -d and -F the form
           // fields win.
           Case{"-H @headers.txt", "-H @headers.txt: reading headers from a file is not supported."},
           Case{"-H nonsense", "-H nonsense: not a \"Name: value\" header. It is skipped."},
           Case{"-H 'Accept:'", "-H \"Accept:\" removes a default curl header. It is skipped."},
           Case{"--json @body.json",
                "--json @body.json: reading data from a file is not supported. The body has a placeholder."},
           Case{"--data-urlencode a@f.txt",
                "--data-urlencode a@f.txt: reading data from a file is not supported. The body has a placeholder."},
           Case{"--data-binary @f.bin",
                "--data-binary @f.bin: reading data from a file is not supported. The body has a placeholder."},
           Case{"-F novalue", "--form novalue: expected name=value. The field is skipped."},
           Case{"--form-string novalue", "--form-string novalue: expected name=value. The field is skipped."},
           Case{"-F 'x=<notes.txt'",
                "-F x=<notes.txt: field contents from a file are not supported. The field has a placeholder."},
           Case{"-u alice", "-u has no password. curl would ask for one. The code uses an empty password."},
           Case{"-b cookies.txt", "-b cookies.txt: reading cookies from a file is not supported."},
           Case{"-m soon", "-m soon: not a number of seconds. It is skipped."},
           Case{"-m 0", "-m 0: not a number of seconds. It is skipped."},
           Case{"-d a=1 -F b=2", "-d and -F cannot be used together. The form fields are used."},
           Case{"| jq .", "Ignored the shell text after the command: | jq ."},
           Case{"&& echo done", "Ignored the shell text after the command: && echo done"},
       }) {
    const Request request = read("curl https://e.com/ " + c.arguments);
    EXPECT_NE(std::find(request.notes.begin(), request.notes.end(), c.note), request.notes.end())
        << c.arguments << " gave " << (request.notes.empty() ? "no note" : request.notes.back());
  }
}

TEST(CurlReader, HeadersFromOptionsComeLastAndOnlyWhenAbsent) {
  // The expected order puts the --oauth2-bearer Authorization first, then the -H headers as
  // written, then User-Agent from -A and one Cookie joining both -b values with "; ". -e adds
  // nothing because a referer header already exists, compared ignoring case.
  const Request request = read(
      "curl https://e.com/ -A agent/1 -e 'https://ref/;auto' -b a=1 -b b=2 --oauth2-bearer tok -H 'X-Empty;' "
      "-H 'referer: mine'");
  EXPECT_EQ(headerLines(request), (std::vector<std::string>{"Authorization: Bearer tok", "X-Empty: ", "referer: mine",
                                                            "User-Agent: agent/1", "Cookie: a=1; b=2"}));
}

TEST(CurlReader, BodiesAndMethods) {
  struct Case {
    std::string arguments;
    std::string method;
    BodyKind kind;
    std::string text;
    std::string url;
  };
  for (const Case& c : {
           // -G moves the data into the query joined by &. Two --json pieces concatenate into text
           // that is not one JSON value, so the kind is Raw. --data-urlencode encodes a space as
           // %20 and also !'()*; a leading = drops the empty name, and a piece without = is
           // encoded whole, so plain& becomes plain%26. An @file gives the placeholder, and -X
           // values are upper-cased.
           Case{"-d a=1 -d b=2", "POST", BodyKind::Urlencoded, "a=1&b=2", "https://e.com/p"},
           Case{"-G -d a=1 -d b=2", "GET", BodyKind::None, "", "https://e.com/p?a=1&b=2"},
           Case{"--json '{\"a\":1}' --json '{\"b\":2}'", "POST", BodyKind::Raw, "{\"a\":1}{\"b\":2}",
                "https://e.com/p"},
           Case{"--json '[1, 2]'", "POST", BodyKind::Json, "[1, 2]", "https://e.com/p"},
           Case{"-H 'Content-Type: text/plain' -d 'hello'", "POST", BodyKind::Raw, "hello", "https://e.com/p"},
           Case{"--data-urlencode \"q=a b!'()*\" --data-urlencode =x& --data-urlencode plain&", "POST",
                BodyKind::Urlencoded, "q=a%20b%21%27%28%29%2A&x%26&plain%26", "https://e.com/p"},
           Case{"--data-urlencode @f.txt", "POST", BodyKind::Urlencoded, "<contents of f.txt>", "https://e.com/p"},
           Case{"-d @body.txt", "POST", BodyKind::Urlencoded, "<contents of body.txt>", "https://e.com/p"},
           Case{"-I", "HEAD", BodyKind::None, "", "https://e.com/p"},
           Case{"-X purge -d x", "PURGE", BodyKind::Urlencoded, "x", "https://e.com/p"},
       }) {
    const Request request = read("curl https://e.com/p " + c.arguments);
    EXPECT_EQ(request.method, c.method) << c.arguments;
    EXPECT_EQ(request.body.kind, c.kind) << c.arguments;
    EXPECT_EQ(request.body.text, c.text) << c.arguments;
    EXPECT_EQ(request.url, c.url) << c.arguments;
  }
}

TEST(CurlReader, JsonModeAddsBothHeaders) {
  // --json alone sets POST and adds both headers in this order.
  const Request request = read("curl --json '{\"a\":1}' https://e.com/");
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body.kind, BodyKind::Json);
  EXPECT_EQ(headerLines(request),
            (std::vector<std::string>{"Content-Type: application/json", "Accept: application/json"}));
}

TEST(CurlReader, MultipartFields) {
  const Request request = read(
      "curl https://e.com/ -H 'Content-Type: multipart/form-data; boundary=x' "
      "-F 'file=@dir/photo.jpg;type=image/jpeg;filename=p.jpg' -F 'x=<notes.txt' -F 'n=v;type=text/plain' "
      "--form-string 'raw=@not-a-file'");
  ASSERT_EQ(request.body.kind, BodyKind::Multipart);
  EXPECT_TRUE(request.headers.empty());
  const auto& fields = request.body.fields;
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_TRUE(fields[0].isFile);
  EXPECT_EQ(fields[0].file, "dir/photo.jpg");
  EXPECT_EQ(fields[0].contentType.value_or(""), "image/jpeg");
  EXPECT_EQ(fields[0].filename.value_or(""), "p.jpg");
  EXPECT_EQ(fields[1].value, "<contents of notes.txt>");
  EXPECT_EQ(fields[2].value, "v");
  EXPECT_FALSE(fields[3].isFile);
  EXPECT_EQ(fields[3].value, "@not-a-file");
}

TEST(CurlReader, SchemeTimeoutAndCredentials) {
  const Request local = read("curl localhost:8080/items");
  EXPECT_EQ(local.method, "GET");
  EXPECT_EQ(local.url, "http://localhost:8080/items");
  EXPECT_EQ(local.notes, (std::vector<std::string>{"The URL has no scheme. curl uses http://, so the code does too."}));
  EXPECT_EQ(read("curl HTTPS://e.com/").notes.size(), 0u);
  EXPECT_EQ(read("curl -m 2.5 https://e.com/").timeout.value_or(0), 2.5);

  struct Case {
    std::string arguments;
    bool credentials;
  };
  for (const Case& c : {
           // A name like Api_Key or Session, a cookie, or a query parameter such as access_token
           // or Sig counts; the same word after # in the fragment does not.
           Case{"-u alice", true},
           Case{"-H 'X-Api_Key: 1'", true},
           Case{"-H 'X-Session-Id: 1'", true},
           Case{"-b a=1", true},
           Case{"-H 'Accept: */*'", false},
           Case{"'https://e.com/?page=2&access_token=x'", true},
           Case{"'https://e.com/?Sig=x'", true},
           Case{"'https://e.com/?page=2#token=x'", false},
       }) {
    // A case that is itself a quoted URL supplies the URL, so no other URL is prepended.
    const std::string url = c.arguments[0] == '\'' ? "" : "https://e.com/ ";
    EXPECT_EQ(carriesCredentials(read("curl " + url + c.arguments)), c.credentials) << c.arguments;
  }
}

}  // namespace
}  // namespace brambix::curl_to_code
