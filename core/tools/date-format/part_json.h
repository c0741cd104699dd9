// Format parts as JSON members, the same for the command line and the bindings.
#pragma once

#include "core/tools/date-format/model.h"

namespace brambix::date_format {

// Calls writer.key(name) and writer.string/number/boolean for each member of the part.
template <class Writer>
void writePartMembers(Writer& writer, const Part& part) {
  switch (part.kind) {
    case PartKind::Literal: writer.text("kind", "literal").text("text", part.text).text("src", part.src); break;
    case PartKind::Field:
      writer.text("kind", "field").text("field", fieldIdName(part.field)).text("src", part.src);
      break;
    case PartKind::Fraction:
      writer.text("kind", "fraction")
          .count("digits", part.digits)
          .flag("trim", part.trim)
          .text("sep", part.sep)
          .text("src", part.src);
      break;
    case PartKind::Raw:
      writer.text("kind", "raw")
          .text("dialect", dialectId(part.dialect))
          .text("text", part.text)
          .text("label", part.label)
          .text("src", part.src);
      break;
  }
}

}  // namespace brambix::date_format
