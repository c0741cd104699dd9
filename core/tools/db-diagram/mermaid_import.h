// The Mermaid erDiagram import of the DB Diagram: entities, attributes and
// relationships read from the text, keys and foreign-key columns chosen, and
// the schema written as DBML. The interface checks that DBML with its parser.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/lib/result.h"

namespace brambix::db_diagram {

struct MermaidImport {
  std::u16string text;        // the DBML, when there are no errors
  std::vector<Error> errors;  // every problem found, each with its line
};

MermaidImport importMermaid(std::u16string_view text);

}  // namespace brambix::db_diagram
