// The schema is built as a document and written by the JSON writer, so that its
// layout and member order are JSON.stringify(schema, null, 2)'s.
#include "core/lib/json/json_writer.h"
#include "core/lib/typegen/emit.h"

namespace brambix::typegen {
namespace {

using json::Document;
using json::Member;
using json::ValueId;

// Adds schema values to a shared Document and returns their ids. It holds a reference, so the
// document must outlive it, and nothing is written until the caller formats the document.
class SchemaBuilder {
 public:
  explicit SchemaBuilder(Document& document) : doc_(document) {}

  ValueId string(std::string_view text) { return doc_.addString(text); }
  Member member(std::string_view key, ValueId value) { return {doc_.addString(key), value}; }

  // A nullable kind becomes a two-item type array, such as ["string", "null"].
  ValueId typeValue(std::string_view kind, bool nullable) {
    if (!nullable) return string(kind);
    const ValueId both[] = {string(kind), string("null")};
    return doc_.addArray(both);
  }

  ValueId nullSchema() {
    const Member type[] = {member("type", string("null"))};
    return doc_.addObject(type);
  }

  // Builds the schema for one reference, recursing through array items and union members.
  ValueId reference(const TypeRef& ref) {
    switch (ref.kind) {
      case RefKind::Unknown: {
        const Member comment[] = {member("$comment", string(fieldNote(ref)))};
        return doc_.addObject(comment);
      }
      case RefKind::Object: {
        // Named objects are referred to by a $ref into $defs. A nullable one is wrapped in anyOf
        // with a null schema instead of using a type array.
        const Member target[] = {member("$ref", string("#/$defs/" + ref.name))};
        const ValueId schema = doc_.addObject(target);
        if (!ref.nullable) return schema;
        const ValueId options[] = {schema, nullSchema()};
        const Member anyOf[] = {member("anyOf", doc_.addArray(options))};
        return doc_.addObject(anyOf);
      }
      case RefKind::Union: {
        std::vector<ValueId> options;
        for (const TypeRef& child : ref.children) options.push_back(reference(child));
        // A nullable union gets one more anyOf option rather than a type array.
        if (ref.nullable) options.push_back(nullSchema());
        const Member anyOf[] = {member("anyOf", doc_.addArray(options))};
        return doc_.addObject(anyOf);
      }
      case RefKind::Array: {
        // Array items come from the first child only.
        const Member array[] = {member("type", typeValue("array", ref.nullable)),
                                member("items", reference(ref.children.front()))};
        return doc_.addObject(array);
      }
      case RefKind::String: return scalar("string", ref.nullable);
      case RefKind::Integer: return scalar("integer", ref.nullable);
      case RefKind::Number: return scalar("number", ref.nullable);
      case RefKind::Boolean: return scalar("boolean", ref.nullable);
    }
    // Kinds outside the switch get an empty schema, which accepts any value.
    return doc_.addObject({});
  }

  std::vector<Member> objectMembers(const NamedType& type) {
    std::vector<Member> properties;
    std::vector<ValueId> required;
    for (const TypeField& field : type.fields) {
      properties.push_back(member(field.key, reference(field.type)));
      // Every field not marked optional is required, whether it is nullable or not. The required
      // array is left out when no field is required.
      if (!field.optional) required.push_back(string(field.key));
    }
    std::vector<Member> members = {member("type", string("object")), member("properties", doc_.addObject(properties))};
    if (!required.empty()) members.push_back(member("required", doc_.addArray(required)));
    return members;
  }

 private:
  ValueId scalar(std::string_view kind, bool nullable) {
    const Member type[] = {member("type", typeValue(kind, nullable))};
    return doc_.addObject(type);
  }

  Document& doc_;
};

}  // namespace

std::string emitJsonSchema(const TypeModel& model) {
  Document document;
  SchemaBuilder build(document);
  std::vector<Member> members = {build.member("$schema", build.string("https://json-schema.org/draft/2020-12/schema")),
                                 build.member("title", build.string(model.rootName))};
  const NamedType* rootType = nullptr;
  if (model.hasAlias()) {
    // An alias root has no object of its own, so the members of its reference schema (type, anyOf
    // or $comment) are copied into the top-level object.
    const ValueId rootSchema = build.reference(model.root);
    for (const Member& member : document.members(rootSchema)) members.push_back(member);
  } else {
    for (const NamedType& type : model.types) {
      // The type named like the root is inlined at the top level and skipped in $defs. With an
      // alias root, rootType stays null and every type goes to $defs.
      if (type.name == model.root.name) rootType = &type;
    }
    for (const Member& member : build.objectMembers(*rootType)) members.push_back(member);
  }
  std::vector<Member> definitions;
  for (const NamedType& type : model.types) {
    if (&type == rootType) continue;
    definitions.push_back(build.member(type.name, document.addObject(build.objectMembers(type))));
  }
  // Members come in the order $schema, title, the root's members, and then $defs, which appears
  // only when there is at least one definition.
  if (!definitions.empty()) members.push_back(build.member("$defs", document.addObject(definitions)));
  const ValueId schema = document.addObject(members);
  return json::formatJson(document, schema, 2);
}

}  // namespace brambix::typegen
