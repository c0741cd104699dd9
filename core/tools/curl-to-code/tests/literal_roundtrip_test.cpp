// Values full of quotes, backslashes, $, back quotes, "#, */, line breaks and
// control characters go through every writer; each language's own reader must
// give every value back unchanged. Readers that are not installed are skipped.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tools/curl-to-code/literals.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {
namespace {

// This file's folder; the build compiles it by its full path.
const std::string kTests = std::string(__FILE__).substr(0, std::string(__FILE__).rfind('/'));
const std::string kReaders = kTests + "/literal_readers/";

const std::vector<std::string> kValues = {
    "q\"uo'te",
    "back\\slash\\",
    "dollar $HOME ${x} $(id)",
    "back`tick`",
    "raw \"# end",
    "*/ comment end",
    "line\nbreak",
    "cr\r\nlf",
    "ctl\x01\x1f\x7f",
    "tab\there",
    "caf\xc3\xa9 \xf0\x9f\x98\x80",
    "'\\''",
    "?> <?php",
    "JSON\nJSON);",
    "-leading dash",
    "",
};

bool have(const std::string& program) {
  return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string hex(std::string_view text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Runs `command` with `input` on standard input; answers its output lines, or
// fails the test when it does not succeed.
std::set<std::string> outputLines(const std::string& command, const std::string& input) {
  // One file per test: the tests run side by side.
  const std::string path =
      ::testing::TempDir() + "curl_literal_input_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::ofstream(path, std::ios::binary) << input;
  FILE* pipe = popen((command + " < " + path).c_str(), "r");
  std::set<std::string> lines;
  std::string line;
  for (int c; (c = std::fgetc(pipe)) != EOF;) {
    if (c == '\n') {
      lines.insert(line);
      line.clear();
    } else {
      line += static_cast<char>(c);
    }
  }
  EXPECT_EQ(pclose(pipe), 0) << command << " refused:\n" << input;
  return lines;
}

Request requestHolding(const std::string& value, bool multipart) {
  Request request;
  request.method = "POST";
  request.url = "https://e.com/?q=" + value;
  request.headers.push_back({"X-Value", value});
  request.auth = Credentials{"user", value};
  if (multipart) {
    request.body.kind = BodyKind::Multipart;
    MultipartField text;
    text.name = "field";
    text.value = value;
    MultipartField file;
    file.name = "upload";
    file.isFile = true;
    file.file = "dir/" + value;
    request.body.fields = {text, file};
  } else {
    request.body.kind = BodyKind::Raw;
    request.body.text = value;
  }
  return request;
}

// All programs of one language read in one run of its reader (starting a reader
// is the slow part); a literal that ends early breaks the parse or loses a value.
// `pathsInStrings`: whether file paths are string literals (browser JavaScript has them in a comment).
void expectValuesBack(Language language, const std::string& reader, bool pathsInStrings = true) {
  std::string programs;
  for (bool multipart : {false, true}) {
    for (const auto& value : kValues) {
      std::string code = writeCode(requestHolding(value, multipart), language, false);
      if (!programs.empty() && code.starts_with("<?php\n")) code.erase(0, 6);
      programs += code + "\n\n";
    }
  }
  const auto strings = outputLines(reader, programs);
  for (const auto& value : kValues) {
    for (const std::string& expected : {value, "https://e.com/?q=" + value, "dir/" + value}) {
      if (!pathsInStrings && expected == "dir/" + value) continue;
      EXPECT_TRUE(strings.count(hex(expected))) << "lost " << expected;
    }
  }
}

TEST(CurlLiteralRoundTrip, Python) {
  if (!have("python3")) GTEST_SKIP() << "python3 is not installed";
  expectValuesBack(Language::Python, "python3 " + kReaders + "python_strings.py");
}

TEST(CurlLiteralRoundTrip, JavaScriptAndNode) {
  if (!have("node")) GTEST_SKIP() << "node is not installed";
  const std::string reader =
      "node " + kReaders + "javascript_strings.cjs " + kTests + "/../../../../node_modules/typescript";
  expectValuesBack(Language::JavaScript, reader, false);
  expectValuesBack(Language::Node, reader);
}

TEST(CurlLiteralRoundTrip, Php) {
  if (!have("php")) GTEST_SKIP() << "php is not installed";
  expectValuesBack(Language::Php, "php " + kReaders + "php_strings.php");
}

TEST(CurlLiteralRoundTrip, HttpieInBash) {
  std::string commands;
  for (const auto& value : kValues) commands += writeCode(requestHolding(value, false), Language::Httpie, false) + "\n";
  const auto words = outputLines("bash " + kReaders + "shell_words.sh", commands);
  for (const auto& value : kValues) {
    const std::string raw = !value.empty() && value[0] == '-' ? "--raw=" + value : value;
    const std::string header = value.empty() ? "X-Value;" : "X-Value:" + value;
    for (const std::string& expected : {raw, header, "https://e.com/?q=" + value}) {
      EXPECT_TRUE(words.count(hex(expected))) << "lost " << expected;
    }
  }
}

// HTTPie itself reads the commands (offline: it prints the request instead of
// sending it). Names and values that start with "-", "=" or "@" or hold
// HTTPie's separators must arrive as written: no option, no local file read,
// no header turned into data.
TEST(CurlLiteralRoundTrip, HttpieReadsItemsBack) {
  if (!have("http")) GTEST_SKIP() << "HTTPie is not installed";
  Request plain;
  plain.method = "PUT";
  plain.url = "https://e.com/-x";
  plain.headers = {{"-Dash", "-v"}, {"a=b", "=c"}, {"at@x", "@/etc/passwd"}, {"Q", "a==b:c;d"}, {"E=", ""}};
  plain.body.kind = BodyKind::Raw;
  plain.body.text = "-raw body";
  Request form;
  form.method = "M-SEARCH";
  form.url = "https://e.com/";
  form.body.kind = BodyKind::Multipart;
  for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
           {"-f", "@/etc/passwd"}, {"g=h", "=x"}, {"i;j:k", "v=w"}, {"l@m", "==n"}}) {
    MultipartField field;
    field.name = name;
    field.value = value;
    form.body.fields.push_back(field);
  }
  const std::string commands = "http() { command http --ignore-stdin --offline \"$@\"; }\nset -e\n" +
                               writeCode(plain, Language::Httpie, false) + "\necho\n" +
                               writeCode(form, Language::Httpie, false) + "\necho\n";
  std::set<std::string> lines;
  for (std::string line : outputLines("bash", commands)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.insert(line);
  }
  for (const std::string expected :
       {"PUT /-x HTTP/1.1", "-Dash: -v", "a=b: =c", "at@x: @/etc/passwd", "Q: a==b:c;d", "E=: ", "-raw body",
        "POST / HTTP/1.1", "Content-Disposition: form-data; name=\"-f\"", "@/etc/passwd",
        "Content-Disposition: form-data; name=\"g=h\"", "=x", "Content-Disposition: form-data; name=\"i;j:k\"", "v=w",
        "Content-Disposition: form-data; name=\"l@m\"", "==n"}) {
    EXPECT_TRUE(lines.count(expected)) << "missing " << expected << "\n" << commands;
  }
  for (const auto& line : lines) EXPECT_FALSE(line.starts_with("root:")) << "a local file was read";
}

// Rust's and Go's writers put every text through one literal routine each; a
// program made of those literals must print every value back.
TEST(CurlLiteralRoundTrip, RustLiterals) {
  if (!have("rustc")) GTEST_SKIP() << "rustc is not installed";
  std::string program = "fn main() {\n    let values: &[&str] = &[\n";
  for (const auto& value : kValues) program += "        " + rustString(value) + ",\n";
  program += "    ];\n    for v in values { for b in v.bytes() { print!(\"{:02x}\", b); } println!(); }\n}\n";
  const std::string dir = ::testing::TempDir();
  std::ofstream(dir + "curl_literals.rs") << program;
  ASSERT_EQ(std::system(("rustc -o " + dir + "curl_literals " + dir + "curl_literals.rs 2>&1").c_str()), 0) << program;
  const auto lines = outputLines(dir + "curl_literals", "");
  for (const auto& value : kValues) EXPECT_TRUE(lines.count(hex(value))) << "lost " << value;
}

TEST(CurlLiteralRoundTrip, GoLiterals) {
  if (!have("go")) GTEST_SKIP() << "go is not installed";
  std::string program = "package main\n\nimport \"fmt\"\n\nfunc main() {\n\tfor _, v := range []string{\n";
  for (const auto& value : kValues) program += "\t\t" + goLiteral(value) + ",\n";
  program += "\t} {\n\t\tfmt.Printf(\"%x\\n\", v)\n\t}\n}\n";
  const std::string dir = ::testing::TempDir();
  std::ofstream(dir + "curl_literals.go") << program;
  const auto lines = outputLines("go run " + dir + "curl_literals.go", "");
  for (const auto& value : kValues) EXPECT_TRUE(lines.count(hex(value))) << "lost " << value;
}

}  // namespace
}  // namespace brambix::curl_to_code
