// Go with net/http.
#include <algorithm>

#include "core/tools/curl-to-code/literals.h"
#include "core/tools/curl-to-code/writer_common.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {
namespace {

// Methods that Go names as http constants use the constant. Any other, such as PURGE, becomes a
// quoted string literal.
std::string goMethod(const std::string& method) {
  static const std::pair<const char*, const char*> kNamed[] = {
      {"GET", "http.MethodGet"},         {"POST", "http.MethodPost"},     {"PUT", "http.MethodPut"},
      {"PATCH", "http.MethodPatch"},     {"DELETE", "http.MethodDelete"}, {"HEAD", "http.MethodHead"},
      {"OPTIONS", "http.MethodOptions"},
  };
  for (const auto& [name, constant] : kNamed) {
    if (method == name) return constant;
  }
  return jsonString(method);
}

// Emitted after each call in the generated program that can fail. The indent is one tab at
// function level and two inside a file's block.
void errorCheck(std::vector<std::string>& lines, const std::string& indent) {
  lines.push_back(indent + "if err != nil {");
  lines.push_back(indent + "\tlog.Fatal(err)");
  lines.push_back(indent + "}");
}

}  // namespace

std::string writeGo(const Request& request) {
  const Body& body = request.body;
  const bool multipart = body.kind == BodyKind::Multipart;
  // fmt, io, log and net/http are always used. The others are added only for the code emitted
  // below, since Go refuses unused imports. Sorting gives the order gofmt keeps.
  std::vector<std::string> imports = {"fmt", "io", "log", "net/http"};
  if (multipart) {
    imports.push_back("bytes");
    imports.push_back("mime/multipart");
    if (anyFileField(request)) imports.push_back("os");
  } else if (body.kind != BodyKind::None) {
    imports.push_back("strings");
  }
  if (request.timeout) imports.push_back("time");
  if (request.insecure) imports.push_back("crypto/tls");
  std::sort(imports.begin(), imports.end());

  std::vector<std::string> lines = {"package main", "", "import ("};
  for (const auto& name : imports) lines.push_back("\t\"" + name + "\"");
  lines.push_back(")");
  lines.push_back("");
  lines.push_back("func main() {");

  std::string bodyArgument = "nil";
  if (multipart) {
    lines.push_back("\tvar buf bytes.Buffer");
    lines.push_back("\tform := multipart.NewWriter(&buf)");
    for (const auto& field : body.fields) {
      if (!field.isFile) {
        lines.push_back("\tform.WriteField(" + jsonString(field.name) + ", " + jsonString(field.value) + ")");
        continue;
      }
      // Each file gets its own braces, so part, file and err can be declared again with := for the
      // next file.
      lines.push_back("\t{");
      lines.push_back("\t\tpart, err := form.CreateFormFile(" + jsonString(field.name) + ", " +
                      jsonString(uploadName(field)) + ")");
      errorCheck(lines, "\t\t");
      lines.push_back("\t\tfile, err := os.Open(" + jsonString(field.file) + ")");
      errorCheck(lines, "\t\t");
      lines.push_back("\t\tif _, err := io.Copy(part, file); err != nil {");
      lines.push_back("\t\t\tlog.Fatal(err)");
      lines.push_back("\t\t}");
      // The file is closed right after copying instead of deferred, so files do not stay open
      // until main returns.
      lines.push_back("\t\tfile.Close()");
      lines.push_back("\t}");
    }
    lines.push_back("\tform.Close()");
    lines.push_back("");
    bodyArgument = "&buf";
  } else if (body.kind != BodyKind::None) {
    // JSON bodies are printed again with a two-space indent; any other body goes into the literal
    // unchanged.
    const std::string text = body.kind == BodyKind::Json ? prettyJson(body, 2) : body.text;
    lines.push_back("\tbody := strings.NewReader(" + goLiteral(text) + ")");
    bodyArgument = "body";
  }

  lines.push_back("\treq, err := http.NewRequest(" + goMethod(request.method) + ", " + jsonString(request.url) + ", " +
                  bodyArgument + ")");
  errorCheck(lines, "\t");
  // seen holds the names already written. A repeat under sameName, such as Accept followed by
  // accept, becomes Add so both values are sent, while the first use is Set.
  std::vector<std::string> seen;
  for (const auto& header : request.headers) {
    const bool again =
        std::any_of(seen.begin(), seen.end(), [&](const std::string& n) { return sameName(n, header.name); });
    seen.push_back(header.name);
    lines.push_back(std::string("\treq.Header.") + (again ? "Add(" : "Set(") + jsonString(header.name) + ", " +
                    jsonString(header.value) + ")");
  }
  // Set after the command's headers, so it replaces any Content-Type from them with one carrying
  // the form's boundary.
  if (multipart) lines.push_back("\treq.Header.Set(\"Content-Type\", form.FormDataContentType())");
  if (request.auth) {
    lines.push_back("\treq.SetBasicAuth(" + jsonString(request.auth->user) + ", " + jsonString(request.auth->password) +
                    ")");
  }
  lines.push_back("");

  // With neither a timeout nor -k, the client is an empty literal.
  if (!request.timeout && !request.insecure) {
    lines.push_back("\tclient := &http.Client{}");
  } else {
    lines.push_back("\tclient := &http.Client{");
    if (request.timeout) {
      const double seconds = *request.timeout;
      // wholeSeconds picks the form: 2 gives "2 * time.Second", while 2.5 needs the float64
      // conversion because 2.5 * time.Second would not compile.
      lines.push_back(wholeSeconds(seconds)
                          ? "\t\tTimeout: " + secondsText(seconds) + " * time.Second,"
                          : "\t\tTimeout: time.Duration(" + secondsText(seconds) + " * float64(time.Second)),");
    }
    if (request.insecure) {
      lines.push_back("\t\tTransport: &http.Transport{");
      lines.push_back("\t\t\tTLSClientConfig: &tls.Config{InsecureSkipVerify: true},");
      lines.push_back("\t\t},");
    }
    lines.push_back("\t}");
  }
  lines.push_back("\tresp, err := client.Do(req)");
  errorCheck(lines, "\t");
  // The deferred close runs when main ends, after the body below has been read.
  lines.push_back("\tdefer resp.Body.Close()");
  lines.push_back("");
  lines.push_back("\tdata, err := io.ReadAll(resp.Body)");
  errorCheck(lines, "\t");
  // Prints the status line first, then the body as text.
  lines.push_back("\tfmt.Println(resp.Status)");
  lines.push_back("\tfmt.Printf(\"%s\\n\", data)");
  lines.push_back("}");
  return joinLines(lines);
}

}  // namespace brambix::curl_to_code
