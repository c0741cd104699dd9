/*
 * Writes a type model as Rust structs that derive serde's Serialize and Deserialize. A use line is
 * always the first block, followed by an optional pub type alias for the root. Field names are
 * snake-cased through fieldNames and escaped for Rust, and serde attributes carry renames and
 * optional fields.
 */
#include "core/lib/typegen/emit.h"
#include "core/lib/typegen/emit_support.h"
#include "core/lib/typegen/names.h"

namespace brambix::typegen {
namespace {

const std::vector<std::string_view> kKeywords = {
    "as",       "async", "await", "break",  "const",    "continue", "dyn",    "else",  "enum",  "extern",
    "false",    "fn",    "for",   "if",     "impl",     "in",       "let",    "loop",  "match", "mod",
    "move",     "mut",   "pub",   "ref",    "return",   "static",   "struct", "trait", "true",  "type",
    "unsafe",   "use",   "where", "while",  "abstract", "become",   "box",    "do",    "final", "macro",
    "override", "priv",  "try",   "typeof", "unsized",  "virtual",  "yield",  "gen"};

std::string typeText(const TypeRef& ref);

std::string optionOf(const std::string& text) { return "Option<" + text + ">"; }

// Nested nullable items are Option too, so that a null in an array reads back.
std::string innerText(const TypeRef& ref) { return ref.nullable ? optionOf(typeText(ref)) : typeText(ref); }

std::string typeText(const TypeRef& ref) {
  switch (ref.kind) {
    case RefKind::String: return "String";
    case RefKind::Integer: return "i64";
    case RefKind::Number: return "f64";
    case RefKind::Boolean: return "bool";
    case RefKind::Object: return ref.name;
    case RefKind::Array: return "Vec<" + innerText(ref.children.front()) + ">";
    case RefKind::Union:
    case RefKind::Unknown: return "serde_json::Value";
  }
  return "serde_json::Value";
}

std::string escaped(const std::string& name) {
  // These four names cannot be raw identifiers, so they get a trailing underscore, while other
  // keywords become r#name.
  if (name == "self" || name == "super" || name == "crate" || name == "_") return name + "_";
  return isOneOf(name, kKeywords) ? "r#" + name : name;
}

}  // namespace

std::string emitRust(const TypeModel& model) {
  std::vector<std::string> blocks = {"use serde::{Deserialize, Serialize};"};
  if (model.hasAlias()) blocks.push_back("pub type " + model.rootName + " = " + innerText(model.root) + ";");
  for (const NamedType& type : model.types) {
    std::string block = "#[derive(Debug, Clone, Serialize, Deserialize)]\npub struct " + type.name;
    if (type.fields.empty()) {
      blocks.push_back(block + " {}");
      continue;
    }
    block += " {\n";
    const auto names = fieldNames(
        type, [](const std::string& key) { return safeName(snakeCase(key), "field"); }, escaped);
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
      const TypeField& field = type.fields[i];
      const std::string note = fieldNote(field.type);
      if (!note.empty()) block += "    // " + note + "\n";
      // The r# prefix is dropped before comparing with the key, so a field r#type for key type
      // needs no rename.
      const std::string bare = names[i].starts_with("r#") ? names[i].substr(2) : names[i];
      if (bare != field.key) block += "    #[serde(rename = " + braceEscapedQuoted(field.key) + ")]\n";
      if (field.optional) block += "    #[serde(default, skip_serializing_if = \"Option::is_none\")]\n";
      // Optional and nullable both map to a single Option, never Option<Option<...>>. With
      // default, a missing key reads as None, and None is not written back.
      const std::string text =
          field.optional || field.type.nullable ? optionOf(typeText(field.type)) : typeText(field.type);
      block += "    pub " + names[i] + ": " + text + ",\n";
    }
    blocks.push_back(block + "}");
  }
  return joinBlocks(blocks);
}

}  // namespace brambix::typegen
