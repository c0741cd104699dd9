
/*
 * Writes a TypeModel as TypeScript. The root gets an exported type alias when the model has one,
 * then each named type becomes an interface, or a type alias with options.typeAliases. Keys that
 * are ASCII identifiers stand bare, others are quoted as JSON.stringify would. options.readonly
 * marks every field. Blocks are joined by blank lines.
 */
#include "core/lib/typegen/emit.h"
#include "core/lib/typegen/emit_support.h"

namespace brambix::typegen {
namespace {

std::string typeText(const TypeRef& ref) {
  std::string text;
  switch (ref.kind) {
    // Returns early, so an unknown that is also nullable is written just "unknown", never "unknown
    // | null".
    case RefKind::Unknown: return "unknown";
    case RefKind::String: text = "string"; break;
    case RefKind::Boolean: text = "boolean"; break;
    case RefKind::Integer:
    case RefKind::Number: text = "number"; break;
    case RefKind::Object: text = ref.name; break;
    case RefKind::Array: {
      const std::string item = typeText(ref.children.front());
      // A space means a union or nullable item, which needs parentheses. "number | null" gives
      // "(number | null)[]", while "string" gives "string[]".
      text = item.find(' ') == std::string::npos ? item + "[]" : "(" + item + ")[]";
      break;
    }
    case RefKind::Union:
      for (std::size_t i = 0; i < ref.children.size(); ++i) text += (i > 0 ? " | " : "") + typeText(ref.children[i]);
      break;
  }
  return ref.nullable ? text + " | null" : text;
}

// Only ASCII letters, "_" and "$", plus digits after the first character. Any other byte,
// including UTF-8, makes the key quoted.
bool plainIdentifier(std::string_view key) {
  if (key.empty()) return false;
  const auto start = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$'; };
  if (!start(key.front())) return false;
  for (const char c : key) {
    if (!start(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

}  // namespace

std::string emitTypeScript(const TypeModel& model, const EmitOptions& options) {
  std::vector<std::string> blocks;
  if (model.hasAlias()) blocks.push_back("export type " + model.rootName + " = " + typeText(model.root) + ";");
  for (const NamedType& type : model.types) {
    std::string body = "{}";
    if (!type.fields.empty()) {
      body = "{\n";
      for (const TypeField& field : type.fields) {
        const std::string note = fieldNote(field.type);
        if (!note.empty()) body += "  // " + note + "\n";
        body += "  ";
        if (options.readonly) body += "readonly ";
        body += plainIdentifier(field.key) ? field.key : jsonQuoted(field.key);
        if (field.optional) body += "?";
        body += ": " + typeText(field.type) + ";\n";
      }
      body += "}";
    }
    blocks.push_back(options.typeAliases ? "export type " + type.name + " = " + body + ";"
                                         : "export interface " + type.name + " " + body);
  }
  return joinBlocks(blocks);
}

}  // namespace brambix::typegen
