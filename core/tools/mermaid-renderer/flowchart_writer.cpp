// Writes a flowchart in one standard form: one statement per link, each node's
// definition at its first appearance, then the nodes without links, then the
// kept lines. The reader reads this form back to the same flowchart.
#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "core/lib/js/whitespace.h"
#include "core/tools/mermaid-renderer/flowchart.h"
#include "core/tools/mermaid-renderer/flowchart_text.h"

namespace brambix::mermaid_renderer {
namespace {

constexpr std::u16string_view kIndent = u"    ";

// A node is written as its bare id only when it is a Rect labelled with its own id, so "A[A]"
// becomes "A". An empty label is written as a quoted space, which the reader trims back to empty.
std::u16string nodeDefinition(const Node& node) {
  std::u16string out = node.id;
  if (node.shape != Shape::Rect || node.label != node.id) {
    const auto& brackets = bracketsOf(node.shape);
    out += brackets.open;
    if (node.label.empty()) {
      out += u"\" \"";
    } else {
      out += labelNeedsQuotes(node.label) ? quotedLabel(node.label) : node.label;
    }
    out += brackets.close;
  }
  if (!node.className.empty()) out += u":::" + node.className;
  return out;
}

char16_t headChar(Head head) {
  switch (head) {
    case Head::Arrow: return u'>';
    case Head::Circle: return u'o';
    case Head::Cross: return u'x';
    case Head::None: break;
  }
  // Head::None gives 0, which linkText treats as no head.
  return 0;
}

bool isBlank(std::u16string_view text) { return js::trimJs(text).empty(); }

// Reverses the reader's lengths: length 1, thick, with circles at both ends gives "o===o", and
// dotted length 2 with no head gives "-...-". A start marker appears only with a head: "<" for
// arrows, otherwise the head's own letter. Inline text is never written; a label always goes
// between bars, quoted when it needs quotes or holds "|", and blank labels are dropped.
std::u16string linkText(const Edge& edge) {
  std::u16string out;
  const std::size_t length = static_cast<std::size_t>(std::max(0, edge.length));
  const char16_t head = headChar(edge.head);
  if (edge.both && head != 0) out.push_back(edge.head == Head::Arrow ? u'<' : head);
  if (edge.line == LineStyle::Dotted) {
    out += u"-" + std::u16string(length + 1, u'.') + u"-";
    if (head != 0) out.push_back(head);
  } else {
    const char16_t c = edge.line == LineStyle::Thick ? u'=' : u'-';
    if (head != 0) {
      out += std::u16string(length + 2, c);
      out.push_back(head);
    } else {
      out += std::u16string(length + 3, c);
    }
  }
  if (!isBlank(edge.label)) {
    const bool quote = labelNeedsQuotes(edge.label) || edge.label.find(u'|') != std::u16string::npos;
    out += u"|" + (quote ? quotedLabel(edge.label) : edge.label) + u"|";
  }
  return out;
}

}  // namespace

// Every chart gets "keyword direction", even when its text had no direction. Each edge is one
// line, and the first mention of an id, at either end, carries the node's full definition. Later
// mentions are the bare id, as is an edge end with no node. Nodes never mentioned follow in node
// order, then the kept lines, all joined by LF with no final newline.
std::u16string writeFlowchart(const Flowchart& chart) {
  std::vector<std::u16string> lines(chart.preamble.begin(), chart.preamble.end());
  lines.push_back(chart.keyword + u" " + chart.direction);
  // Views and pointers into chart.nodes, which the const chart keeps unchanged for the whole
  // write.
  std::unordered_map<std::u16string_view, const Node*> byId;
  for (const auto& node : chart.nodes) byId.emplace(node.id, &node);
  std::unordered_set<std::u16string> written;
  const auto mention = [&](const std::u16string& id) -> std::u16string {
    if (!written.insert(id).second) return id;
    const auto found = byId.find(id);
    return found == byId.end() ? id : nodeDefinition(*found->second);
  };
  for (const auto& edge : chart.edges) {
    std::u16string from = mention(edge.from);
    std::u16string link = linkText(edge);
    std::u16string to = mention(edge.to);
    lines.push_back(std::u16string(kIndent) + from + u" " + link + u" " + to);
  }
  for (const auto& node : chart.nodes) {
    if (written.insert(node.id).second) lines.push_back(std::u16string(kIndent) + nodeDefinition(node));
  }
  for (const auto& line : chart.extra) lines.push_back(std::u16string(kIndent) + line);
  std::u16string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text.push_back(u'\n');
    text += lines[i];
  }
  return text;
}

}  // namespace brambix::mermaid_renderer
