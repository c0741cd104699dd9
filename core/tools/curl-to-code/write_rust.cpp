// Rust with reqwest, blocking or async on Tokio.
#include "core/tools/curl-to-code/literals.h"
#include "core/tools/curl-to-code/writer_common.h"
#include "core/tools/curl-to-code/writers.h"

namespace brambix::curl_to_code {

// The Cargo line is built first from the features the request needs. Then main is written: the
// client, an optional form, one builder chain ending in send, and the printing. `async` switches
// the module path, adds .await and adds the Tokio entry point.
std::string writeRust(const Request& request, bool async) {
  const Body& body = request.body;
  const std::string ns = async ? "reqwest" : "reqwest::blocking";
  const std::string await = async ? ".await" : "";
  const bool multipart = body.kind == BodyKind::Multipart;

  std::vector<std::string> features;
  // Example: an async multipart request with a file and --compressed gets the features multipart,
  // stream, gzip, brotli and deflate. A plain blocking GET gets only blocking.
  if (!async) features.push_back("blocking");
  if (multipart) features.push_back("multipart");
  if (async && multipart && anyFileField(request)) features.push_back("stream");
  if (request.compressed) features.insert(features.end(), {"gzip", "brotli", "deflate"});
  if (request.http2) features.push_back("http2");
  std::string cargo = "// Cargo.toml: reqwest = { version = \"0.12\"";
  if (!features.empty()) {
    cargo += ", features = [";
    // The features are joined as quoted, comma-separated TOML strings.
    for (std::size_t i = 0; i < features.size(); ++i) cargo += (i ? ", \"" : "\"") + features[i] + "\"";
    cargo += "]";
  }
  cargo += " }";
  // The async program's #[tokio::main] needs the tokio dependency, which is listed on the same
  // comment line.
  if (async) cargo += ", tokio = { version = \"1\", features = [\"full\"] }";
  std::vector<std::string> lines = {cargo};
  // Duration is imported only when the timeout code uses it.
  if (request.timeout) lines.push_back("use std::time::Duration;");
  lines.push_back("");
  if (async) {
    lines.push_back("#[tokio::main]");
    lines.push_back("async fn main() -> Result<(), Box<dyn std::error::Error>> {");
  } else {
    lines.push_back("fn main() -> Result<(), Box<dyn std::error::Error>> {");
  }
  // A builder is needed only to turn off certificate checks or to set a timeout. Otherwise
  // Client::new() is enough.
  if (request.insecure || request.timeout) {
    lines.push_back("    let client = " + ns + "::Client::builder()");
    if (request.insecure) lines.push_back("        .danger_accept_invalid_certs(true)");
    if (request.timeout) {
      const double seconds = *request.timeout;
      // secondsText prints whole numbers without a decimal point. So 5 gives from_secs(5), an
      // integer literal, and 1.5 gives from_secs_f64(1.5).
      lines.push_back(wholeSeconds(seconds)
                          ? "        .timeout(Duration::from_secs(" + secondsText(seconds) + "))"
                          : "        .timeout(Duration::from_secs_f64(" + secondsText(seconds) + "))");
    }
    lines.push_back("        .build()?;");
  } else {
    lines.push_back("    let client = " + ns + "::Client::new();");
  }
  if (multipart) {
    lines.push_back("    let form = " + ns + "::multipart::Form::new()");
    for (const auto& field : body.fields) {
      // File parts read the file, so they can fail: they end in '?', and in async code they are
      // awaited first. Text parts just chain.
      lines.push_back(field.isFile ? "        .file(" + rustString(field.name) + ", " + rustString(field.file) + ")" +
                                         await + "?"
                                   : "        .text(" + rustString(field.name) + ", " + rustString(field.value) + ")");
    }
    // The semicolon closes the let statement on the last builder line. With no fields, it lands on
    // the Form::new() line.
    lines.back() += ";";
  }
  lines.push_back("");
  lines.push_back("    let response = client");
  const std::string& m = request.method;
  // These methods have their own builder calls. Any other method is built from its bytes with
  // Method::from_bytes, and a failure there is passed up through '?'.
  if (m == "GET" || m == "POST" || m == "PUT" || m == "PATCH" || m == "DELETE" || m == "HEAD") {
    lines.push_back("        ." + asciiLower(m) + "(" + rustString(request.url) + ")");
  } else {
    lines.push_back("        .request(reqwest::Method::from_bytes(" + rustByteString(m) + ")?, " +
                    rustString(request.url) + ")");
  }
  // Headers are not merged. Each one is a separate .header call, so repeated names stay repeated.
  for (const auto& header : request.headers) {
    lines.push_back("        .header(" + rustString(header.name) + ", " + rustString(header.value) + ")");
  }
  if (request.auth) {
    lines.push_back("        .basic_auth(" + rustString(request.auth->user) + ", Some(" +
                    rustString(request.auth->password) + "))");
  }
  if (multipart) {
    lines.push_back("        .multipart(form)");
  } else if (body.kind == BodyKind::Json) {
    // The JSON is sent as a pretty-printed string body.
    lines.push_back("        .body(" + rustString(prettyJson(body, 2)) + ")");
  } else if (body.kind != BodyKind::None) {
    lines.push_back("        .body(" + rustString(body.text) + ")");
  }
  lines.push_back("        .send()" + await + "?;");
  lines.push_back("");
  lines.push_back("    println!(\"{}\", response.status());");
  // A HEAD response has no body, so only its status is printed.
  if (m != "HEAD") lines.push_back("    println!(\"{}\", response.text()" + await + "?);");
  lines.push_back("    Ok(())");
  lines.push_back("}");
  return joinLines(lines);
}

}  // namespace brambix::curl_to_code
