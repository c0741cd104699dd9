/*
 * Checks every emitter through the generated and typeCount helpers, and generateCode directly for
 * errors. Each test compares whole outputs or looks for expected lines. The samples cover merging,
 * shared shapes, unions, unknown types, renamed keys, escapes and per-language layout.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/lib/typegen/shape.h"
#include "core/lib/typegen/tests/generate_support.h"

namespace brambix::typegen {
namespace {

using testing::generated;
using testing::typeCount;

constexpr char kSample[] = R"({"id": 1, "name": "Ada", "tags": ["admin"]})";

// The integer id becomes number in TypeScript, and fields keep the sample's key order.
TEST(EmitTypeScript, WritesInterfacesAliasesAndReadonlyFields) {
  EXPECT_EQ(generated(kSample, Target::TypeScript),
            "export interface Root {\n  id: number;\n  name: string;\n  tags: string[];\n}");
  GenerateOptions aliases;
  aliases.emit.typeAliases = true;
  aliases.emit.readonly = true;
  // "a-b" is not a plain identifier, so it is quoted. Its nullable item has a space and gets
  // parentheses. The empty object c becomes its own type C with body {}.
  EXPECT_EQ(generated(R"({"a-b": [1, null], "c": {}})", Target::TypeScript, aliases),
            "export type Root = {\n  readonly \"a-b\": (number | null)[];\n  readonly c: C;\n};\n\n"
            "export type C = {};");
  // A scalar root becomes an alias and counts as one type, the same as the one interface of
  // kSample.
  EXPECT_EQ(generated("5", Target::TypeScript), "export type Root = number;");
  EXPECT_EQ(typeCount("5"), 1);
  EXPECT_EQ(typeCount(kSample), 1);
}

TEST(EmitTypeScript, MergesArrayObjectsAndSharesIdenticalShapes) {
  // The root array becomes an alias to RootItem[]. Field a merges integer and number into number,
  // and b is optional because the first object lacks it.
  EXPECT_EQ(generated(R"([{"a": 1}, {"a": 1.5, "b": "x"}])", Target::TypeScript),
            "export type Root = RootItem[];\n\nexport interface RootItem {\n  a: number;\n  b?: string;\n}");
  EXPECT_EQ(typeCount(R"([{"a": 1}, {"a": 1.5, "b": "x"}])"), 2);
  // The item of users and the owner object have the same shape and share one type, named User
  // after the singular of users.
  EXPECT_EQ(
      generated(R"({"users": [{"id": 1}], "owner": {"id": 2}})", Target::TypeScript),
      "export interface Root {\n  users: User[];\n  owner: User;\n}\n\nexport interface User {\n  id: number;\n}");
  // The union keeps number, string and the object type V in sample order, with null written last.
  // Integer 1 and 2.5 share one member.
  EXPECT_EQ(
      generated(R"({"v": [1, "a", null, {"x": true}, 2.5]})", Target::TypeScript),
      "export interface Root {\n  v: (number | string | V | null)[];\n}\n\nexport interface V {\n  x: boolean;\n}");
  // A lone integer field w is still written number.
  EXPECT_EQ(generated(R"({"u": [1, "a"], "w": 1})", Target::TypeScript),
            "export interface Root {\n  u: (number | string)[];\n  w: number;\n}");
  // Field u is a union, so it carries the note about values of different types above it.
  EXPECT_NE(generated(R"([{"u": 1}, {"u": "a"}])", Target::TypeScript)
                .find("  // The sample has values of different types.\n  u: number | string;"),
            std::string::npos);
  // An object and a string in one root array give a union item in parentheses.
  EXPECT_EQ(generated(R"([{"a": 1}, "s"])", Target::TypeScript),
            "export type Root = (RootItem | string)[];\n\nexport interface RootItem {\n  a: number;\n}");
}

TEST(EmitGo, CountsIntegersAsTheEngineDoes) {
  // Number.isInteger of the double: 1.0, 1e300 and a 30-digit integer are integers, 1e400 (Infinity) is not.
  EXPECT_EQ(
      generated(R"({"a": 1.0, "b": 1e300, "c": 123456789012345678901234567890, "d": 1.5, "e": 1e400})", Target::Go),
      "type Root struct {\n"
      "\tA int64   `json:\"a\"`\n"
      "\tB int64   `json:\"b\"`\n"
      "\tC int64   `json:\"c\"`\n"
      "\tD float64 `json:\"d\"`\n"
      "\tE float64 `json:\"e\"`\n"
      "}");
}

// Per target, the text expected for the empty-array field and for the null field.
struct NoteCase {
  Target target;
  const char* emptyArrayField;
  const char* nullField;
};

// Both notes must appear in every target. Swift falls back to String, and Go pads names and types
// into columns, hence the trailing spaces.
TEST(EmitCode, MarksUnknownTypesInEveryLanguage) {
  const NoteCase cases[] = {
      {Target::TypeScript, "  items: unknown[];", "  x: unknown;"},
      {Target::Go, "\tItems []any ", "\tX     any   "},
      {Target::Rust, "    pub items: Vec<serde_json::Value>,", "    pub x: Option<serde_json::Value>,"},
      {Target::Python, "    items: List[Any]", "    x: Any"},
      {Target::Swift, "    let items: [String]", "    let x: String?"},
      {Target::Kotlin, "    val items: List<JsonElement>,", "    val x: JsonElement?,"},
  };
  for (const NoteCase& c : cases) {
    const std::string out = generated(R"({"items": [], "x": null})", c.target);
    EXPECT_NE(out.find(c.emptyArrayField), std::string::npos) << out;
    EXPECT_NE(out.find(c.nullField), std::string::npos) << out;
    EXPECT_NE(out.find("The sample array is empty, so the element type is unknown."), std::string::npos) << out;
    EXPECT_NE(out.find("The sample value is null, so the type is unknown."), std::string::npos) << out;
  }
}

struct NamingCase {
  Target target;
  std::vector<const char*> lines;
};

// The keys cover a hyphen, a word that some languages reserve, a leading digit and an acronym.
// Each target's expected lines show how it writes the name and maps it back to the key.
TEST(EmitCode, NamesFieldsInEachLanguagesStyleAndMapsThemBack) {
  const NamingCase cases[] = {
      {Target::Go,
       {"\tUserName string `json:\"user-name\"`", "\tType     string `json:\"type\"`",
        "\tX2nd     string `json:\"2nd\"`", "\tID       string `json:\"id\"`"}},
      {Target::Rust,
       {"    #[serde(rename = \"user-name\")]\n    pub user_name: String,", "    pub r#type: String,",
        "    pub class: String,", "    #[serde(rename = \"2nd\")]\n    pub _2nd: String,"}},
      {Target::Python,
       {"    # JSON key: \"user-name\"\n    user_name: str", "    type: str",
        "    # JSON key: \"class\"\n    class_: str", "    # JSON key: \"2nd\"\n    _2nd: str"}},
      {Target::Swift,
       {"    let userName: String", "    let `class`: String", "    let _2nd: String",
        "    enum CodingKeys: String, CodingKey {\n        case userName = \"user-name\"\n        case type\n"
        "        case `class`\n        case _2nd = \"2nd\"\n        case id\n    }"}},
      {Target::Kotlin,
       {"    @SerialName(\"user-name\")\n    val userName: String,", "    val type: String,",
        "    @SerialName(\"class\")\n    val `class`: String,", "import kotlinx.serialization.SerialName"}},
  };
  const char* sample = R"({"user-name": "a", "type": "b", "class": "c", "2nd": "d", "id": "e"})";
  for (const NamingCase& c : cases) {
    const std::string out = generated(sample, c.target);
    for (const char* line : c.lines) EXPECT_NE(out.find(line), std::string::npos) << line << "\n---\n" << out;
  }
}

// All three keys snake-case to a_b. They are numbered 2 and 3 in key order, and only the renamed
// ones get a key comment.
TEST(EmitCode, GivesRepeatedFieldNamesNumbers) {
  const std::string out = generated(R"({"a_b": 1, "aB": 2, "a-b": 3})", Target::Python);
  EXPECT_NE(out.find("    a_b: int\n    # JSON key: \"aB\"\n    a_b2: int\n    # JSON key: \"a-b\"\n    a_b3: int"),
            std::string::npos)
      << out;
}

// Field id merges to float64 because the second object has 2.5. Fields the second object lacks
// become pointers with omitempty, except the slice. Names and types are padded to the widest of
// each.
TEST(EmitGo, AlignsFieldsInColumnsAndKeepsEveryTagCompilable) {
  EXPECT_EQ(generated(R"([{"id": 1, "displayName": "x", "items": [], "ok": true}, {"id": 2.5}])", Target::Go),
            "type Root []RootItem\n\n"
            "type RootItem struct {\n"
            "\tID          float64 `json:\"id\"`\n"
            "\tDisplayName *string `json:\"displayName,omitempty\"`\n"
            "\t// The sample array is empty, so the element type is unknown.\n"
            "\tItems       []any   `json:\"items,omitempty\"`\n"
            "\tOk          *bool   `json:\"ok,omitempty\"`\n"
            "}");
  // A back quote cannot sit in a raw string literal: that tag is an interpreted one.
  EXPECT_EQ(generated(R"({"a`b\"c": 1, "e": {}})", Target::Go),
            "type Root struct {\n"
            "\tABC int64 \"json:\\\"a`b\\\\\\\"c\\\"\"\n"
            "\tE   E     `json:\"e\"`\n"
            "}\n\n"
            "type E struct{}");
}

TEST(EmitRustAndSwift, WriteRenamesWithTheirOwnEscapes) {
  const char* sample = "{\"a\\u0001\\b\\\"\": 1}";
  EXPECT_NE(generated(sample, Target::Rust).find("    #[serde(rename = \"a\\u{1}\\u{8}\\\"\")]"), std::string::npos);
  EXPECT_NE(generated(sample, Target::Swift).find("        case a = \"a\\u{1}\\u{8}\\\"\""), std::string::npos);
  EXPECT_NE(generated("{\"$a\\f\": 1}", Target::Kotlin).find("    @SerialName(\"\\$a\\u000c\")"), std::string::npos);
}

// n is nullable but present in both objects, so it gets no serde default. v is missing from the
// second object and gets the default and skip attribute. Its items are nullable, giving an Option
// inside the Vec.
TEST(EmitRust, WritesOptionalAndNullableFieldsAsOptions) {
  EXPECT_EQ(generated(R"([{"n": null, "v": [1, null]}, {"n": 2}])", Target::Rust),
            "use serde::{Deserialize, Serialize};\n\n"
            "pub type Root = Vec<RootItem>;\n\n"
            "#[derive(Debug, Clone, Serialize, Deserialize)]\n"
            "pub struct RootItem {\n"
            "    pub n: Option<i64>,\n"
            "    #[serde(default, skip_serializing_if = \"Option::is_none\")]\n"
            "    pub v: Option<Vec<Option<i64>>>,\n"
            "}");
}

// Address comes before User and User before Root, and the typing import lists only Any, List and
// Union. Field extra-info gets the null note and the key comment.
TEST(EmitPython, OrdersClassesAfterWhatTheyUseAndImportsWhatIsUsed) {
  const char* sample = R"({"user": {"address": {"city": "x"}, "tags": [1, "a"]}, "extra-info": null, "n": 1})";
  EXPECT_EQ(generated(sample, Target::Python),
            "from dataclasses import dataclass\n"
            "from typing import Any, List, Union\n\n\n"
            "@dataclass\nclass Address:\n    city: str\n\n\n"
            "@dataclass\nclass User:\n    address: Address\n    tags: List[Union[int, str]]\n\n\n"
            "@dataclass\nclass Root:\n    user: User\n"
            "    # The sample value is null, so the type is unknown.\n"
            "    # JSON key: \"extra-info\"\n    extra_info: Any\n    n: int");
  // With pydantic, the required b is written before the optional fields, which default to None,
  // and first-name is mapped through a Field alias.
  GenerateOptions pydantic;
  pydantic.emit.pydantic = true;
  EXPECT_EQ(generated(R"([{"first-name": "a", "b": 1}, {"b": 2, "c": true}])", Target::Python, pydantic),
            "from typing import List, Optional\n"
            "from pydantic import BaseModel, ConfigDict, Field\n\n\n"
            "class RootItem(BaseModel):\n"
            "    model_config = ConfigDict(populate_by_name=True)\n\n"
            "    b: int\n"
            "    first_name: Optional[str] = Field(default=None, alias=\"first-name\")\n"
            "    c: Optional[bool] = None\n\n\n"
            "Root = List[RootItem]");
  // An empty object gives a dataclass whose body is pass.
  EXPECT_EQ(generated("{}", Target::Python),
            "from dataclasses import dataclass\n\n\n@dataclass\nclass Root:\n    pass");
}

TEST(EmitSwiftAndKotlin, WriteWholeFiles) {
  // The item type is named Item, after the singular of items. The null note adds the Swift advice
  // to replace String.
  EXPECT_EQ(generated(R"({"id": 1, "items": [{"price": 2.5}], "note": null})", Target::Swift),
            "import Foundation\n\n"
            "struct Root: Codable {\n"
            "    let id: Int\n"
            "    let items: [Item]\n"
            "    // The sample value is null, so the type is unknown. Replace String with the real type.\n"
            "    let note: String?\n"
            "}\n\n"
            "struct Item: Codable {\n    let price: Double\n}");
  // {"a":1} merged with {} makes a optional, written as Long? = null.
  EXPECT_EQ(generated(R"([{"a": 1}, {}])", Target::Kotlin),
            "import kotlinx.serialization.Serializable\n\n"
            "typealias Root = List<RootItem>\n\n"
            "@Serializable\ndata class RootItem(\n    val a: Long? = null,\n)");
}

// Key "2" is listed first, as a JavaScript object orders integer-like keys. owner moves to $defs
// behind a $ref, and a null or empty-array item gets only a $comment yet stays required.
TEST(EmitJsonSchema, WritesADraft2020Document) {
  EXPECT_EQ(generated(R"({"id": 1, "tags": ["a"], "owner": {"name": null}, "2": [[]]})", Target::JsonSchema),
            R"({
  "$schema": "https://json-schema.org/draft/2020-12/schema",
  "title": "Root",
  "type": "object",
  "properties": {
    "2": {
      "type": "array",
      "items": {
        "type": "array",
        "items": {
          "$comment": "The sample array is empty, so the element type is unknown."
        }
      }
    },
    "id": {
      "type": "integer"
    },
    "tags": {
      "type": "array",
      "items": {
        "type": "string"
      }
    },
    "owner": {
      "$ref": "#/$defs/Owner"
    }
  },
  "required": [
    "2",
    "id",
    "tags",
    "owner"
  ],
  "$defs": {
    "Owner": {
      "type": "object",
      "properties": {
        "name": {
          "$comment": "The sample value is null, so the type is unknown."
        }
      },
      "required": [
        "name"
      ]
    }
  }
})");
  // An integer and a null give one items schema whose type lists both.
  EXPECT_EQ(generated(R"([1, null])", Target::JsonSchema), R"({
  "$schema": "https://json-schema.org/draft/2020-12/schema",
  "title": "Root",
  "type": "array",
  "items": {
    "type": [
      "integer",
      "null"
    ]
  }
})");
}

// The trailing comma is reported with its position. Blank input gives empty output and zero types.
// 100,000 nested arrays read but fail inference with kTooDeepForTypes, without the "Invalid JSON."
// prefix.
TEST(GenerateCode, ReportsReadingFailuresAndDepthWithOurOwnMessages) {
  auto bad = generateCode("{\"a\": 1,}", Target::TypeScript, {});
  ASSERT_FALSE(bad.ok());
  EXPECT_EQ(describeError(bad.error()), "Line 1, column 9: Invalid JSON. Trailing comma before }");
  auto blank = generateCode(" \n ", Target::Go, {});
  ASSERT_TRUE(blank.ok());
  EXPECT_EQ(blank.value().output, "");
  EXPECT_EQ(blank.value().typeCount, 0);

  const std::size_t depth = 100'000;
  auto deep = generateCode(std::string(depth, '[') + std::string(depth, ']'), Target::Python, {});
  ASSERT_FALSE(deep.ok());
  EXPECT_EQ(deep.error().message, kTooDeepForTypes);
}

// A reserved root name gains "Type". "order items" gives OrderItems, and its array item type gives
// OrderItemsItem.
TEST(GenerateCode, NamesTheRoot) {
  GenerateOptions options;
  options.rootName = "String";
  EXPECT_EQ(generated("{}", Target::TypeScript, options), "export interface StringType {}");
  options.rootName = "order items";
  EXPECT_EQ(generated("[{}]", Target::TypeScript, options),
            "export type OrderItems = OrderItemsItem[];\n\nexport interface OrderItemsItem {}");
}

}  // namespace
}  // namespace brambix::typegen
