/*
 * Turns a PhpDocument back into PHP serialize() text without recursion. The write lambda emits a
 * scalar whole, or, for an array or object, only its header and opening brace, and pushes a frame
 * for it. The loop then takes the top frame, writes its next key and value, and closes the brace
 * once the frame's index reaches the entry count. Nesting depth is therefore bounded by the frame
 * vector, not the call stack.
 */
#include "core/tools/php-tools/serialized_writer.h"

#include <string_view>
#include <vector>

namespace brambix::php_tools {
namespace {

// Writes the type letter, the byte count and the quoted bytes, without the trailing ";". For
// example, 's' with "héllo" gives s:6:"héllo", because é is two UTF-8 bytes.
void appendString(std::string& out, char type, std::string_view bytes) {
  out.push_back(type);
  out += ':' + std::to_string(bytes.size()) + ":\"";
  out += bytes;
  out += "\"";
}

// A float's serialized text: the ".0" that JSON needs to keep a whole float a float
// is not PHP's own form ("d:1;").
std::string_view floatText(std::string_view text) {
  // Drops ".0" only when there is no exponent, so "1.0" becomes "1" but "1.0e5" is kept. The size
  // check leaves a bare ".0" unchanged.
  if (text.size() > 2 && text.substr(text.size() - 2) == ".0" && text.find_first_of("eE") == std::string_view::npos)
    text.remove_suffix(2);
  return text;
}

}  // namespace

std::string writeSerialized(const PhpDocument& document) {
  std::string out;
  // Containers whose entries are being written; the writer never recurses.
  struct Frame {
    NodeId container;
    std::size_t next;
  };
  std::vector<Frame> stack;
  auto write = [&](NodeId id) {
    const PhpNode& node = document.node(id);
    switch (node.kind) {
      case PhpKind::Null: out += "N;"; return;
      case PhpKind::Bool: out += node.boolean ? "b:1;" : "b:0;"; return;
      case PhpKind::Int: out += "i:" + node.text + ";"; return;
      case PhpKind::Float:
        out += "d:";
        out += floatText(node.text);
        out += ";";
        return;
      case PhpKind::String:
        appendString(out, 's', node.text);
        out += ";";
        return;
      case PhpKind::Enum:
        appendString(out, 'E', node.text);
        out += ";";
        return;
      case PhpKind::Ref: out += "R:" + node.text + ";"; return;
      case PhpKind::Custom:
        appendString(out, 'C', node.className);
        // The custom payload is written as n:{payload}, where n counts payload bytes, and no ";"
        // follows, as the C: form has none.
        out += ':' + std::to_string(node.text.size()) + ":{" + node.text + "}";
        return;
      case PhpKind::Array:
      case PhpKind::Object:
        if (node.kind == PhpKind::Object) {
          appendString(out, 'O', node.className);
          out += ':' + std::to_string(node.entries.size()) + ":{";
        } else {
          out += "a:" + std::to_string(node.entries.size()) + ":{";
        }
        // The frame starts at entry 0. The closing brace, even for an empty container, is written
        // by the loop below.
        stack.push_back({id, 0});
        return;
    }
  };
  write(document.root);
  while (!stack.empty()) {
    // frame.next is advanced before write(entry.value) is called. A push inside write may
    // reallocate the vector and invalidate this reference, but only after its last use.
    Frame& frame = stack.back();
    const PhpNode& node = document.node(frame.container);
    if (frame.next == node.entries.size()) {
      out += "}";
      stack.pop_back();
      continue;
    }
    const PhpEntry& entry = node.entries[frame.next++];
    // Integer keys are written as i: only in arrays. An object's keys always go out as strings, so
    // key "7" in an object becomes s:1:"7".
    if (entry.intKey && node.kind == PhpKind::Array) {
      out += "i:" + entry.key + ";";
    } else {
      appendString(out, 's', entry.key);
      out += ";";
    }
    write(entry.value);
  }
  return out;
}

}  // namespace brambix::php_tools
