/*
 * Runs text to code in one pass. Whitespace-only text gives an empty result, otherwise the text is
 * read strictly, its types are inferred under options.rootName, and the model is emitted in the
 * target.
 */
#include "core/lib/typegen/generate.h"

#include "core/lib/json/locating_reader.h"

namespace brambix::typegen {

Result<Generated> generateCode(std::string_view text, Target target, const GenerateOptions& options) {
  // Only JSON's four whitespace characters count as blank.
  if (text.find_first_not_of(" \t\n\r") == std::string_view::npos) return Generated{};
  json::Document document;
  auto root = json::readLocatedJson(text, document, nullptr);
  if (!root) return makeError("Invalid JSON. " + root.error().message, *root.error().position);
  auto model = inferTypeModel(document, root.value(), options.rootName);
  if (!model) return model.error();
  return Generated{emitCode(model.value(), target, options.emit), model.value().typeCount()};
}

}  // namespace brambix::typegen
