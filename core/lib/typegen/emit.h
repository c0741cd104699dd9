// Writing a type model as source code in one of the targets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lib/typegen/type_model.h"

namespace brambix::typegen {

enum class Target { TypeScript, Go, Rust, Python, Swift, Kotlin, JsonSchema };

// "typescript", "go", "rust", "python", "swift", "kotlin", "json-schema".
std::optional<Target> targetNamed(std::string_view id);

struct EmitOptions {
  bool typeAliases = false;  // TypeScript: "export type X = {...};" instead of interfaces
  bool readonly = false;     // TypeScript: readonly fields
  bool pydantic = false;     // Python: Pydantic models instead of dataclasses
};

std::string emitCode(const TypeModel& model, Target target, const EmitOptions& options = {});

// One emitter per target (emit_<target>.cpp).
std::string emitTypeScript(const TypeModel& model, const EmitOptions& options);
std::string emitGo(const TypeModel& model);
std::string emitRust(const TypeModel& model);
std::string emitPython(const TypeModel& model, const EmitOptions& options);
std::string emitSwift(const TypeModel& model);
std::string emitKotlin(const TypeModel& model);
std::string emitJsonSchema(const TypeModel& model);

}  // namespace brambix::typegen
