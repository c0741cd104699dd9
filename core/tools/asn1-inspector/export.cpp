/*
 * Writes decoded nodes as UTF-16 text in two forms. nodesJson matches JSON.stringify with
 * two-space indentation, through mutual recursion between appendList and appendNode, which carry
 * the nesting level. outline writes one nodeSummary line per node in document order, indented two
 * spaces per depth.
 */
#include "core/tools/asn1-inspector/export.h"

#include <string_view>

#include "core/lib/js/json_quote.h"

namespace brambix::asn1_inspector {
namespace {

// Each byte is widened to one UTF-16 unit, so this is only right for ASCII text such as keys and
// digits.
void appendAscii(std::u16string& out, std::string_view text) { out.append(text.begin(), text.end()); }

void indent(std::u16string& out, int level) { out.append(static_cast<std::size_t>(level) * 2, u' '); }

// Declared ahead because appendList and appendNode call each other.
void appendNode(std::u16string& out, const Node& node, int level);

void appendList(std::u16string& out, const std::vector<Node>& nodes, int level) {
  // An empty list is written as [] on one line, as JSON.stringify writes it.
  if (nodes.empty()) {
    out += u"[]";
    return;
  }
  out += u"[\n";
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    indent(out, level + 1);
    appendNode(out, nodes[i], level + 1);
    // Every element but the last is followed by a comma.
    out += i + 1 < nodes.size() ? u",\n" : u"\n";
  }
  indent(out, level);
  out += u']';
}

void appendNode(std::u16string& out, const Node& node, int level) {
  // Writes the indentation one level inside the object and the quoted key.
  const auto member = [&](std::string_view name) {
    indent(out, level + 1);
    out += u'"';
    appendAscii(out, name);
    out += u"\": ";
  };
  out += u"{\n";
  member("offset");
  appendAscii(out, std::to_string(node.offset) + ",\n");
  member("header");
  appendAscii(out, std::to_string(node.header) + ",\n");
  member("length");
  appendAscii(out, std::to_string(node.length) + ",\n");
  member("tag");
  appendAscii(out, std::to_string(node.tag) + ",\n");
  member("tagClass");
  out += u'"';
  appendAscii(out, tagClassName(node.tagClass));
  out += u"\",\n";
  member("constructed");
  out += node.constructed ? u"true,\n" : u"false,\n";
  member("name");
  // Text fields go through appendJsonQuoted so quotes and control characters are escaped.
  js::appendJsonQuoted(out, node.name);
  out += u",\n";
  member("value");
  js::appendJsonQuoted(out, node.value);
  out += u",\n";
  member("hex");
  js::appendJsonQuoted(out, node.hex);
  out += u",\n";
  member("children");
  // Children are passed the member's level, so their closing bracket lines up with the "children"
  // key.
  appendList(out, node.children, level + 1);
  out += u'\n';
  indent(out, level);
  out += u'}';
}

}  // namespace

std::u16string nodesJson(const std::vector<Node>& nodes) {
  std::u16string out;
  appendList(out, nodes, 0);
  return out;
}

// A node named INTEGER at offset 2, with 1 value byte and preview 5, gives "INTEGER @2 · 1 bytes ·
// 5". The last part is left out when the preview is empty.
std::u16string nodeSummary(const Node& node) {
  std::u16string out = node.name;
  appendAscii(out, " @" + std::to_string(node.offset));
  out += u" \u00B7 ";
  appendAscii(out, std::to_string(node.length) + " bytes");
  if (!node.value.empty()) {
    out += u" \u00B7 ";
    out += node.value;
  }
  return out;
}

std::u16string outline(const std::vector<Node>& nodes) {
  std::u16string out;
  // Depth is bounded by the decoder, so a plain recursive walk is safe.
  const auto walk = [&out](const auto& self, const std::vector<Node>& list, int level) -> void {
    for (const Node& node : list) {
      indent(out, level);
      out += nodeSummary(node);
      out += u'\n';
      // Children follow their parent directly, one level deeper.
      self(self, node.children, level + 1);
    }
  };
  walk(walk, nodes, 0);
  return out;
}

}  // namespace brambix::asn1_inspector
