// Documents for the writers' tests, built from JSON text without the lenient
// reader, so that a writer test fails only for the writer's own faults.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/lib/json/value.h"

namespace brambix::json::testing {

inline ValueId build(Document& document, const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::ordered_json::value_t::null: return document.addNull();
    case nlohmann::ordered_json::value_t::boolean: return document.addBoolean(value.get<bool>());
    case nlohmann::ordered_json::value_t::number_integer:
    case nlohmann::ordered_json::value_t::number_unsigned:
    case nlohmann::ordered_json::value_t::number_float: return document.addNumber(value.get<double>());
    case nlohmann::ordered_json::value_t::string: return document.addString(value.get<std::string>());
    case nlohmann::ordered_json::value_t::array: {
      std::vector<ValueId> items;
      for (const auto& item : value) items.push_back(build(document, item));
      return document.addArray(items);
    }
    case nlohmann::ordered_json::value_t::object: {
      std::vector<Member> members;
      for (const auto& [key, item] : value.items()) {
        const ValueId keyId = document.addString(key);
        members.push_back({keyId, build(document, item)});
      }
      return document.addObject(members);
    }
    default: return document.addNull();
  }
}

// A document whose root is the value `json` describes.
inline Document documentOf(std::string_view json) {
  Document document;
  document.setRoot(build(document, nlohmann::ordered_json::parse(json)));
  return document;
}

// `depth` arrays, each holding the next; the innermost holds `leaf` when given.
inline Document nestedArrays(std::size_t depth, bool leaf = true) {
  Document document;
  ValueId inner = leaf ? document.addNumber(1) : document.addArray({});
  for (std::size_t i = leaf ? 0 : 1; i < depth; ++i) {
    const ValueId items[] = {inner};
    inner = document.addArray(items);
  }
  document.setRoot(inner);
  return document;
}

// `depth` objects, each holding the next under the key "a".
inline Document nestedObjects(std::size_t depth) {
  Document document;
  ValueId inner = document.addNumber(1);
  for (std::size_t i = 0; i < depth; ++i) {
    const Member members[] = {{document.addString("a"), inner}};
    inner = document.addObject(members);
  }
  document.setRoot(inner);
  return document;
}

}  // namespace brambix::json::testing
