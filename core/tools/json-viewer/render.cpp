/*
 * Maps each output mode to a writer that streams into a TextSink, then turns that writer's success
 * flag into a result. The sink overload picks the writer for the mode and passes its flag to
 * finished, which also requires the sink to finish. The limit overload builds a CollectingSink,
 * calls the sink overload, and on success moves the collected text out together with the kind.
 * Query mode first checks, parses and runs the query, then writes either a list or a single value
 * as JSON.
 */
#include "core/tools/json-viewer/render.h"

#include "core/lib/json/json_writer.h"
#include "core/lib/json/query.h"
#include "core/lib/json/xml_writer.h"
#include "core/lib/json/yaml_writer.h"

namespace brambix::json {

namespace {

// Because of the &&, finish is not called once writing has failed. On failure, a CollectingSink
// that went past its limit gives the too-large message, and any other failure gives an error with
// an empty message.
Result<OutputKind> finished(bool written, TextSink& sink, OutputKind kind) {
  written = written && sink.finish();
  if (written) return kind;
  if (auto* collecting = dynamic_cast<CollectingSink*>(&sink); collecting && collecting->exceeded())
    return makeError(std::string(kOutputTooLarge));
  return makeError("");
}

}  // namespace

Result<OutputKind> renderOutput(const Document& document, ValueId value, OutputMode mode, std::string_view indent,
                                std::string_view query, TextSink& sink) {
  switch (mode) {
    // The layout's second field switches key sorting on, and only Sort sets it. Minify passes an
    // empty indent, and Format and Sort use the caller's indent string.
    case OutputMode::Format: return finished(writeJson(document, value, {indent, false}, sink), sink, OutputKind::Json);
    case OutputMode::Minify: return finished(writeJson(document, value, {"", false}, sink), sink, OutputKind::Json);
    case OutputMode::Sort: return finished(writeJson(document, value, {indent, true}, sink), sink, OutputKind::Json);
    case OutputMode::Yaml: return finished(writeYaml(document, value, sink), sink, OutputKind::Yaml);
    case OutputMode::Xml: return finished(writeXml(document, value, sink), sink, OutputKind::Xml);
    case OutputMode::Query: {
      // A query of only whitespace is refused before any parsing: "  " gives the enter-a-query
      // message, not a syntax error.
      if (trimQuery(query).empty()) return makeError(std::string(kEnterQuery));
      auto match = runQuery(document, value, query);
      // Syntax errors from runQuery are returned unchanged.
      if (!match) return match.error();
      const QueryMatch& found = match.value();
      if (!found.found) return makeError(std::string(kNoMatch));
      const JsonLayout layout{indent, false};
      // Wildcard results come back as a list and are written as one JSON array, so a wildcard that
      // matches nothing still prints [] instead of the no-match error.
      const bool written = found.list ? writeJsonList(document, found.values, layout, sink)
                                      : writeJson(document, found.values.front(), layout, sink);
      return finished(written, sink, OutputKind::Json);
    }
  }
  // Reached only when the mode holds a number outside the enum's listed values.
  return makeError("Unknown output mode.");
}

Result<RenderedOutput> renderOutput(const Document& document, ValueId value, OutputMode mode, std::string_view indent,
                                    std::string_view query, std::size_t limit) {
  // The sink refuses text past limit bytes. The default limit is the largest size_t, so by default
  // there is no real cap.
  CollectingSink sink(limit);
  auto kind = renderOutput(document, value, mode, indent, query, sink);
  if (!kind) return kind.error();
  // The sink is not used after this, so its text can be moved out.
  return RenderedOutput{std::move(sink.text), kind.value()};
}

}  // namespace brambix::json
