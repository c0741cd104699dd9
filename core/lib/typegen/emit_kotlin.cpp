/*
 * Writes a type model as Kotlin for kotlinx.serialization: an optional typealias for the root,
 * then one @Serializable class per named type. Field names come from fieldNames, camel-cased and
 * backquoted when they are keywords, and keys that differ from their field name get @SerialName.
 * Flags gathered while writing decide which imports go into a leading block.
 */
#include "core/lib/typegen/emit.h"
#include "core/lib/typegen/emit_support.h"
#include "core/lib/typegen/names.h"

namespace brambix::typegen {
namespace {

const std::vector<std::string_view> kKeywords = {
    "as",   "break",     "class",     "continue", "do",     "else",    "false",  "for",   "fun",  "if",
    "in",   "interface", "is",        "null",     "object", "package", "return", "super", "this", "throw",
    "true", "try",       "typealias", "typeof",   "val",    "var",     "when",   "while"};

// Unknown and union types, whether direct or as array items at any depth, are written as
// JsonElement and need its import. Object types are not looked into.
bool usesJsonElement(const TypeRef& ref) {
  if (ref.kind == RefKind::Unknown || ref.kind == RefKind::Union) return true;
  return ref.kind == RefKind::Array && usesJsonElement(ref.children.front());
}

std::string typeText(const TypeRef& ref) {
  std::string text;
  switch (ref.kind) {
    case RefKind::String: text = "String"; break;
    case RefKind::Integer: text = "Long"; break;
    case RefKind::Number: text = "Double"; break;
    case RefKind::Boolean: text = "Boolean"; break;
    case RefKind::Object: text = ref.name; break;
    case RefKind::Array: text = "List<" + typeText(ref.children.front()) + ">"; break;
    case RefKind::Union:
    case RefKind::Unknown: text = "JsonElement"; break;
  }
  // Nullability adds ? at each level, so a list of nullable longs is List<Long?>.
  return ref.nullable ? text + "?" : text;
}

// The key as JSON.stringify quotes it, with $ escaped for Kotlin's templates and
// \f (which Kotlin's literals do not know) written as a Unicode escape.
std::string serialName(const std::string& key) {
  std::string out;
  const std::string quoted = jsonQuoted(key);
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '$') {
      out += "\\$";
    } else if (quoted[i] == '\\' && i + 1 < quoted.size() && quoted[i + 1] == 'f') {
      out += "\\u000c";
      ++i;
    } else if (quoted[i] == '\\' && i + 1 < quoted.size()) {
      out += quoted.substr(i, 2);
      ++i;
    } else {
      out += quoted[i];
    }
  }
  return out;
}

}  // namespace

std::string emitKotlin(const TypeModel& model) {
  std::vector<std::string> blocks;
  bool renamed = false;
  bool jsonElement = model.hasAlias() && usesJsonElement(model.root);
  if (model.hasAlias()) blocks.push_back("typealias " + model.rootName + " = " + typeText(model.root));
  for (const NamedType& type : model.types) {
    if (type.fields.empty()) {
      // A type with no fields is a plain class, because a Kotlin data class needs at least one
      // constructor parameter.
      blocks.push_back("@Serializable\nclass " + type.name);
      continue;
    }
    const auto names = fieldNames(
        type, [](const std::string& key) { return safeName(camelCase(key), "field"); },
        [](const std::string& name) { return isOneOf(name, kKeywords) ? "`" + name + "`" : name; });
    std::string block = "@Serializable\ndata class " + type.name + "(\n";
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
      const TypeField& field = type.fields[i];
      const std::string note = fieldNote(field.type);
      if (!note.empty()) block += "    // " + note + "\n";
      if (names[i] != field.key) {
        block += "    @SerialName(" + serialName(field.key) + ")\n";
        renamed = true;
      }
      jsonElement = jsonElement || usesJsonElement(field.type);
      std::string text = typeText(field.type);
      // Optional fields are nullable with a null default, so a missing key still decodes. A field
      // that is already nullable gets no second ?.
      if (field.optional && !field.type.nullable) text += "?";
      block += "    val " + names[i] + ": " + text + (field.optional ? " = null" : "") + ",\n";
    }
    blocks.push_back(block + ")");
  }
  std::string imports;
  if (renamed) imports += "import kotlinx.serialization.SerialName\n";
  if (!model.types.empty()) imports += "import kotlinx.serialization.Serializable\n";
  if (jsonElement) imports += "import kotlinx.serialization.json.JsonElement\n";
  if (!imports.empty()) {
    // Drops the last newline so that the imports form one block like the others.
    imports.pop_back();
    blocks.insert(blocks.begin(), imports);
  }
  return joinBlocks(blocks);
}

}  // namespace brambix::typegen
