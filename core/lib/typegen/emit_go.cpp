/*
 * Writes a type model as Go declarations: an optional alias for the root, then one struct per
 * named type with JSON tags. Field names come from fieldNames with Go's naming, and types come
 * from typeText and fieldType. Within each struct, names and types are padded to the widest of
 * each, so the types and tags line up in columns.
 */
#include <algorithm>
#include <cstdio>

#include "core/lib/typegen/emit.h"
#include "core/lib/typegen/emit_support.h"
#include "core/lib/typegen/names.h"

namespace brambix::typegen {
namespace {

std::string typeText(const TypeRef& ref) {
  switch (ref.kind) {
    case RefKind::String: return "string";
    case RefKind::Integer: return "int64";
    case RefKind::Number: return "float64";
    case RefKind::Boolean: return "bool";
    case RefKind::Object: return ref.name;
    // Arrays take their item type from the first child, so an Array ref must carry one.
    case RefKind::Array: return "[]" + typeText(ref.children.front());
    case RefKind::Union:
    case RefKind::Unknown: return "any";
  }
  return "any";
}

std::string fieldType(const TypeField& field) {
  const RefKind kind = field.type.kind;
  // Optional or nullable scalars and structs become pointers so that absence can be represented,
  // while slices and any can already be nil. An optional integer gives *int64, and an optional
  // array of strings gives []string.
  const bool pointer = (field.type.nullable || field.optional) && kind != RefKind::Array && kind != RefKind::Union &&
                       kind != RefKind::Unknown;
  return (pointer ? "*" : "") + typeText(field.type);
}

std::string fieldName(const std::string& key) {
  std::string name = pascalCase(key, true);
  if (name.empty()) return "Field";
  // A name that starts with a digit gets an X in front so that it is a valid identifier.
  return startsWithDigit(name) ? "X" + name : name;
}

// The tag's text: json:"<key>" with \ and " in the key escaped.
std::string tagValue(const TypeField& field) {
  std::string key;
  for (const char c : field.key) {
    if (c == '\\' || c == '"') key += '\\';
    key += c;
  }
  // For key a"b this gives json:"a\"b". Optional fields add ,omitempty so that empty values are
  // left out when encoding.
  return "json:\"" + key + (field.optional ? ",omitempty" : "") + "\"";
}

// The tag as a raw string literal; a key with a back quote cannot sit in one, so
// that tag is an interpreted literal (where \` would be no valid escape).
std::string tagLiteral(const TypeField& field) {
  const std::string value = tagValue(field);
  if (value.find('`') == std::string::npos) return "`" + value + "`";
  std::string out = "\"";
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    // Backslashes and quotes, including those tagValue already escaped, are escaped again for the
    // interpreted literal, and control bytes become \xNN. Key a`b gives "json:\"a`b\"".
    if (c == '\\' || c == '"') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string padded(const std::string& text, std::size_t width) {
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

std::string emitGo(const TypeModel& model) {
  std::vector<std::string> blocks;
  if (model.hasAlias()) blocks.push_back("type " + model.rootName + " " + typeText(model.root));
  for (const NamedType& type : model.types) {
    if (type.fields.empty()) {
      blocks.push_back("type " + type.name + " struct{}");
      continue;
    }
    const std::vector<std::string> names = fieldNames(type, fieldName, [](const std::string& name) { return name; });
    std::vector<std::string> types;
    std::size_t nameWidth = 0;
    std::size_t typeWidth = 0;
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
      types.push_back(fieldType(type.fields[i]));
      nameWidth = std::max(nameWidth, names[i].size());
      typeWidth = std::max(typeWidth, types[i].size());
    }
    std::string block = "type " + type.name + " struct {\n";
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
      const std::string note = fieldNote(type.fields[i].type);
      // A note from fieldNote goes on its own comment line above the field.
      if (!note.empty()) block += "\t// " + note + "\n";
      block += "\t" + padded(names[i], nameWidth) + " " + padded(types[i], typeWidth) + " " +
               tagLiteral(type.fields[i]) + "\n";
    }
    blocks.push_back(block + "}");
  }
  return joinBlocks(blocks);
}

}  // namespace brambix::typegen
