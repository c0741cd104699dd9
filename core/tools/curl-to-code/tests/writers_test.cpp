// The seven writers: whole programs for a few requests, and the rules that
// differ between languages checked across all of them.
#include <string>

#include <gtest/gtest.h>

#include "core/tools/curl-to-code/parser.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {
namespace {

// Parses the command and renders it in the given language. A parse failure is recorded as a test
// failure naming the command and yields an empty string, so each comparison against it also fails
// instead of calling value() on an error.
std::string code(const std::string& command, Language language, bool async = false) {
  auto request = parseCurlCommand(command);
  EXPECT_TRUE(request.ok()) << command;
  return request.ok() ? writeCode(request.value(), language, async) : "";
}

// Substring check for tests that pin down only a fragment of a whole program, so the rest of a
// writer's output can change without breaking them.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One JSON body holding each JSON value kind (true, null, an array with an integer and a decimal,
// an empty object) plus one header. --json also adds the Content-Type and Accept headers that each
// writer below prints after Authorization.
const std::string kJsonPost =
    "curl https://api.example.com/items -H 'Authorization: Bearer t' --json '{\"ok\":true,\"n\":null,\"list\":[1,2.50],"
    "\"o\":{}}'";

// A bare GET still gets the status-and-body print line. With no method, headers or body, fetch is
// given only the URL and no options object.
TEST(CurlWriters, PlainGetInJavaScript) {
  EXPECT_EQ(
      code("curl https://e.com/", Language::JavaScript),
      "const response = await fetch(\"https://e.com/\");\n\nconsole.log(response.status, await response.text());");
}

// Whole-program comparisons, so any change in spacing, order or quoting in a writer shows up here.
// The typed 2.50 comes out as 2.5 in every language, so the JSON body is printed again from its
// parsed value, not copied as typed.
TEST(CurlWriters, JsonPostInEachLanguage) {
  EXPECT_EQ(code(kJsonPost, Language::JavaScript),
            "const response = await fetch(\"https://api.example.com/items\", {\n"
            "  method: \"POST\",\n"
            "  headers: {\n"
            "    Authorization: \"Bearer t\",\n"
            "    \"Content-Type\": \"application/json\",\n"
            "    Accept: \"application/json\",\n"
            "  },\n"
            "  body: JSON.stringify({\n"
            "    \"ok\": true,\n"
            "    \"n\": null,\n"
            "    \"list\": [\n"
            "      1,\n"
            "      2.5\n"
            "    ],\n"
            "    \"o\": {}\n"
            "  }),\n"
            "});\n\n"
            "console.log(response.status, await response.text());");
  // Python turns JSON literals into Python ones (true to True, null to None) and puts a trailing
  // comma after every item, including the last one in each list and dict.
  EXPECT_EQ(code(kJsonPost, Language::Python),
            "import requests\n\n"
            "url = \"https://api.example.com/items\"\n"
            "headers = {\n"
            "    \"Authorization\": \"Bearer t\",\n"
            "    \"Content-Type\": \"application/json\",\n"
            "    \"Accept\": \"application/json\",\n"
            "}\n"
            "payload = {\n"
            "    \"ok\": True,\n"
            "    \"n\": None,\n"
            "    \"list\": [\n"
            "        1,\n"
            "        2.5,\n"
            "    ],\n"
            "    \"o\": {},\n"
            "}\n\n"
            "response = requests.post(url, headers=headers, json=payload)\n\n"
            "print(response.status_code, response.text)");
  // Go embeds the JSON as a backquoted raw string with two-space indentation, uses the
  // http.MethodPost constant, and lists its imports in sorted order.
  EXPECT_EQ(code(kJsonPost, Language::Go),
            "package main\n\nimport (\n\t\"fmt\"\n\t\"io\"\n\t\"log\"\n\t\"net/http\"\n\t\"strings\"\n)\n\n"
            "func main() {\n"
            "\tbody := strings.NewReader(`{\n  \"ok\": true,\n  \"n\": null,\n  \"list\": [\n    1,\n    2.5\n  ],\n"
            "  \"o\": {}\n}`)\n"
            "\treq, err := http.NewRequest(http.MethodPost, \"https://api.example.com/items\", body)\n"
            "\tif err != nil {\n\t\tlog.Fatal(err)\n\t}\n"
            "\treq.Header.Set(\"Authorization\", \"Bearer t\")\n"
            "\treq.Header.Set(\"Content-Type\", \"application/json\")\n"
            "\treq.Header.Set(\"Accept\", \"application/json\")\n\n"
            "\tclient := &http.Client{}\n"
            "\tresp, err := client.Do(req)\n\tif err != nil {\n\t\tlog.Fatal(err)\n\t}\n"
            "\tdefer resp.Body.Close()\n\n"
            "\tdata, err := io.ReadAll(resp.Body)\n\tif err != nil {\n\t\tlog.Fatal(err)\n\t}\n"
            "\tfmt.Println(resp.Status)\n"
            "\tfmt.Printf(\"%s\\n\", data)\n"
            "}");
  // PHP passes the body as a nowdoc (<<<'JSON') with four-space indentation, so the quotes inside
  // need no escaping. The status is read with curl_getinfo only when curl_exec did not return
  // false.
  EXPECT_EQ(
      code(kJsonPost, Language::Php),
      "<?php\n\n$ch = curl_init();\n"
      "curl_setopt($ch, CURLOPT_URL, 'https://api.example.com/items');\n"
      "curl_setopt($ch, CURLOPT_RETURNTRANSFER, true);\n"
      "curl_setopt($ch, CURLOPT_HTTPHEADER, [\n"
      "    'Authorization: Bearer t',\n    'Content-Type: application/json',\n    'Accept: application/json',\n"
      "]);\n"
      "curl_setopt($ch, CURLOPT_POSTFIELDS, <<<'JSON'\n"
      "{\n    \"ok\": true,\n    \"n\": null,\n    \"list\": [\n        1,\n        2.5\n    ],\n    \"o\": {}\n}\n"
      "JSON);\n\n"
      "$response = curl_exec($ch);\n"
      "if ($response === false) {\n"
      "    echo 'Request failed: ' . curl_error($ch) . PHP_EOL;\n"
      "} else {\n"
      "    echo curl_getinfo($ch, CURLINFO_RESPONSE_CODE) . PHP_EOL;\n"
      "    echo $response;\n"
      "}\n"
      "curl_close($ch);");
  // The third argument asks for the async form: tokio's main and .await on send and text. The JSON
  // contains quotes but no quote followed by #, so it fits in an r#"…"# raw string.
  EXPECT_EQ(
      code(kJsonPost, Language::Rust, true),
      "// Cargo.toml: reqwest = { version = \"0.12\" }, tokio = { version = \"1\", features = [\"full\"] }\n\n"
      "#[tokio::main]\n"
      "async fn main() -> Result<(), Box<dyn std::error::Error>> {\n"
      "    let client = reqwest::Client::new();\n\n"
      "    let response = client\n"
      "        .post(\"https://api.example.com/items\")\n"
      "        .header(\"Authorization\", \"Bearer t\")\n"
      "        .header(\"Content-Type\", \"application/json\")\n"
      "        .header(\"Accept\", \"application/json\")\n"
      "        .body(r#\"{\n  \"ok\": true,\n  \"n\": null,\n  \"list\": [\n    1,\n    2.5\n  ],\n  \"o\": {}\n}\"#)\n"
      "        .send().await?;\n\n"
      "    println!(\"{}\", response.status());\n"
      "    println!(\"{}\", response.text().await?);\n"
      "    Ok(())\n"
      "}");
  // This case covers -L, -k, -m, a -u value with a space (quoted for the shell), a header written
  // with ';' for an empty value, and -d. The form Content-Type that -d implies becomes an explicit
  // item, and the body goes through --raw.
  EXPECT_EQ(code("curl -L -k -m 3 -u 'a:b c' https://e.com/ -H 'X-Empty;' -d 'x=1'", Language::Httpie),
            "http --follow --verify=no --timeout=3 -a 'a:b c' POST https://e.com/ \\\n"
            "  'X-Empty;' \\\n"
            "  Content-Type:application/x-www-form-urlencoded \\\n"
            "  --raw x=1");
}

// One file field with a ;type= suffix and one plain text field. Each writer keeps the fields in
// the order given and uses the last part of the path, "a.png", as the upload name.
TEST(CurlWriters, MultipartInEachLanguage) {
  const std::string command = "curl https://e.com/up -F 'f=@dir/a.png;type=image/png' -F 'note=hi'";
  // Browser JavaScript cannot read a local path, so the Blob holds a placeholder comment naming
  // the file instead of its contents.
  EXPECT_EQ(code(command, Language::JavaScript),
            "const form = new FormData();\n"
            "form.append(\"f\", new Blob([/* contents of dir/a.png */], { type: \"image/png\" }), \"a.png\");\n"
            "form.append(\"note\", \"hi\");\n\n"
            "const response = await fetch(\"https://e.com/up\", {\n  method: \"POST\",\n  body: form,\n});\n\n"
            "console.log(response.status, await response.text());");
  // Node output differs from browser JavaScript where a file is read: it imports readFile and
  // awaits it inside the Blob.
  const std::string node = code(command, Language::Node);
  EXPECT_TRUE(node.starts_with("import { readFile } from \"node:fs/promises\";\n\nconst form"));
  EXPECT_TRUE(contains(node, "new Blob([await readFile(\"dir/a.png\")], { type: \"image/png\" })"));
  // Python splits the fields: text fields go to data=, and files go to files= as (name, open file,
  // type) tuples.
  const std::string python = code(command, Language::Python);
  EXPECT_TRUE(contains(python,
                       "data = {\n    \"note\": \"hi\",\n}\nfiles = {\n"
                       "    \"f\": (\"a.png\", open(\"dir/a.png\", \"rb\"), \"image/png\"),\n}\n"));
  EXPECT_TRUE(contains(python, "response = requests.post(url, data=data, files=files)"));
  // Multipart adds bytes and mime/multipart to Go's imports, and os because one field is a file,
  // all still sorted. strings is absent because no reader is built from text.
  const std::string go = code(command, Language::Go);
  EXPECT_TRUE(
      contains(go, "\t\"bytes\"\n\t\"fmt\"\n\t\"io\"\n\t\"log\"\n\t\"mime/multipart\"\n\t\"net/http\"\n\t\"os\"\n)"));
  EXPECT_TRUE(contains(go, "part, err := form.CreateFormFile(\"f\", \"a.png\")"));
  // The Content-Type comes from the multipart writer, so it carries the boundary the form actually
  // used.
  EXPECT_TRUE(contains(go, "req.Header.Set(\"Content-Type\", form.FormDataContentType())"));
  EXPECT_TRUE(contains(code(command, Language::Php),
                       "    'f' => new CURLFile('dir/a.png', 'image/png'),\n    'note' => 'hi',\n"));
  // For a form, the Rust output turns on reqwest's multipart and stream features, and the file
  // part is added with an awaited .file call.
  const std::string rust = code(command, Language::Rust, true);
  EXPECT_TRUE(contains(rust, "features = [\"multipart\", \"stream\"]"));
  EXPECT_TRUE(contains(rust, "        .file(\"f\", \"dir/a.png\").await?\n        .text(\"note\", \"hi\");"));
  // HTTPie keeps the type suffix inside the file item, and the item is single-quoted for the shell
  // because of the ';'.
  EXPECT_TRUE(contains(code(command, Language::Httpie),
                       "--multipart POST https://e.com/up \\\n  'f@dir/a.png;type=image/png' \\\n  note=hi"));
}

// Checks each language's form of a fractional timeout, then method names that have no named
// constant, then headers that repeat under different letter case.
TEST(CurlWriters, TimeoutsMethodsAndMergedHeaders) {
  struct Case {
    Language language;
    std::string expected;
  };
  // For 2.5 seconds, JavaScript and PHP get milliseconds (2500) while the others keep seconds. Go
  // needs the float64 conversion because 2.5 is not a whole multiple of time.Second.
  const std::string timed = "curl -m 2.5 https://e.com/";
  for (const Case& c : {
           Case{Language::JavaScript, "AbortSignal.timeout(2500)"},
           Case{Language::Python, "timeout=2.5"},
           Case{Language::Go, "Timeout: time.Duration(2.5 * float64(time.Second)),"},
           Case{Language::Php, "CURLOPT_TIMEOUT_MS, 2500"},
           Case{Language::Rust, "Duration::from_secs_f64(2.5)"},
           Case{Language::Httpie, "--timeout=2.5"},
       }) {
    EXPECT_TRUE(contains(code(timed, c.language), c.expected)) << c.expected;
  }
  // With a whole number of seconds, Go and PHP switch to their plain integer forms.
  EXPECT_TRUE(contains(code("curl -m 2 https://e.com/", Language::Go), "Timeout: 2 * time.Second,"));
  EXPECT_TRUE(contains(code("curl -m 2 https://e.com/", Language::Php), "CURLOPT_TIMEOUT, 2);"));

  // A method outside a language's known set falls back to a generic call that takes the method
  // name as a string.
  const std::string purge = "curl -X PURGE https://e.com/";
  EXPECT_TRUE(contains(code(purge, Language::Python), "requests.request(\"PURGE\", url)"));
  EXPECT_TRUE(contains(code(purge, Language::Go), "http.NewRequest(\"PURGE\", \"https://e.com/\", nil)"));
  EXPECT_TRUE(
      contains(code(purge, Language::Rust), ".request(reqwest::Method::from_bytes(b\"PURGE\")?, \"https://e.com/\")"));
  EXPECT_TRUE(contains(code(purge, Language::Php), "CURLOPT_CUSTOMREQUEST, 'PURGE'"));

  // 'Accept' and 'accept' are one header. JavaScript and Python merge them into "a, b" under the
  // first spelling, while Go Sets the first and Adds the second. The printed Cookie value is y=2
  // alone, not joined with the -b cookie.
  const std::string accepts = "curl https://e.com/ -H 'Accept: a' -H 'accept: b' -b x=1 -H 'Cookie: y=2'";
  EXPECT_TRUE(contains(code(accepts, Language::JavaScript), "    Accept: \"a, b\",\n    Cookie: \"y=2\","));
  EXPECT_TRUE(contains(code(accepts, Language::Python), "    \"Accept\": \"a, b\",\n"));
  EXPECT_TRUE(
      contains(code(accepts, Language::Go), "req.Header.Set(\"Accept\", \"a\")\n\treq.Header.Add(\"accept\", \"b\")"));
}

// The first call has five keyword arguments and is split one per line with a trailing comma. The
// second has three and stays on one line. These two cases pin down which form is chosen.
TEST(CurlWriters, PythonSplitsLongCalls) {
  EXPECT_TRUE(contains(code("curl -u user:pass -k -m 10 -d x=1 https://e.com/", Language::Python),
                       "\n\nresponse = requests.post(url,\n"
                       "    headers=headers,\n"
                       "    data=data,\n"
                       "    auth=(\"user\", \"pass\"),\n"
                       "    timeout=10,\n"
                       "    verify=False,\n"
                       ")\n\nprint("));
  EXPECT_TRUE(contains(code("curl -u u:p -d x=1 https://e.com/", Language::Python),
                       "response = requests.post(url, headers=headers, data=data, auth=(\"u\", \"p\"))"));
}

// -I, -L, -k, --compressed and --http2 together. Where a target cannot honour a flag (TLS checks
// in browsers, HTTP/2 in requests or HTTPie), the writer prints a comment line naming the flag.
TEST(CurlWriters, FlagsEachWriterExpresses) {
  const std::string all = "curl -I -L -k --compressed --http2 https://e.com/";
  EXPECT_TRUE(contains(code(all, Language::JavaScript), "// curl -k: browsers cannot skip TLS certificate checks."));
  // For this HEAD request the JavaScript prints the response headers.
  EXPECT_TRUE(contains(code(all, Language::JavaScript), "Object.fromEntries(response.headers)"));
  const std::string python = code(all, Language::Python);
  EXPECT_TRUE(contains(python, "response = requests.head(url, verify=False, allow_redirects=True)"));
  EXPECT_TRUE(contains(python, "# curl --http2: requests speaks HTTP/1.1 only. Use httpx for HTTP/2.\n\n"));
  EXPECT_TRUE(contains(code(all, Language::Go), "TLSClientConfig: &tls.Config{InsecureSkipVerify: true},"));
  const std::string php = code(all, Language::Php);
  for (const char* line : {"CURLOPT_NOBODY, true", "CURLOPT_FOLLOWLOCATION, true", "CURLOPT_SSL_VERIFYHOST, 0",
                           "CURLOPT_ENCODING, ''", "CURL_HTTP_VERSION_2_0"}) {
    EXPECT_TRUE(contains(php, line)) << line;
  }
  // Without the async argument, Rust uses reqwest's blocking feature. --compressed adds gzip,
  // brotli and deflate, --http2 adds http2, and for HEAD no response.text() line is written.
  const std::string rust = code(all, Language::Rust);
  EXPECT_TRUE(contains(rust, "features = [\"blocking\", \"gzip\", \"brotli\", \"deflate\", \"http2\"]"));
  EXPECT_TRUE(contains(rust, ".danger_accept_invalid_certs(true)"));
  EXPECT_FALSE(contains(rust, "response.text()"));
  EXPECT_TRUE(
      code(all, Language::Httpie).starts_with("# curl --http2: HTTPie uses HTTP/1.1.\nhttp --follow --verify=no HEAD"));
}

// An r#"…"# raw string ends at the first "#, so the body containing "# must fall back to an
// ordinary escaped literal.
TEST(CurlWriters, RustChoosesItsStringForm) {
  EXPECT_TRUE(contains(code("curl https://e.com/ -d 'say \"hi\"'", Language::Rust), ".body(r#\"say \"hi\"\"#)"));
  EXPECT_TRUE(contains(code("curl https://e.com/ -d 'a\"#b'", Language::Rust), ".body(\"a\\\"#b\")"));
}

// The -u and --data-raw values begin with '-', so they are joined to their long option with '='
// and HTTPie cannot read them as options of their own.
TEST(CurlWriters, ValuesThatLookLikeOptionsStayValues) {
  const std::string httpie = code("curl https://e.com/ -u -x:y --data-raw '--verify=no'", Language::Httpie);
  EXPECT_TRUE(contains(httpie, " --auth=-x:y POST"));
  EXPECT_TRUE(contains(httpie, "--raw=--verify=no"));
}

}  // namespace
}  // namespace brambix::curl_to_code
