// The flowchart that Draw mode edits: the nodes, links and kept lines of a
// Mermaid flowchart text. Text is UTF-16, as the interface holds it.
#pragma once

#include <string>
#include <vector>

#include "core/lib/result.h"

namespace brambix::mermaid_renderer {

enum class Shape {
  Stadium,
  Subroutine,
  Cylinder,
  Circle,
  Hexagon,
  Parallelogram,
  ParallelogramAlt,
  Trapezoid,
  TrapezoidAlt,
  Asymmetric,
  Rect,
  Round,
  Diamond,
};

// The shapes in the order the reader tries their brackets (longer openings first).
struct ShapeBrackets {
  Shape shape;
  const char* id;  // as the interface names it
  std::u16string_view open;
  std::u16string_view close;
};
extern const ShapeBrackets kShapes[13];
const ShapeBrackets& bracketsOf(Shape shape);

enum class LineStyle { Solid, Dotted, Thick };
enum class Head { Arrow, Circle, Cross, None };

struct Node {
  std::u16string id;
  std::u16string label;
  Shape shape = Shape::Rect;
  std::u16string className;
};

struct Edge {
  std::u16string from;
  std::u16string to;
  std::u16string label;
  LineStyle line = LineStyle::Solid;
  Head head = Head::Arrow;
  bool both = false;
  int length = 0;
};

struct Flowchart {
  std::u16string keyword = u"flowchart";
  std::u16string direction = u"TD";
  std::vector<Node> nodes;
  std::vector<Edge> edges;
  std::vector<std::u16string> preamble;  // the lines before the header, as written
  std::vector<std::u16string> extra;     // styles, classes, clicks and comments, trimmed
};

inline constexpr char kNotFlowchart[] = "Draw mode edits flowcharts. The text must start with flowchart or graph.";

// The flowchart in `text`, or the first line it cannot take (the error's line
// counts lines split at LF from 1; the header's absence has no line).
Result<Flowchart> readFlowchart(std::u16string_view text);

// The text of a flowchart in the standard form.
std::u16string writeFlowchart(const Flowchart& chart);

}  // namespace brambix::mermaid_renderer
