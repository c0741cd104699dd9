/*
 * Tests the embedded asset table and the server built on it. A blob is built in memory the same
 * way the build step builds it, loaded with fromBlob, and then checked three ways: resolve must
 * map request URIs to stored paths, read must return the original bytes, and serveAsset must turn
 * requests into responses with the right status and content type. Damaged blobs and streams that
 * do not decode must be refused.
 */
#include "host/app/asset_table.h"

#include <gtest/gtest.h>

#include "host/app/asset_server.h"
#include "host/tests/asset_fixture.h"

namespace brambix::host {
namespace {

using testing::bytesOf;
using testing::makeBlob;

// Built once, when the program starts. "/x" sits beside "/x.html" to pin which lookup wins, and "a
// b.css" holds a space to exercise percent-decoding.
const std::string kSiteBlob = makeBlob({
    {"/index.html", "<!doctype html><title>Brambix</title>"},
    {"/assets/app.js", "console.log(1)"},
    {"/about.html", "about"},
    {"/docs/index.html", "docs"},
    {"/x", "x itself"},
    {"/x.html", "x page"},
    {"/dev/index.html", "dev"},
    {"/assets/a b.css", "spaced"},
});

// Uses EXPECT rather than ASSERT because ASSERT cannot be used in a function that returns a value;
// the table is moved out of the result.
AssetTable siteTable() {
  auto table = AssetTable::fromBlob(bytesOf(kSiteBlob));
  EXPECT_TRUE(table.ok());
  return std::move(table).value();
}

// Expected order: the scheme, host, query and fragment are dropped, then the decoded path is tried
// as is, then with ".html", then with "/index.html", and finally the request falls back to
// "/index.html". For example, "/about" has no asset of its own, so it resolves to "/about.html".
// Lookups are case-sensitive, and traversal, bad escapes and NUL bytes also fall back.
TEST(AssetTable, ResolvesRequestsInLookupOrder) {
  const AssetTable table = siteTable();
  const std::pair<std::string, std::string> cases[] = {
      {"", "/index.html"},
      {"/", "/index.html"},
      {"brambix://app/", "/index.html"},
      {"brambix://app", "/index.html"},
      {"/assets/app.js", "/assets/app.js"},
      {"brambix://app/assets/app.js?v=3#top", "/assets/app.js"},
      {"/about", "/about.html"},      // path + ".html"
      {"/docs", "/docs/index.html"},  // path + "/index.html"
      {"/dev/", "/dev/index.html"},
      {"/x", "/x"},  // the path itself wins over "/x.html"
      {"/assets/a%20b.css", "/assets/a b.css"},
      {"/assets/app%2Ejs", "/assets/app.js"},  // escapes are decoded before lookup
      // Everything without an asset of its own gets the single-page interface.
      {"/tool/json-viewer", "/index.html"},
      {"brambix://app/tool/json-viewer?x=1", "/index.html"},
      {"/assets/nope.js", "/index.html"},
      {"/ASSETS/APP.JS", "/index.html"},
      // Paths that cannot name an asset are answered the same way.
      {"/../index.html", "/index.html"},
      {"/assets/%2e%2e/app.js", "/index.html"},
      {"/assets/..", "/index.html"},
      {"/assets/%zz.js", "/index.html"},
      {"/assets/app.js%00.png", "/index.html"},
      {"/assets/app.js%", "/index.html"},
  };
  for (const auto& [request, expected] : cases) {
    EXPECT_EQ(table.resolve(request), expected) << "request: " << request;
  }
}

// 70000 bytes, more than 65535, cycling through every byte value, so the content is binary and too
// large for any 16-bit size; the empty file checks that a zero-length entry reads back as "".
TEST(AssetTable, ReadsTheOriginalBytes) {
  std::string binary;
  for (int i = 0; i < 70000; ++i) binary.push_back(static_cast<char>((i * 7919) % 256));
  const std::string blob = makeBlob({{"/index.html", "entry"}, {"/empty.txt", ""}, {"/assets/codec.wasm", binary}});
  auto table = AssetTable::fromBlob(bytesOf(blob));
  ASSERT_TRUE(table.ok());
  EXPECT_EQ(table.value().size(), 3u);
  EXPECT_EQ(table.value().read("/index.html").value(), "entry");
  EXPECT_EQ(table.value().read("/empty.txt").value(), "");
  EXPECT_EQ(table.value().read("/assets/codec.wasm").value(), binary);
  EXPECT_FALSE(table.value().read("/missing.js").ok());
}

// Each damage, whether empty, cut short at different points, a changed first byte, or an offset
// pushed far out of range, must be refused with the same single message.
TEST(AssetTable, RejectsDamagedTables) {
  const std::string good = makeBlob({{"/index.html", "entry"}, {"/a.js", "script"}});
  std::string badMagic = good;
  badMagic[0] = 'X';
  std::string badOffset = good;
  badOffset[27] = '\x7f';  // top byte of the first entry's offset
  const std::string cases[] = {
      "", good.substr(0, 10), badMagic, good.substr(0, 30), good.substr(0, good.size() - 3), badOffset};
  for (const auto& blob : cases) {
    const auto table = AssetTable::fromBlob(bytesOf(blob));
    ASSERT_FALSE(table.ok()) << "size " << blob.size();
    EXPECT_EQ(table.error().message, "The embedded asset table is damaged.");
  }
}

TEST(AssetTable, ReportsAStreamThatDoesNotDecode) {
  // The first entry's recorded size, 17, matches its length, but its bytes are not brotli at all;
  // the second decodes cleanly but to 3 bytes where 10 were recorded.
  std::vector<BlobEntry> entries{{"/index.html", "not brotli at all", 17}, {"/short.js", testing::brotli("abc"), 10}};
  const std::string blob = writeAssetBlob(entries);
  auto table = AssetTable::fromBlob(bytesOf(blob));
  ASSERT_TRUE(table.ok());
  EXPECT_FALSE(table.value().read("/index.html").ok());
  EXPECT_FALSE(table.value().read("/short.js").ok());  // decodes, but not to the recorded size
}

// The content type follows the file actually served, so fallback requests get the entry page as
// text/html even when the URI ends in ".js"; any method other than GET, such as POST, gets 405.
TEST(AssetServer, TypesFollowTheFileServed) {
  const AssetTable table = siteTable();
  const auto get = [&](const std::string& uri) { return serveAsset(table, {uri, "GET"}); };

  const auto script = get("brambix://app/assets/app.js");
  EXPECT_EQ(script.status, 200);
  EXPECT_EQ(script.contentType, "text/javascript");
  EXPECT_EQ(script.body, "console.log(1)");

  for (const char* uri : {"brambix://app/assets/nope.js", "brambix://app/tool/json-viewer"}) {
    const auto page = get(uri);
    EXPECT_EQ(page.status, 200) << uri;
    EXPECT_EQ(page.contentType, "text/html") << uri;
    EXPECT_EQ(page.body, "<!doctype html><title>Brambix</title>") << uri;
  }
  EXPECT_EQ(serveAsset(table, {"brambix://app/assets/app.js", "POST"}).status, 405);
}

// Without "/index.html" in the table, the fallback has nothing to serve and the answer is 404,
// while an asset that exists is still served.
TEST(AssetServer, AnswersNotFoundWithoutAnEntryPage) {
  const std::string blob = makeBlob({{"/assets/app.js", "x"}});
  auto table = AssetTable::fromBlob(bytesOf(blob));
  ASSERT_TRUE(table.ok());
  EXPECT_EQ(serveAsset(table.value(), {"brambix://app/", "GET"}).status, 404);
  EXPECT_EQ(serveAsset(table.value(), {"brambix://app/assets/app.js", "GET"}).status, 200);
}

}  // namespace
}  // namespace brambix::host
