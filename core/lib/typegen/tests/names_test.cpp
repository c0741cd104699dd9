/*
 * Table tests for the naming helpers. Each key is split into words and written in Pascal case,
 * Pascal case with acronyms, camel case and snake case. Plurals are reduced to singulars, type
 * names are kept from clashing or starting with a digit, and UniqueNames numbers repeated names.
 */
#include <gtest/gtest.h>

#include "core/lib/typegen/names.h"

namespace brambix::typegen {
namespace {

TEST(TypegenNames, SplitsWordsAndWritesEachStyle) {
  struct Case {
    const char* key;
    const char* pascal;
    const char* pascalAcronyms;
    const char* camel;
    const char* snake;
  };
  // The rows pin edge cases: a non-ASCII letter is dropped ("café" gives "Caf"), a key made only
  // of separators gives empty names, and only the acronym flag turns api_url into APIURL.
  const Case cases[] = {
      {"user-name", "UserName", "UserName", "userName", "user_name"},
      {"userID", "UserID", "UserID", "userID", "user_id"},
      {"HTTPServerURL", "HTTPServerURL", "HTTPServerURL", "httpServerURL", "http_server_url"},
      {"api_url", "ApiUrl", "APIURL", "apiUrl", "api_url"},
      {"version2Name", "Version2Name", "Version2Name", "version2Name", "version2_name"},
      {"café au lait", "CafAuLait", "CafAuLait", "cafAuLait", "caf_au_lait"},
      {"--", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pascalCase(c.key), c.pascal) << c.key;
    EXPECT_EQ(pascalCase(c.key, true), c.pascalAcronyms) << c.key;
    EXPECT_EQ(camelCase(c.key), c.camel) << c.key;
    EXPECT_EQ(snakeCase(c.key), c.snake) << c.key;
  }
}

TEST(TypegenNames, MakesSingulars) {
  // The pairs fix which endings change. "ies" gives "y", but "ties" only loses its "s". "es" is
  // dropped after ch, x, ss and sh, and a plain "s" is dropped. Words ending in ss, us or sis stay
  // as they are, and so do a lone "s" and "data".
  const std::pair<const char*, const char*> cases[] = {
      {"categories", "category"}, {"ties", "tie"},      {"address", "address"}, {"status", "status"},
      {"analysis", "analysis"},   {"matches", "match"}, {"boxes", "box"},       {"classes", "class"},
      {"users", "user"},          {"s", "s"},           {"data", "data"},       {"wishes", "wish"},
  };
  for (const auto& [plural, single] : cases) EXPECT_EQ(singular(plural), single) << plural;
}

TEST(TypegenNames, KeepsTypeNamesClearOfReservedOnesAndDigits) {
  // A clashing name gains a Type suffix, a leading digit gains a T prefix, and a key with no
  // letters becomes Item.
  EXPECT_EQ(typeName("String"), "StringType");
  EXPECT_EQ(typeName("base_model"), "BaseModelType");
  EXPECT_EQ(typeName("3d-point"), "T3dPoint");
  EXPECT_EQ(typeName("!!"), "Item");
  // take returns a name unchanged the first time and appends 2, 3 and so on for each repeat.
  UniqueNames names;
  EXPECT_EQ(names.take("User"), "User");
  EXPECT_EQ(names.take("User"), "User2");
  EXPECT_EQ(names.take("User"), "User3");
}

}  // namespace
}  // namespace brambix::typegen
