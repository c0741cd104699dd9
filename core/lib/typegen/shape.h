// The inferred structure of a JSON sample: what kinds of value each place held,
// with the objects met in one array merged into one shape whose fields that some
// objects lack are optional.
#pragma once

#include <string>
#include <vector>

#include "core/lib/json/value.h"
#include "core/lib/result.h"

namespace brambix::typegen {

enum class ShapeKind { Null, String, Boolean, Integer, Number, Array, Object, Union, Empty };

struct ShapeField;

struct Shape {
  ShapeKind kind = ShapeKind::Empty;
  std::vector<Shape> item;         // Array: exactly one, the merged item shape
  std::vector<ShapeField> fields;  // Object, in the sample's key order
  std::vector<Shape> members;      // Union: shapes of different kinds, none a union
};

struct ShapeField {
  std::string key;  // UTF-8
  Shape shape;
  bool optional = false;
};

// Types are written by recursive walks, so samples nest at most this deep.
inline constexpr int kMaxTypeDepth = 1000;
inline constexpr char kTooDeepForTypes[] = "The JSON nests more than 1,000 levels deep, too deep to write as types.";

Result<Shape> inferShape(const json::Document& document, json::ValueId value);

// `into` becomes the merge of itself and `other`.
void mergeShape(Shape& into, Shape other);

// A text equal for equal shapes: object fields sorted by key, union members sorted.
std::string shapeSignature(const Shape& shape);

}  // namespace brambix::typegen
