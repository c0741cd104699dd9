/*
 * Writes a TypeModel as Swift source: an import line, a typealias when the root is not a struct,
 * then one Codable struct per named type, all joined by blank lines. Field names come from
 * fieldNames, using camelCase and quoting keywords in back quotes. Types come from typeText, with
 * an extra "?" for fields some objects lack. When any field's name, once its back quotes are
 * removed, differs from its JSON key, a CodingKeys enum maps the fields back to their keys.
 */
#include "core/lib/typegen/emit.h"
#include "core/lib/typegen/emit_support.h"
#include "core/lib/typegen/names.h"

namespace brambix::typegen {
namespace {

// Compared case-sensitively by isOneOf, so "type" stays bare while "class" becomes `class`, as the
// naming test shows.
const std::vector<std::string_view> kKeywords = {
    "associatedtype", "class",    "deinit",    "enum",      "extension", "fileprivate",
    "func",           "import",   "init",      "inout",     "internal",  "let",
    "open",           "operator", "private",   "protocol",  "public",    "rethrows",
    "static",         "struct",   "subscript", "typealias", "var",       "break",
    "case",           "continue", "default",   "defer",     "do",        "else",
    "fallthrough",    "for",      "guard",     "if",        "in",        "repeat",
    "return",         "switch",   "where",     "while",     "as",        "catch",
    "false",          "is",       "nil",       "self",      "super",     "throw",
    "throws",         "true",     "try",       "Any",       "Self",      "Type",
    "Protocol"};

// Strings, unions and unknown kinds all become String. For a field, the note from fieldNote asks
// the reader to replace it. An array ref must hold at least one child. Example: a nullable array
// of nullable integers gives "[Int?]?".
std::string typeText(const TypeRef& ref) {
  std::string text;
  switch (ref.kind) {
    case RefKind::Integer: text = "Int"; break;
    case RefKind::Number: text = "Double"; break;
    case RefKind::Boolean: text = "Bool"; break;
    case RefKind::Object: text = ref.name; break;
    case RefKind::Array: text = "[" + typeText(ref.children.front()) + "]"; break;
    case RefKind::String:
    case RefKind::Union:
    case RefKind::Unknown: text = "String"; break;
  }
  return ref.nullable ? text + "?" : text;
}

// Drops the first and last character of a back-quoted name, so "`class`" compares as "class"
// against its key.
std::string unquoted(const std::string& name) { return name.starts_with('`') ? name.substr(1, name.size() - 2) : name; }

}  // namespace

std::string emitSwift(const TypeModel& model) {
  std::vector<std::string> blocks = {"import Foundation"};
  if (model.hasAlias()) blocks.push_back("typealias " + model.rootName + " = " + typeText(model.root));
  for (const NamedType& type : model.types) {
    if (type.fields.empty()) {
      blocks.push_back("struct " + type.name + ": Codable {}");
      continue;
    }
    // "user-name" becomes userName, and "2nd" becomes _2nd through safeName. An empty camelCase
    // result becomes "field". Repeats are numbered before the keyword check.
    const auto names = fieldNames(
        type, [](const std::string& key) { return safeName(camelCase(key), "field"); },
        [](const std::string& name) { return isOneOf(name, kKeywords) ? "`" + name + "`" : name; });
    std::string block = "struct " + type.name + ": Codable {\n";
    bool renamed = false;
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
      const TypeField& field = type.fields[i];
      const std::string note = fieldNote(field.type);
      if (!note.empty()) block += "    // " + note + " Replace String with the real type.\n";
      std::string text = typeText(field.type);
      if (field.optional && !field.type.nullable) text += "?";
      block += "    let " + names[i] + ": " + text + "\n";
      renamed = renamed || unquoted(names[i]) != field.key;
    }
    // Every field gets a case, not only renamed ones, because a Codable struct that declares
    // CodingKeys decodes only the properties listed there.
    if (renamed) {
      block += "\n    enum CodingKeys: String, CodingKey {\n";
      for (std::size_t i = 0; i < type.fields.size(); ++i) {
        block += "        case " + names[i];
        // A raw value is written only where the bare name differs from the key. Example: case
        // userName = "user-name", but case `class` has none.
        if (unquoted(names[i]) != type.fields[i].key) block += " = " + braceEscapedQuoted(type.fields[i].key);
        block += "\n";
      }
      block += "    }\n";
    }
    blocks.push_back(block + "}");
  }
  return joinBlocks(blocks);
}

}  // namespace brambix::typegen
