/*
 * Checks that detectFormat returns the format of the first rule that holds, or an empty string
 * when none does. Also checks that isToonHeader accepts a bracketed count, with an optional
 * delimiter and field list, only where any inline values match the count.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/tools/yaml-json/detect.h"

namespace brambix::yaml_json {
namespace {

TEST(DetectFormat, TakesTheFirstRuleThatHolds) {
  struct Case {
    std::string text;
    std::string format;
  };
  for (const Case& c : {
           Case{"{\"a\":1}", "json"},
           Case{"  [1, 2]\n", "json"},
           Case{"[package]\nname = \"brambix\"\nversion = \"2.1.0\"", "toml"},
           Case{"# .env\nPORT=3000\nexport DATABASE_URL=\"postgres://localhost/db\"", "env"},
           Case{"PORT=3000\nlower=x", ""},
           Case{"port = 3000\nname = \"x\"\nok = true", "toml"},
           Case{"server.port=8080\n! note\nspring.application.name: brambix\nlist[0].x=1", "properties"},
           Case{"name: Brambix\ntools[2]{id,offline}:\n  json-viewer,true", "toon"},
           Case{"tags[3]: a,b,c", "toon"},
           Case{"name: Brambix\ntags:\n  - offline", "yaml"},
           Case{"---", "yaml"},
           Case{"[not json", ""},
           Case{"x", ""},
           Case{"just some words", ""},
       }) {
    EXPECT_EQ(detectFormat(c.text), c.format) << c.text;
  }
}

TEST(DetectFormat, ReadsToonHeaders) {
  struct Case {
    std::string line;
    bool header;
  };
  for (const Case& c : {
           Case{"users[2]{id,name}:", true},
           Case{"- \"a b\"[2|]{x|y}:", true},
           Case{"tags[3]:", true},
           Case{"tags[3]: a,b,c", true},
           Case{"tags[2]: a,b,c", false},
           Case{"tags[2|]: a|b", true},
           Case{"[2]: x,y", true},
           Case{"tags[]: a", false},
           Case{"tags[2]", false},
       }) {
    EXPECT_EQ(isToonHeader(c.line), c.header) << c.line;
  }
}

}  // namespace
}  // namespace brambix::yaml_json
