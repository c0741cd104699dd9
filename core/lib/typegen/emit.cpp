/*
 * Turns a target id into a Target and passes a type model to that target's emitter. Only the
 * TypeScript and Python emitters take the options.
 */
#include "core/lib/typegen/emit.h"

namespace brambix::typegen {

std::optional<Target> targetNamed(std::string_view id) {
  if (id == "typescript") return Target::TypeScript;
  if (id == "go") return Target::Go;
  if (id == "rust") return Target::Rust;
  if (id == "python") return Target::Python;
  if (id == "swift") return Target::Swift;
  if (id == "kotlin") return Target::Kotlin;
  if (id == "json-schema") return Target::JsonSchema;
  // Ids are matched exactly, so an unknown id or one with different case gives nothing.
  return std::nullopt;
}

std::string emitCode(const TypeModel& model, Target target, const EmitOptions& options) {
  switch (target) {
    case Target::TypeScript: return emitTypeScript(model, options);
    case Target::Go: return emitGo(model);
    case Target::Rust: return emitRust(model);
    case Target::Python: return emitPython(model, options);
    case Target::Swift: return emitSwift(model);
    case Target::Kotlin: return emitKotlin(model);
    case Target::JsonSchema: return emitJsonSchema(model);
  }
  // Reached only for a value outside the enumerators, and then yields empty output.
  return "";
}

}  // namespace brambix::typegen
