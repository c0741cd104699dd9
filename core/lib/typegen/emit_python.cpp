/*
 * Writes a type model as Python dataclasses or, with the pydantic option, as Pydantic models.
 * PythonWriter first maps type names to types, then orders the classes so that each comes after
 * the classes its fields refer to, then renders them. Rendering records the typing and pydantic
 * names it uses, so the import lines are built only after every class and the root alias have been
 * written. Blocks are joined with two blank lines between them.
 */
#include <map>
#include <set>

#include "core/lib/typegen/emit.h"
#include "core/lib/typegen/emit_support.h"
#include "core/lib/typegen/names.h"

namespace brambix::typegen {
namespace {

const std::vector<std::string_view> kKeywords = {
    "False", "None",     "True",  "and",    "as",   "assert", "async",  "await",    "break",
    "class", "continue", "def",   "del",    "elif", "else",   "except", "finally",  "for",
    "from",  "global",   "if",    "import", "in",   "is",     "lambda", "nonlocal", "not",
    "or",    "pass",     "raise", "return", "try",  "while",  "with",   "yield"};

class PythonWriter {
 public:
  PythonWriter(const TypeModel& model, bool pydantic) : model_(model), pydantic_(pydantic) {}

  std::string write();

 private:
  std::string typeText(const TypeRef& ref);
  // Each Optional written records its import.
  std::string optional(const std::string& text) {
    typing_.insert("Optional");
    return "Optional[" + text + "]";
  }
  // Classes a class's fields refer to come before it.
  void order(const NamedType& type, std::vector<const NamedType*>& out);
  // Collects every object name anywhere in a reference, including inside array items and union
  // members.
  void collectNames(const TypeRef& ref, std::vector<std::string>& out);
  std::string classText(const NamedType& type);

  const TypeModel& model_;
  bool pydantic_;
  // Sets keep the imported names unique and sorted, for example from typing import Any, List,
  // Optional.
  std::set<std::string> typing_;
  std::set<std::string> pydanticNames_;
  std::set<std::string> visited_;
  std::map<std::string, const NamedType*> byName_;
};

std::string PythonWriter::typeText(const TypeRef& ref) {
  std::string text;
  switch (ref.kind) {
    // Any is returned bare, since it already admits None.
    case RefKind::Unknown: typing_.insert("Any"); return "Any";
    case RefKind::String: text = "str"; break;
    case RefKind::Integer: text = "int"; break;
    case RefKind::Number: text = "float"; break;
    case RefKind::Boolean: text = "bool"; break;
    case RefKind::Object: text = ref.name; break;
    case RefKind::Array:
      typing_.insert("List");
      text = "List[" + typeText(ref.children.front()) + "]";
      break;
    case RefKind::Union:
      typing_.insert("Union");
      text = "Union[";
      for (std::size_t i = 0; i < ref.children.size(); ++i) text += (i > 0 ? ", " : "") + typeText(ref.children[i]);
      text += "]";
      break;
  }
  return ref.nullable ? optional(text) : text;
}

void PythonWriter::collectNames(const TypeRef& ref, std::vector<std::string>& out) {
  if (ref.kind == RefKind::Object) out.push_back(ref.name);
  for (const TypeRef& child : ref.children) collectNames(child, out);
}

void PythonWriter::order(const NamedType& type, std::vector<const NamedType*>& out) {
  // visited_ stops both repeats and cycles. In a cycle, the type reached first is written after
  // the others.
  if (!visited_.insert(type.name).second) return;
  for (const TypeField& field : type.fields) {
    std::vector<std::string> names;
    collectNames(field.type, names);
    // at throws std::out_of_range when a name has no type in the model, so every object name must
    // be one of model_.types.
    for (const std::string& name : names) order(*byName_.at(name), out);
  }
  out.push_back(&type);
}

std::string PythonWriter::classText(const NamedType& type) {
  const auto names = fieldNames(
      type, [](const std::string& key) { return safeName(snakeCase(key), "field"); },
      [](const std::string& name) { return isOneOf(name, kKeywords) ? name + "_" : name; });
  std::string head = pydantic_ ? "class " + type.name + "(BaseModel):\n" : "@dataclass\nclass " + type.name + ":\n";
  if (type.fields.empty()) return head + "    pass";
  std::string body;
  bool aliased = false;
  // Required fields go first, because a dataclass field without a default may not follow one that
  // has a default.
  for (const bool optionalGroup : {false, true}) {
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
      const TypeField& field = type.fields[i];
      if (field.optional != optionalGroup) continue;
      std::string text = typeText(field.type);
      // Optional fields become Optional[...] with a None default, unless they are already nullable
      // or Any.
      if (field.optional && !field.type.nullable && field.type.kind != RefKind::Unknown) text = optional(text);
      const std::string note = fieldNote(field.type);
      if (!note.empty()) body += "    # " + note + "\n";
      const bool differs = names[i] != field.key;
      if (pydantic_ && differs) {
        aliased = true;
        pydanticNames_.insert("Field");
        const std::string key = jsonQuoted(field.key);
        body += "    " + names[i] + ": " + text + " = Field(" +
                (field.optional ? "default=None, alias=" + key : "alias=" + key) + ")\n";
        continue;
      }
      // Dataclasses have no alias, so the key is only kept as a comment.
      if (differs) body += "    # JSON key: " + jsonQuoted(field.key) + "\n";
      body += "    " + names[i] + ": " + text + (field.optional ? " = None" : "") + "\n";
    }
  }
  // Drops the final newline. body is not empty here, because every field falls into one of the two
  // groups.
  body.pop_back();
  if (aliased) {
    pydanticNames_.insert("ConfigDict");
    body = "    model_config = ConfigDict(populate_by_name=True)\n\n" + body;
  }
  return head + body;
}

std::string PythonWriter::write() {
  for (const NamedType& type : model_.types) byName_[type.name] = &type;
  std::vector<const NamedType*> ordered;
  for (const NamedType& type : model_.types) order(type, ordered);
  std::vector<std::string> classes;
  for (const NamedType* type : ordered) classes.push_back(classText(*type));
  std::string alias;
  // Written after the classes and before the imports, so names that only the alias uses are still
  // imported.
  if (model_.hasAlias()) alias = model_.rootName + " = " + typeText(model_.root);

  std::vector<std::string> imports;
  if (!pydantic_ && !classes.empty()) imports.push_back("from dataclasses import dataclass");
  const auto joined = [](const std::set<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
  };
  if (!typing_.empty()) imports.push_back("from typing import " + joined(typing_));
  if (pydantic_ && !classes.empty()) {
    pydanticNames_.insert("BaseModel");
    imports.push_back("from pydantic import " + joined(pydanticNames_));
  }
  std::vector<std::string> blocks;
  std::string importBlock;
  for (const std::string& line : imports) importBlock += (importBlock.empty() ? "" : "\n") + line;
  if (!importBlock.empty()) blocks.push_back(importBlock);
  blocks.insert(blocks.end(), classes.begin(), classes.end());
  if (!alias.empty()) blocks.push_back(alias);
  return joinBlocks(blocks, "\n\n\n");
}

}  // namespace

std::string emitPython(const TypeModel& model, const EmitOptions& options) {
  return PythonWriter(model, options.pydantic).write();
}

}  // namespace brambix::typegen
