// The types a JSON sample calls for: named object types (identical shapes share
// one) and references to them, ready for an emitter to write in any language.
#pragma once

#include <string>
#include <vector>

#include "core/lib/json/value.h"
#include "core/lib/result.h"

namespace brambix::typegen {

enum class RefKind { String, Integer, Number, Boolean, Object, Array, Union, Unknown };
enum class UnknownReason { Null, EmptyArray };

struct TypeRef {
  RefKind kind = RefKind::Unknown;
  std::string name;               // Object: the type's name
  std::vector<TypeRef> children;  // Array: the item; Union: the members
  UnknownReason reason = UnknownReason::EmptyArray;
  bool nullable = false;
};

struct TypeField {
  std::string key;  // UTF-8, as in the sample
  bool optional = false;
  TypeRef type;
};

struct NamedType {
  std::string name;
  std::vector<TypeField> fields;
};

struct TypeModel {
  std::string rootName;
  TypeRef root;
  std::vector<NamedType> types;  // in creation order: parents before their children

  // The root is written as an alias unless it is the object type named after the root.
  bool hasAlias() const { return !(root.kind == RefKind::Object && root.name == rootName); }
  int typeCount() const { return static_cast<int>(types.size()) + (hasAlias() ? 1 : 0); }
};

Result<TypeModel> inferTypeModel(const json::Document& document, json::ValueId value,
                                 std::string_view rootName = "Root");

// The comment a field gets: for a union, or for an unknown type (directly or as
// the innermost item of arrays); empty otherwise.
std::string fieldNote(const TypeRef& type);

}  // namespace brambix::typegen
