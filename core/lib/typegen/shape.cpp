/*
 * Builds a Shape tree from a parsed JSON value and merges shapes. shapeOf recurses down to
 * kMaxTypeDepth and feeds every array item through mergeShape into the array's single item shape.
 * mergeShape keeps a flat list of union members and folds each incoming shape into the first
 * compatible member through combine, which recurses into array items and object fields.
 * shapeSignature turns a shape into text that does not depend on key or member order.
 */
#include "core/lib/typegen/shape.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/typegen/utf16_order.h"

namespace brambix::typegen {
namespace {

bool numeric(ShapeKind kind) { return kind == ShapeKind::Integer || kind == ShapeKind::Number; }

// Integer and Number are compatible and merge to Number. Null is a kind of its own, so null joins
// a union as a separate member.
bool compatible(const Shape& a, const Shape& b) { return a.kind == b.kind || (numeric(a.kind) && numeric(b.kind)); }

// Two compatible shapes as one.
void combine(Shape& into, Shape other) {
  // Both arrays hold exactly one item shape, so their items merge in turn.
  if (into.kind == ShapeKind::Array && other.kind == ShapeKind::Array) {
    mergeShape(into.item.front(), std::move(other.item.front()));
  } else if (into.kind == ShapeKind::Object && other.kind == ShapeKind::Object) {
    std::unordered_map<std::string, std::size_t> otherIndex;
    // For a repeated key in `other`, emplace keeps the first index. A later copy stays unmatched
    // and is appended as optional below.
    for (std::size_t i = 0; i < other.fields.size(); ++i) otherIndex.emplace(other.fields[i].key, i);
    std::vector<bool> matched(other.fields.size(), false);
    for (ShapeField& field : into.fields) {
      const auto found = otherIndex.find(field.key);
      // A field this object has and the other lacks becomes optional.
      if (found == otherIndex.end()) {
        field.optional = true;
        continue;
      }
      ShapeField& theirs = other.fields[found->second];
      matched[found->second] = true;
      mergeShape(field.shape, std::move(theirs.shape));
      field.optional = field.optional || theirs.optional;
    }
    // The other's new fields follow ours in their own order and are optional. Example: {"a":1}
    // merged with {"a":1.5,"b":"x"} gives a: Number and b optional.
    for (std::size_t i = 0; i < other.fields.size(); ++i) {
      if (matched[i]) continue;
      other.fields[i].optional = true;
      into.fields.push_back(std::move(other.fields[i]));
    }
  } else if (into.kind == ShapeKind::Integer && other.kind == ShapeKind::Number) {
    into.kind = ShapeKind::Number;
  }
}

Result<Shape> shapeOf(const json::Document& document, json::ValueId value, int depth) {
  // The root is depth 0. A value deeper than the limit fails, and every enclosing call returns
  // that error unchanged.
  if (depth > kMaxTypeDepth) return makeError(kTooDeepForTypes);
  Shape shape;
  switch (document.kind(value)) {
    case json::Kind::Null: shape.kind = ShapeKind::Null; break;
    case json::Kind::Boolean: shape.kind = ShapeKind::Boolean; break;
    case json::Kind::String: shape.kind = ShapeKind::String; break;
    case json::Kind::Number:
    case json::Kind::ExactNumber: {
      // Number.isInteger of the double the engine would hold (1.0 and 1e300 are integers).
      const double number = document.number(value);
      // 1e400 reads as infinity, so isfinite makes it Number. 1.5 fails the trunc test and is
      // Number too.
      shape.kind = std::isfinite(number) && std::trunc(number) == number ? ShapeKind::Integer : ShapeKind::Number;
      break;
    }
    case json::Kind::Array: {
      shape.kind = ShapeKind::Array;
      // The item starts Empty, so an empty array keeps an Empty item, and the first real item
      // replaces it in mergeShape.
      shape.item.emplace_back();
      for (const json::ValueId item : document.items(value)) {
        auto itemShape = shapeOf(document, item, depth + 1);
        if (!itemShape) return itemShape.error();
        mergeShape(shape.item.front(), std::move(itemShape.value()));
      }
      break;
    }
    case json::Kind::Object: {
      shape.kind = ShapeKind::Object;
      for (const json::Member& member : document.members(value)) {
        auto fieldShape = shapeOf(document, member.value, depth + 1);
        if (!fieldShape) return fieldShape.error();
        // Fields keep the document's key order and start required. combine marks them optional
        // later.
        shape.fields.push_back({std::string(document.text(member.key)), std::move(fieldShape.value()), false});
      }
      break;
    }
  }
  return shape;
}

}  // namespace

Result<Shape> inferShape(const json::Document& document, json::ValueId value) { return shapeOf(document, value, 0); }

void mergeShape(Shape& into, Shape other) {
  // An Empty shape adds nothing, and an Empty target takes the other shape whole.
  if (other.kind == ShapeKind::Empty) return;
  if (into.kind == ShapeKind::Empty) {
    into = std::move(other);
    return;
  }
  std::vector<Shape> members;
  // Unions on both sides are unpacked, so members never nest.
  if (into.kind == ShapeKind::Union) {
    members = std::move(into.members);
  } else {
    members.push_back(std::move(into));
  }
  std::vector<Shape> incoming;
  if (other.kind == ShapeKind::Union) {
    incoming = std::move(other.members);
  } else {
    incoming.push_back(std::move(other));
  }
  // Members keep the order of first appearance. Example: [1,"a",null,2.5] gives Integer, then
  // String, then Null; 2.5 then combines into the first, which becomes Number.
  for (Shape& member : incoming) {
    const auto match =
        std::find_if(members.begin(), members.end(), [&](const Shape& m) { return compatible(m, member); });
    if (match == members.end()) {
      members.push_back(std::move(member));
    } else {
      combine(*match, std::move(member));
    }
  }
  // A single member is unwrapped, so a Union always holds at least two members.
  if (members.size() == 1) {
    into = std::move(members.front());
  } else {
    // Reset first so the moved-from shape keeps no old item or fields beside its members.
    into = Shape{};
    into.kind = ShapeKind::Union;
    into.members = std::move(members);
  }
}

std::string shapeSignature(const Shape& shape) {
  switch (shape.kind) {
    case ShapeKind::Array: return "[" + shapeSignature(shape.item.front()) + "]";
    case ShapeKind::Object: {
      std::vector<const ShapeField*> sorted;
      for (const ShapeField& field : shape.fields) sorted.push_back(&field);
      // Sorting by UTF-16 order makes {"b":1,"a":2} and {"a":2,"b":1} give the same text. JSON
      // quoting keeps commas or colons inside keys from blurring the fields.
      std::sort(sorted.begin(), sorted.end(),
                [](const ShapeField* a, const ShapeField* b) { return utf16Less(a->key, b->key); });
      std::string out = "{";
      for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0) out += ',';
        js::appendJsonQuotedUtf8(out, sorted[i]->key);
        if (sorted[i]->optional) out += '?';
        out += ':';
        out += shapeSignature(sorted[i]->shape);
      }
      return out + "}";
    }
    case ShapeKind::Union: {
      std::vector<std::string> parts;
      for (const Shape& member : shape.members) parts.push_back(shapeSignature(member));
      // Sorted so that member order does not change the text.
      std::sort(parts.begin(), parts.end(), utf16Less);
      std::string out = "(";
      for (std::size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? "|" : "") + parts[i];
      return out + ")";
    }
    case ShapeKind::Null: return "null";
    case ShapeKind::String: return "string";
    case ShapeKind::Boolean: return "boolean";
    case ShapeKind::Integer: return "integer";
    case ShapeKind::Number: return "number";
    case ShapeKind::Empty: return "empty";
  }
  return "";
}

}  // namespace brambix::typegen
