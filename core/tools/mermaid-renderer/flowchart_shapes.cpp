/*
 * Holds the bracket pair of every shape in the order the reader tries them, with longer openings
 * ahead of their one-character prefixes such as "[" and "(", and looks up a shape's pair for the
 * writer.
 */
#include "core/tools/mermaid-renderer/flowchart.h"

namespace brambix::mermaid_renderer {

// Parallelogram and trapezoid share the "[/" and "[\" openings and differ only in their closings.
const ShapeBrackets kShapes[13] = {
    {Shape::Stadium, "stadium", u"([", u"])"},
    {Shape::Subroutine, "subroutine", u"[[", u"]]"},
    {Shape::Cylinder, "cylinder", u"[(", u")]"},
    {Shape::Circle, "circle", u"((", u"))"},
    {Shape::Hexagon, "hexagon", u"{{", u"}}"},
    {Shape::Parallelogram, "parallelogram", u"[/", u"/]"},
    {Shape::ParallelogramAlt, "parallelogram-alt", u"[\\", u"\\]"},
    {Shape::Trapezoid, "trapezoid", u"[/", u"\\]"},
    {Shape::TrapezoidAlt, "trapezoid-alt", u"[\\", u"/]"},
    {Shape::Asymmetric, "asymmetric", u">", u"]"},
    {Shape::Rect, "rect", u"[", u"]"},
    {Shape::Round, "round", u"(", u")"},
    {Shape::Diamond, "diamond", u"{", u"}"},
};

const ShapeBrackets& bracketsOf(Shape shape) {
  for (const auto& entry : kShapes) {
    if (entry.shape == shape) return entry;
  }
  // Falls back to the Rect row when a shape has no entry.
  return kShapes[10];
}

}  // namespace brambix::mermaid_renderer
