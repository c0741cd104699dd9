/*
 * Checks the reader and writer together with gtest. Each shape and link form is read from a
 * one-line chart and written back, whole texts are round-tripped, and refused texts are checked
 * with their error lines. Label quoting is checked on a hand-built chart, and the command is run
 * end to end. Inputs are UTF-8, converted to UTF-16 for the library and back for comparison;
 * roundTrip folds a failure into "error <line>: <message>".
 */
#include <string>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"
#include "core/lib/text/utf16.h"
#include "core/tools/mermaid-renderer/flowchart.h"

namespace brambix::mermaid_renderer {
namespace {

std::u16string u16(std::string_view text) { return text::utf8ToUtf16(text); }
std::string u8(std::u16string_view text) { return text::utf16ToUtf8(text); }

// The text read and written again, or "error <line>: <message>".
std::string roundTrip(std::string_view text) {
  auto chart = readFlowchart(u16(text));
  if (!chart) {
    const auto& e = chart.error();
    return "error " + std::to_string(e.position ? e.position->line : 0) + ": " + e.message;
  }
  return u8(writeFlowchart(chart.value()));
}

// Beyond the shapes in kShapes order, the cases cover fallbacks and writer choices. "A[/x]" fails
// both "[/" shapes and is a Rect that needs quotes; a quoted label may hold brackets; "#quot;"
// survives both ways. "A[A]" writes as the bare id, "A[]" gets a quoted space, and "A[ Go ]" loses
// its spaces.
TEST(Flowchart, ReadsAndWritesEveryShapeInTableOrder) {
  struct Case {
    const char* in;
    Shape shape;
    const char* label;
    const char* out;
  };
  for (const Case& c : {
           Case{"A([Go])", Shape::Stadium, "Go", "A([Go])"},
           Case{"A[[Go]]", Shape::Subroutine, "Go", "A[[Go]]"},
           Case{"A[(Go)]", Shape::Cylinder, "Go", "A[(Go)]"},
           Case{"A((Go))", Shape::Circle, "Go", "A((Go))"},
           Case{"A{{Go}}", Shape::Hexagon, "Go", "A{{Go}}"},
           Case{"A[/Go/]", Shape::Parallelogram, "Go", "A[/Go/]"},
           Case{"A[\\Go\\]", Shape::ParallelogramAlt, "Go", "A[\\Go\\]"},
           Case{"A[/Go\\]", Shape::Trapezoid, "Go", "A[/Go\\]"},
           Case{"A[\\Go/]", Shape::TrapezoidAlt, "Go", "A[\\Go/]"},
           Case{"A>Go]", Shape::Asymmetric, "Go", "A>Go]"},
           Case{"A[ Go ]", Shape::Rect, "Go", "A[Go]"},
           Case{"A(Go)", Shape::Round, "Go", "A(Go)"},
           Case{"A{Go}", Shape::Diamond, "Go", "A{Go}"},
           Case{"A[/x]", Shape::Rect, "/x", "A[\"/x\"]"},
           Case{"A[\"a (b) ]\"]", Shape::Rect, "a (b) ]", "A[\"a (b) ]\"]"},
           Case{"A[\"say #quot;hi#quot;\"]", Shape::Rect, "say \"hi\"", "A[\"say #quot;hi#quot;\"]"},
           Case{"A[A]", Shape::Rect, "A", "A"},
           Case{"A[]", Shape::Rect, "", "A[\" \"]"},
           Case{"Ünïcode_1[Grüße, 2 + 2 = 4!]", Shape::Rect, "Grüße, 2 + 2 = 4!", "Ünïcode_1[Grüße, 2 + 2 = 4!]"},
       }) {
    // The header leaves the case text as the only statement, so exactly one node must come out.
    auto chart = readFlowchart(u16(std::string("flowchart LR\n") + c.in));
    ASSERT_TRUE(chart) << c.in << ": " << chart.error().message;
    ASSERT_EQ(chart.value().nodes.size(), 1u) << c.in;
    EXPECT_EQ(chart.value().nodes[0].shape, c.shape) << c.in;
    EXPECT_EQ(u8(chart.value().nodes[0].label), c.label) << c.in;
    EXPECT_EQ(u8(writeFlowchart(chart.value())), std::string("flowchart LR\n    ") + c.out) << c.in;
  }
}

// Each case is read as "A <link> B". The length counts the characters beyond the shortest form of
// its style, so "---->" is 2 and "====" is 1.
TEST(Flowchart, ReadsEveryLinkFormAndLength) {
  struct Case {
    const char* link;
    LineStyle line;
    Head head;
    bool both;
    int length;
    const char* label;
    const char* written;
  };
  // Cases that change when written: "<---" loses its marker because it has no head, text links
  // move into a label between bars, a bar label wins over inline text, and a quoted bar label
  // keeps its "|" and stays quoted.
  for (const Case& c : {
           Case{"-->", LineStyle::Solid, Head::Arrow, false, 0, "", "-->"},
           Case{"---->", LineStyle::Solid, Head::Arrow, false, 2, "", "---->"},
           Case{"---", LineStyle::Solid, Head::None, false, 0, "", "---"},
           Case{"-----", LineStyle::Solid, Head::None, false, 2, "", "-----"},
           Case{"--o", LineStyle::Solid, Head::Circle, false, 0, "", "--o"},
           Case{"--x", LineStyle::Solid, Head::Cross, false, 0, "", "--x"},
           Case{"<-->", LineStyle::Solid, Head::Arrow, true, 0, "", "<-->"},
           Case{"o--o", LineStyle::Solid, Head::Circle, true, 0, "", "o--o"},
           Case{"x==x", LineStyle::Thick, Head::Cross, true, 0, "", "x==x"},
           Case{"<---", LineStyle::Solid, Head::None, false, 0, "", "---"},
           Case{"-.->", LineStyle::Dotted, Head::Arrow, false, 0, "", "-.->"},
           Case{"-...-", LineStyle::Dotted, Head::None, false, 2, "", "-...-"},
           Case{"==>", LineStyle::Thick, Head::Arrow, false, 0, "", "==>"},
           Case{"====", LineStyle::Thick, Head::None, false, 1, "", "===="},
           Case{"-.->|maybe|", LineStyle::Dotted, Head::Arrow, false, 0, "maybe", "-.->|maybe|"},
           Case{"--> | \"a|b\" |", LineStyle::Solid, Head::Arrow, false, 0, "a|b", "-->|\"a|b\"|"},
           Case{"-- some text -->", LineStyle::Solid, Head::Arrow, false, 0, "some text", "-->|some text|"},
           Case{"-- text ---", LineStyle::Solid, Head::None, false, 0, "text", "---|text|"},
           Case{"-. v1.2 ..->", LineStyle::Dotted, Head::Arrow, false, 1, "v1.2", "-..->|v1.2|"},
           Case{"== go ===>", LineStyle::Thick, Head::Arrow, false, 1, "go", "===>|go|"},
           Case{"-- old -->|new|", LineStyle::Solid, Head::Arrow, false, 0, "new", "-->|new|"},
       }) {
    // The header "graph" has no direction, so every written text starts with "graph TD".
    auto chart = readFlowchart(u16(std::string("graph\nA ") + c.link + " B"));
    ASSERT_TRUE(chart) << c.link << ": " << chart.error().message;
    ASSERT_EQ(chart.value().edges.size(), 1u) << c.link;
    const Edge& e = chart.value().edges[0];
    EXPECT_EQ(e.line, c.line) << c.link;
    EXPECT_EQ(e.head, c.head) << c.link;
    EXPECT_EQ(e.both, c.both) << c.link;
    EXPECT_EQ(e.length, c.length) << c.link;
    EXPECT_EQ(u8(e.label), c.label) << c.link;
    EXPECT_EQ(u8(writeFlowchart(chart.value())), std::string("graph TD\n    A ") + c.written + " B") << c.link;
  }
}

// Semicolon statements become one line each, and the header drops its ";" and writes its direction
// in capitals. Groups joined by "&" expand to every pair, and a chain gives one link per line with
// A defined at its first mention. Quotes that are not needed are dropped, front matter stays ahead
// of the header, and kept lines move after the links. "classic" and "endpoint" are ordinary ids,
// and ";" inside quotes or bars does not split.
TEST(Flowchart, RoundTripsWholeTexts) {
  struct Case {
    const char* in;
    const char* out;
  };
  for (const Case& c : {
           Case{"graph LR; A-->B; B---C", "graph LR\n    A --> B\n    B --- C"},
           Case{"FLOWCHART rl;", "flowchart RL"},
           Case{"flowchart\n  A & B --> C & D", "flowchart TD\n    A --> C\n    A --> D\n    B --> C\n    B --> D"},
           Case{"flowchart TD\nA[One] --> B --> A\nC:::hot\nD[\"x\"]:::a-b",
                "flowchart TD\n    A[One] --> B\n    B --> A\n    C:::hot\n    D[x]:::a-b"},
           Case{"---\ntitle: T\n---\n\n%%{init: {}}%%\ngraph LR\n  classDef hot fill:#f00\n  %% note\n  A --> B\n"
                "  click A call()\n  style B fill:#0f0;",
                "---\ntitle: T\n---\n\n%%{init: {}}%%\ngraph LR\n    A --> B\n    classDef hot fill:#f00\n    %% note\n"
                "    click A call()\n    style B fill:#0f0;"},
           Case{"flowchart TB\n  classic --> styled\n  endpoint --> B",
                "flowchart TB\n    classic --> styled\n"
                "    endpoint --> B"},
           Case{"flowchart LR\n  A[\"a; b\"] -->|c; d| B; C", "flowchart LR\n    A[\"a; b\"] -->|\"c; d\"| B\n    C"},
       }) {
    EXPECT_EQ(roundTrip(c.in), c.out) << c.in;
  }
}

TEST(Flowchart, RefusesWhatDrawModeCannotEditWithTheLine) {
  struct Case {
    const char* in;
    const char* error;
  };
  for (const Case& c : {
           Case{"", "error 0: Draw mode edits flowcharts. The text must start with flowchart or graph."},
           Case{"%% only\n", "error 0: Draw mode edits flowcharts. The text must start with flowchart or graph."},
           Case{"sequenceDiagram\nA->>B: hi",
                "error 1: Draw mode edits flowcharts. The text must start with flowchart or graph."},
           Case{"graphs\nA", "error 1: Draw mode edits flowcharts. The text must start with flowchart or graph."},
           Case{"flowchart LR\n  A --> B\n  subgraph one\n  C\n  end",
                "error 3: Draw mode cannot edit subgraph lines yet. Use the text, or remove line 3."},
           Case{"flowchart LR\n  direction TB",
                "error 2: Draw mode cannot edit direction lines yet. Use the text, or remove line 2."},
           Case{"flowchart LR\n  A --> B; A -> C", "error 2: Draw mode cannot read line 2: A -> C"},
           Case{"flowchart LR\n  A[x", "error 2: Draw mode cannot read line 2: A[x"},
           Case{"flowchart LR\n  A:::", "error 2: Draw mode cannot read line 2: A:::"},
           Case{"flowchart LR\n  A --> ", "error 2: Draw mode cannot read line 2: A -->"},
           Case{"flowchart LR\n  A --oB", "error 2: Draw mode cannot read line 2: A --oB"},
           Case{"flowchart LR\r\n  A -- --> B", "error 2: Draw mode cannot read line 2: A -- --> B"},
       }) {
    EXPECT_EQ(roundTrip(c.in), c.error) << c.in;
  }
}

// A's label uses only the plain set and stays bare. B's leading space, C's double quotes and D's
// "|" all force quotes, and C's quotes are written as "#quot;".
TEST(Flowchart, WritesLabelsQuotedOnlyWhenNeeded) {
  Flowchart chart;
  chart.nodes = {{u"A", u"plain: ok, 100% = @$!?'+*-.", Shape::Rect, {}},
                 {u"B", u" padded", Shape::Round, {}},
                 {u"C", u"say \"hi\"", Shape::Diamond, {}},
                 {u"D", u"x|y", Shape::Rect, {}}};
  // The first edge is thick with length 1 and circles at both ends, and its label holds "|", so it
  // gives o===o|"a|b"|. The second edge's blank label is dropped, and with no head, both adds no
  // marker, giving "-.-".
  chart.edges = {{u"A", u"B", u"a|b", LineStyle::Thick, Head::Circle, true, 1},
                 {u"B", u"C", u"  ", LineStyle::Dotted, Head::None, true, 0}};
  // B and C are defined at their first mention in the links; D has no link, so it comes after
  // them.
  EXPECT_EQ(u8(writeFlowchart(chart)),
            "flowchart TD\n"
            "    A[plain: ok, 100% = @$!?'+*-.] o===o|\"a|b\"| B(\" padded\")\n"
            "    B -.- C{\"say #quot;hi#quot;\"}\n"
            "    D[\"x|y\"]");
}

// A success prints the standard form plus a newline. A refusal exits with failure and prints the
// error with its line and column.
TEST(MermaidCommand, PrintsTheFlowchartOrTheReadingError) {
  auto ok = cli::testing::run({"mermaid", "flowchart"}, "graph LR; A-->B");
  EXPECT_EQ(ok.status, cli::kExitOk);
  EXPECT_EQ(ok.out, "graph LR\n    A --> B\n");
  auto bad = cli::testing::run({"mermaid", "flowchart"}, "flowchart\nsubgraph x");
  EXPECT_EQ(bad.status, cli::kExitFailure);
  EXPECT_EQ(bad.err, "Line 2, column 1: Draw mode cannot edit subgraph lines yet. Use the text, or remove line 2.\n");
}

}  // namespace
}  // namespace brambix::mermaid_renderer
