/*
 * Turns the shape inferred from a JSON sample into a TypeModel. inferTypeModel infers the shape,
 * names the root and asks a ModelBuilder for the root reference. The builder walks the shape
 * recursively, folding null into nullability and registering each distinct object shape once,
 * under a unique name made from the key that led to it. Object types are appended to the model as
 * they are first met, so parents precede children. fieldNote later explains union and unknown
 * fields.
 */
#include "core/lib/typegen/type_model.h"

#include <unordered_map>

#include "core/lib/typegen/names.h"
#include "core/lib/typegen/shape.h"

namespace brambix::typegen {
namespace {

class ModelBuilder {
 public:
  explicit ModelBuilder(TypeModel& model) : model_(model) {}

  UniqueNames& names() { return names_; }

  // Null members only set nullable, and empty members are dropped. No remaining members gives
  // Unknown (reason Null if a null was seen, else EmptyArray), several give a Union of their
  // references, and one gives its reference directly. For example, string|null becomes a nullable
  // String.
  TypeRef reference(const Shape& shape, const std::string& hint) {
    std::vector<const Shape*> kept;
    bool sawNull = false;
    const auto consider = [&](const Shape& member) {
      if (member.kind == ShapeKind::Null) {
        sawNull = true;
      } else if (member.kind != ShapeKind::Empty) {
        kept.push_back(&member);
      }
    };
    if (shape.kind == ShapeKind::Union) {
      for (const Shape& member : shape.members) consider(member);
    } else {
      consider(shape);
    }
    TypeRef ref;
    if (kept.empty()) {
      ref.kind = RefKind::Unknown;
      ref.reason = sawNull ? UnknownReason::Null : UnknownReason::EmptyArray;
    } else if (kept.size() > 1) {
      ref.kind = RefKind::Union;
      for (const Shape* member : kept) ref.children.push_back(single(*member, hint));
    } else {
      ref = single(*kept.front(), hint);
    }
    ref.nullable = sawNull;
    return ref;
  }

 private:
  // Array items recurse through reference with the singular of the hint, so the items of "users"
  // are named from "user".
  TypeRef single(const Shape& shape, const std::string& hint) {
    TypeRef ref;
    switch (shape.kind) {
      case ShapeKind::String: ref.kind = RefKind::String; break;
      case ShapeKind::Integer: ref.kind = RefKind::Integer; break;
      case ShapeKind::Number: ref.kind = RefKind::Number; break;
      case ShapeKind::Boolean: ref.kind = RefKind::Boolean; break;
      case ShapeKind::Array:
        ref.kind = RefKind::Array;
        ref.children.push_back(reference(shape.item.front(), singular(hint)));
        break;
      case ShapeKind::Object: {
        ref.kind = RefKind::Object;
        // Objects with equal signatures share the name given to the first one, wherever they recur
        // in the sample.
        std::string signature = shapeSignature(shape);
        const auto known = bySignature_.find(signature);
        if (known != bySignature_.end()) {
          ref.name = known->second;
          break;
        }
        ref.name = names_.take(typeName(hint));
        bySignature_.emplace(std::move(signature), ref.name);
        // Listed before its fields are walked, so that parents precede children.
        const std::size_t index = model_.types.size();
        model_.types.push_back({ref.name, {}});
        std::vector<TypeField> fields;
        for (const ShapeField& field : shape.fields) {
          fields.push_back({field.key, field.optional, reference(field.shape, field.key)});
        }
        // The fields are stored by index, not through a reference held across the loop, because
        // nested objects push onto model_.types and may reallocate it.
        model_.types[index].fields = std::move(fields);
        break;
      }
      // Any other kind leaves the reference Unknown.
      default: break;
    }
    return ref;
  }

  TypeModel& model_;
  UniqueNames names_;
  // Shape signature to the type name it was first given.
  std::unordered_map<std::string, std::string> bySignature_;
};

}  // namespace

Result<TypeModel> inferTypeModel(const json::Document& document, json::ValueId value, std::string_view rootName) {
  auto shape = inferShape(document, value);
  if (!shape) return shape.error();
  TypeModel model;
  // A root name with no usable word characters falls back to Root; otherwise it is formed by
  // typeName like any other name.
  model.rootName = pascalCase(rootName).empty() ? "Root" : typeName(rootName);
  ModelBuilder builder(model);
  std::string hint = model.rootName;
  // A non-object root is written as an alias, so its name is reserved first and the types inside
  // are named from the hint with Item appended.
  if (shape.value().kind != ShapeKind::Object) {
    builder.names().reserve(model.rootName);
    hint += "Item";
  }
  model.root = builder.reference(shape.value(), hint);
  return model;
}

// A union gets its note at once. Otherwise arrays are peeled to the innermost item, and only an
// Unknown there gets a note, chosen by its reason: [[]] gives the empty-array note.
std::string fieldNote(const TypeRef& type) {
  if (type.kind == RefKind::Union) return "The sample has values of different types.";
  const TypeRef* innermost = &type;
  while (innermost->kind == RefKind::Array) innermost = &innermost->children.front();
  if (innermost->kind != RefKind::Unknown) return "";
  return innermost->reason == UnknownReason::EmptyArray ? "The sample array is empty, so the element type is unknown."
                                                        : "The sample value is null, so the type is unknown.";
}

}  // namespace brambix::typegen
