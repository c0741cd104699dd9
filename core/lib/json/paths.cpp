/*
 * Builds the query paths below a value. isPlainKey decides whether a key may follow a dot,
 * appendKeySegment writes it in dot or bracket form, and visitPaths walks depth first with an
 * explicit stack of frames. Each frame keeps its container, the next child's index and the length
 * of its own path, so one shared path string is cut back and extended instead of copied for each
 * level. listPaths collects the visited paths up to a limit.
 */
#include "core/lib/json/paths.h"

#include "core/lib/js/whitespace.h"

namespace brambix::json {

namespace {

// Whether a key can follow a dot: no ".", "[", "]", quotes or JavaScript whitespace.
bool isPlainKey(std::string_view key) {
  if (key.empty()) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(key.data());
  for (std::size_t i = 0; i < key.size();) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      if (c == '.' || c == '[' || c == ']' || c == '\'' || c == '"' || js::isJsWhitespace(c)) return false;
      ++i;
      continue;
    }
    // The lead byte gives the sequence length; only two- and three-byte sequences are decoded and
    // checked for whitespace, and four-byte ones are skipped unchecked.
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    if (length <= 3 && i + length <= key.size()) {
      const char16_t unit =
          length == 2 ? static_cast<char16_t>(((c & 0x1F) << 6) | (p[i + 1] & 0x3F))
                      : static_cast<char16_t>(((c & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F));
      if (js::isJsWhitespace(unit)) return false;
    }
    i += length;
  }
  return true;
}

struct Frame {
  ValueId container;
  std::uint32_t index;
  std::size_t pathLength;  // the container's own path
};

}  // namespace

void appendKeySegment(std::string& path, std::string_view key) {
  if (isPlainKey(key)) {
    // Under the root, key "a" gives "a"; below it, "a.b".
    if (!path.empty()) path.push_back('.');
    path.append(key);
    return;
  }
  // Bracket form escapes backslash and quote: key it's gives ['it\'s'].
  path.append("['", 2);
  for (char c : key) {
    if (c == '\\' || c == '\'') path.push_back('\\');
    path.push_back(c);
  }
  path.append("']", 2);
}

void visitPaths(const Document& document, ValueId value, const std::function<bool(std::string_view)>& visit) {
  std::string path;
  std::vector<Frame> stack;
  auto isContainer = [&](ValueId id) {
    const Kind kind = document.kind(id);
    return kind == Kind::Array || kind == Kind::Object;
  };
  if (isContainer(value)) stack.push_back({value, 0, 0});
  while (!stack.empty()) {
    // The reference is not used after the push below, which can move the stack's storage.
    Frame& frame = stack.back();
    // Cutting back to the frame's own path removes the segment the previous child added.
    path.resize(frame.pathLength);
    ValueId child;
    if (document.kind(frame.container) == Kind::Array) {
      const auto items = document.items(frame.container);
      if (frame.index == items.size()) {
        stack.pop_back();
        continue;
      }
      path.push_back('[');
      path.append(std::to_string(frame.index));
      path.push_back(']');
      child = items[frame.index++];
    } else {
      const auto members = document.members(frame.container);
      if (frame.index == members.size()) {
        stack.pop_back();
        continue;
      }
      appendKeySegment(path, document.text(members[frame.index].key));
      child = members[frame.index++].value;
    }
    // A node is visited before its children are entered; false ends the whole walk.
    if (!visit(path)) return;
    // The child's frame records the path including its own segment.
    if (isContainer(child)) stack.push_back({child, 0, path.size()});
  }
}

std::vector<std::string> listPaths(const Document& document, ValueId value, std::size_t limit) {
  std::vector<std::string> paths;
  // Without this, one path would be added before the callback could stop the walk.
  if (limit == 0) return paths;
  visitPaths(document, value, [&](std::string_view path) {
    paths.emplace_back(path);
    return paths.size() < limit;
  });
  return paths;
}

}  // namespace brambix::json
