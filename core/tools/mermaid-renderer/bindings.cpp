// The flowchart reader and writer as Draw mode calls them
// (ui/tools/mermaid-renderer/mermaidRendererCore.ts). The flowchart crosses as JSON:
//   { keyword, direction, nodes: [{ id, label, shape, className }],
//     edges: [{ from, to, label, line, head, both, length }], preamble: [..], extra: [..] }
//
//   mermaidRendererReadFlowchart(text, length)   UTF-16 -> that JSON, or the message with its line
//   mermaidRendererWriteFlowchart(utf8, length)  that JSON -> the text
#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include <emscripten/bind.h>

#include "core/lib/json/reader.h"
#include "core/lib/text/utf16.h"
#include "core/tools/mermaid-renderer/flowchart.h"
#include "core/wasm/boundary.h"
#include "core/wasm/reply_writer.h"

namespace brambix::wasm {
namespace {

using namespace mermaid_renderer;

constexpr const char* kLines[] = {"solid", "dotted", "thick"};
constexpr const char* kHeads[] = {"arrow", "circle", "cross", "none"};
// A link longer than this is no drawing anyone makes; it only bloats the text.
constexpr int kMaxLength = 100;

std::string u8(std::u16string_view text) { return text::utf16ToUtf8(text); }

void writeList(ReplyWriter& out, const std::vector<std::u16string>& lines) {
  out.beginArray();
  for (const auto& line : lines) out.string(u8(line));
  out.endArray();
}

std::string chartJson(const Flowchart& chart) {
  ReplyWriter out;
  out.beginObject().key("keyword").string(u8(chart.keyword)).key("direction").string(u8(chart.direction));
  out.key("nodes").beginArray();
  for (const auto& node : chart.nodes) {
    out.beginObject().key("id").string(u8(node.id)).key("label").string(u8(node.label));
    out.key("shape").string(bracketsOf(node.shape).id).key("className").string(u8(node.className)).endObject();
  }
  out.endArray().key("edges").beginArray();
  for (const auto& edge : chart.edges) {
    out.beginObject().key("from").string(u8(edge.from)).key("to").string(u8(edge.to));
    out.key("label").string(u8(edge.label)).key("line").string(kLines[static_cast<int>(edge.line)]);
    out.key("head").string(kHeads[static_cast<int>(edge.head)]);
    out.key("both").number(edge.both ? 1 : 0).key("length").number(static_cast<std::uint64_t>(edge.length));
    out.endObject();
  }
  out.endArray().key("preamble");
  writeList(out, chart.preamble);
  out.key("extra");
  writeList(out, chart.extra);
  out.endObject();
  return out.text();
}

// Reads the JSON the view sends; a missing or mistyped member takes its default.
class ChartReader {
 public:
  explicit ChartReader(const json::Document& doc) : doc_(doc) {}

  json::ValueId member(json::ValueId object, std::string_view name) const {
    if (doc_.kind(object) != json::Kind::Object) return kNone;
    for (const auto& m : doc_.members(object)) {
      if (doc_.text(m.key) == name) return m.value;
    }
    return kNone;
  }
  std::u16string text(json::ValueId object, std::string_view name) const {
    const auto value = member(object, name);
    if (value == kNone || doc_.kind(value) != json::Kind::String) return {};
    return text::utf8ToUtf16(doc_.text(value));
  }
  double number(json::ValueId object, std::string_view name) const {
    const auto value = member(object, name);
    return value != kNone && doc_.kind(value) == json::Kind::Number ? doc_.number(value) : 0;
  }
  std::span<const json::ValueId> items(json::ValueId object, std::string_view name) const {
    const auto value = member(object, name);
    if (value == kNone || doc_.kind(value) != json::Kind::Array) return {};
    return doc_.items(value);
  }
  template <class Enum, std::size_t N>
  Enum choice(json::ValueId object, std::string_view name, const char* const (&names)[N], Enum fallback) const {
    const std::string value = u8(text(object, name));
    for (std::size_t i = 0; i < N; ++i) {
      if (value == names[i]) return static_cast<Enum>(i);
    }
    return fallback;
  }

  static constexpr json::ValueId kNone = ~json::ValueId{0};

 private:
  const json::Document& doc_;
};

Flowchart chartFromJson(const json::Document& doc) {
  const ChartReader read(doc);
  const auto root = doc.root();
  Flowchart chart;
  if (auto keyword = read.text(root, "keyword"); keyword == u"graph") chart.keyword = keyword;
  if (auto direction = read.text(root, "direction"); !direction.empty()) chart.direction = direction;
  for (const auto node : read.items(root, "nodes")) {
    Node entry{read.text(node, "id"), read.text(node, "label"), Shape::Rect, read.text(node, "className")};
    const std::string shape = u8(read.text(node, "shape"));
    for (const auto& brackets : kShapes) {
      if (shape == brackets.id) entry.shape = brackets.shape;
    }
    chart.nodes.push_back(std::move(entry));
  }
  for (const auto edge : read.items(root, "edges")) {
    const double length = read.number(edge, "length");
    chart.edges.push_back(Edge{read.text(edge, "from"), read.text(edge, "to"), read.text(edge, "label"),
                               read.choice(edge, "line", kLines, LineStyle::Solid),
                               read.choice(edge, "head", kHeads, Head::Arrow), read.number(edge, "both") != 0,
                               length >= 0 && length <= kMaxLength ? static_cast<int>(length) : 0});
  }
  for (const auto line : read.items(root, "preamble")) {
    if (doc.kind(line) == json::Kind::String) chart.preamble.push_back(text::utf8ToUtf16(doc.text(line)));
  }
  for (const auto line : read.items(root, "extra")) {
    if (doc.kind(line) == json::Kind::String) chart.extra.push_back(text::utf8ToUtf16(doc.text(line)));
  }
  return chart;
}

Pointer mermaidRendererReadFlowchart(Pointer text, std::uint32_t length) {
  auto chart = readFlowchart(textArgument(text, length));
  if (!chart) return errorResult(chart.error());
  return textResult(chartJson(chart.value()));
}

Pointer mermaidRendererWriteFlowchart(Pointer utf8, std::uint32_t length) {
  auto read = json::readLenientJson(std::string_view(reinterpret_cast<const char*>(utf8), length));
  if (!read) return errorResult(read.error());
  return textResult(writeFlowchart(chartFromJson(read.value().document)));
}

EMSCRIPTEN_BINDINGS(brambix_mermaid_renderer) {
  emscripten::function("mermaidRendererReadFlowchart", &mermaidRendererReadFlowchart);
  emscripten::function("mermaidRendererWriteFlowchart", &mermaidRendererWriteFlowchart);
}

}  // namespace
}  // namespace brambix::wasm
