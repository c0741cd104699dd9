// Generation from a sample's text in one call, for the emitter tables.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/lib/typegen/generate.h"

namespace brambix::typegen::testing {

inline std::string generated(const std::string& json, Target target, const GenerateOptions& options = {}) {
  auto result = generateCode(json, target, options);
  EXPECT_TRUE(result.ok()) << json << ": " << (result.ok() ? "" : result.error().message);
  return result.ok() ? result.value().output : "";
}

inline int typeCount(const std::string& json) {
  auto result = generateCode(json, Target::TypeScript, {});
  return result.ok() ? result.value().typeCount : -1;
}

}  // namespace brambix::typegen::testing
