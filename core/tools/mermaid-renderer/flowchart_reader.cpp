// Reads the flowchart subset that Draw mode can edit: nodes with their shapes,
// node groups joined by "&", every link form, and the lines it keeps untouched.
// Anything else is refused with the line it is on, so an edit never drops text.
#include <optional>
#include <unordered_map>

#include "core/lib/js/whitespace.h"
#include "core/lib/text/utf16.h"
#include "core/tools/mermaid-renderer/flowchart.h"
#include "core/tools/mermaid-renderer/flowchart_text.h"
#include "core/tools/mermaid-renderer/name_chars.h"

namespace brambix::mermaid_renderer {
namespace {

using View = std::u16string_view;

// Lowers only ASCII A to Z and passes every other code unit through, so the header-word checks
// stay ASCII-only.
char16_t lowerAscii(char16_t c) { return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c - 'A' + 'a') : c; }

// The boundary test of startsWithWord: "graphs" does not start with the word "graph", and
// "classic" does not start with "class", but "graph;" starts with "graph".
bool isAsciiWord(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// `word` at the start of `text` (ASCII, case as given or ignored) followed by an
// ASCII word boundary.
bool startsWithWord(View text, std::u16string_view word, bool ignoreCase = false) {
  if (text.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char16_t a = ignoreCase ? lowerAscii(text[i]) : text[i];
    const char16_t b = ignoreCase ? lowerAscii(word[i]) : word[i];
    if (a != b) return false;
  }
  // The word must end the text or be followed by a character that is not an ASCII word character,
  // so any non-ASCII unit also counts as a boundary.
  return text.size() == word.size() || !isAsciiWord(text[word.size()]);
}

// Errors point at column 1 of a 1-based line number; the message carries the detail.
Error lineError(std::string message, std::size_t line) {
  return makeError(std::move(message), Position{static_cast<int>(line), 1, -1});
}

// The header: `^(flowchart|graph)\b(?:[ \t]+(TB|TD|BT|LR|RL)\b)?[ \t]*;?`, any case.
struct Header {
  std::u16string keyword;
  std::u16string direction;
  std::size_t end;  // where the rest of the line starts
};

// The keyword and direction are stored as the lowercase and uppercase constants rather than as
// written, so "FLOWCHART rl;" reads as flowchart RL.
std::optional<Header> readHeader(View line) {
  Header header;
  for (View keyword : {View(u"flowchart"), View(u"graph")}) {
    if (startsWithWord(line, keyword, true)) header.keyword = keyword;
  }
  if (header.keyword.empty()) return std::nullopt;
  std::size_t at = header.keyword.size();
  // A direction counts only after at least one space or tab. An unknown word there, as in
  // "flowchart XY", is not consumed and is later read as a node.
  std::size_t spaces = at;
  while (spaces < line.size() && (line[spaces] == ' ' || line[spaces] == '\t')) ++spaces;
  // Without a direction the chart gets TD, and the writer then always prints it.
  header.direction = u"TD";
  if (spaces > at) {
    for (View direction : {View(u"TB"), View(u"TD"), View(u"BT"), View(u"LR"), View(u"RL")}) {
      if (startsWithWord(line.substr(spaces), direction, true)) {
        header.direction = direction;
        at = spaces + direction.size();
        break;
      }
    }
  }
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  // One optional ";" ends the header. Anything after it, as in "graph LR; A-->B", starts at end
  // and is read as statements.
  if (at < line.size() && line[at] == ';') ++at;
  header.end = at;
  return header;
}

// Stops an unquoted shape label at the first bracket that is not its closing, so "A[/x]" cannot be
// read as a parallelogram.
bool isBracket(char16_t c) { return c == '[' || c == ']' || c == '(' || c == ')' || c == '{' || c == '}'; }

// Splits a line at ";" outside quotes, brackets and "|…|" labels.
std::vector<View> splitStatements(View line) {
  std::vector<View> statements;
  int depth = 0;
  bool quoted = false;
  bool piped = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char16_t c = line[i];
    if (quoted) {
      quoted = c != '"';
    } else if (c == '"') {
      quoted = true;
    } else if (piped) {
      piped = c != '|';
    } else if (c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == ')' || c == ']' || c == '}') {
      if (depth > 0) --depth;
    } else if (c == '|' && depth == 0) {
      piped = true;
    } else if (c == ';' && depth == 0) {
      statements.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  statements.push_back(line.substr(start));
  return statements;
}

// One statement: a node group, then any number of (link, node group) pairs.
class StatementReader {
 public:
  // The index is shared by every statement of the text. It maps an id to its place in chart.nodes,
  // so later mentions update the same node.
  StatementReader(View text, Flowchart& chart, std::unordered_map<std::u16string, std::size_t>& index)
      : s_(text), chart_(chart), index_(index) {}

  // Succeeds only when the whole statement is consumed. Each link joins every node of the group
  // before it to every node after it, in order, and the right group becomes the left of the next
  // link. For example, "A & B --> C" gives A to C and B to C, and "A --> B --> A" gives A to B,
  // then B to A.
  bool read() {
    std::vector<std::u16string> before;
    if (!group(before)) return false;
    for (;;) {
      skipSpace();
      if (at_ == s_.size()) return true;
      Edge link;
      if (!readLink(link)) return false;
      std::vector<std::u16string> after;
      if (!group(after)) return false;
      for (const auto& from : before) {
        for (const auto& to : after) {
          Edge edge = link;
          edge.from = from;
          edge.to = to;
          chart_.edges.push_back(std::move(edge));
        }
      }
      before = std::move(after);
    }
  }

 private:
  void skipSpace() {
    while (at_ < s_.size() && js::isJsWhitespace(s_[at_])) ++at_;
  }
  // Clamps the position, so a check past the end just fails instead of substr throwing.
  bool startsWith(std::size_t at, View prefix) const { return s_.substr(std::min(at, s_.size())).starts_with(prefix); }
  // Returns 0 when at is past the end or holds another character.
  std::size_t run(std::size_t at, char16_t c) const {
    std::size_t end = at;
    while (end < s_.size() && s_[end] == c) ++end;
    return end - at;
  }

  // Reads node ids separated by "&" with optional whitespace. A missing id after "&" fails the
  // statement.
  bool group(std::vector<std::u16string>& ids) {
    for (;;) {
      skipSpace();
      std::u16string id;
      if (!node(id)) return false;
      ids.push_back(std::move(id));
      skipSpace();
      if (at_ >= s_.size() || s_[at_] != '&') return true;
      ++at_;
    }
  }

  // The label inside a shape's brackets starting at `at`, and where the shape ends.
  std::optional<std::pair<View, std::size_t>> shapeLabel(std::size_t at, View close) const {
    // A quoted label wins only when the closing brackets follow the closing quote at once, so A["a
    // (b) ]"] keeps its brackets. Otherwise the quote is scanned as plain text.
    if (at < s_.size() && s_[at] == '"') {
      const std::size_t quote = s_.find(u'"', at + 1);
      if (quote != View::npos && startsWith(quote + 1, close)) {
        return std::make_pair(s_.substr(at + 1, quote - at - 1), quote + 1 + close.size());
      }
    }
    // Takes the first closing found. The closing check comes before the bracket check because
    // closings themselves start with brackets.
    for (std::size_t i = at; i < s_.size(); ++i) {
      if (startsWith(i, close)) return std::make_pair(s_.substr(at, i - at), i + close.size());
      if (isBracket(s_[i])) break;
    }
    return std::nullopt;
  }

  // A first mention adds a Rect node labelled with its id. Shapes are tried in table order, and
  // the first whose opening and closing both fit wins: "A[/x]" fails both "[/" shapes and becomes
  // a Rect labelled "/x". A bare later mention keeps the node's shape, while a later bracketed one
  // replaces its shape and label.
  bool node(std::u16string& id) {
    const std::size_t length = wordRun(s_, at_);
    if (length == 0) return false;
    id = s_.substr(at_, length);
    at_ += length;
    auto found = index_.find(id);
    if (found == index_.end()) {
      found = index_.emplace(id, chart_.nodes.size()).first;
      chart_.nodes.push_back(Node{id, id, Shape::Rect, {}});
    }
    Node& entry = chart_.nodes[found->second];
    for (const auto& shape : kShapes) {
      if (!startsWith(at_, shape.open)) continue;
      const auto label = shapeLabel(at_ + shape.open.size(), shape.close);
      if (!label) continue;
      entry.shape = shape.shape;
      // The label is trimmed even when it was quoted; then each "#quot;" is turned back into a
      // double quote.
      entry.label = unescapeLabel(js::trimJs(label->first));
      at_ = label->second;
      break;
    }
    // The class name may also hold "-". An empty one, as in "A:::", fails the statement.
    if (startsWith(at_, u":::")) {
      const std::size_t name = wordRun(s_, at_ + 3, u'-');
      if (name == 0) return false;
      entry.className = s_.substr(at_ + 3, name);
      at_ += 3 + name;
    }
    return true;
  }

  // A head character at `at`: ">" always, "o" and "x" only when no word character follows.
  std::optional<Head> headAt(std::size_t at) const {
    if (at >= s_.size()) return std::nullopt;
    if (s_[at] == '>') return Head::Arrow;
    if (s_[at] != 'o' && s_[at] != 'x') return std::nullopt;
    // Checks the whole code point after "o" or "x". In "A --oB" the "o" is part of the id oB, so
    // it is no head and the link fails.
    if (at + 1 < s_.size() && isWordChar(text::codePointAt(s_, at + 1).codePoint)) return std::nullopt;
    return s_[at] == 'o' ? Head::Circle : Head::Cross;
  }

  // A run of `c` (solid "-" or thick "=") at `at` that closes a link: at least 2
  // with a head, 3 without. Sets the head and length and answers the end.
  std::optional<std::size_t> closingRun(std::size_t at, char16_t c, Edge& edge) const {
    // A head is tried first. "---->" is 4 dashes plus ">", so length 2, and "---x" is a cross of
    // length 1. A run of 3 or more ends the link only when no head follows; "----" gives length 1.
    const std::size_t count = run(at, c);
    if (count >= 2) {
      if (const auto head = headAt(at + count)) {
        edge.head = *head;
        edge.length = static_cast<int>(count - 2);
        return at + count + 1;
      }
    }
    if (count >= 3) {
      edge.head = Head::None;
      edge.length = static_cast<int>(count - 3);
      return at + count;
    }
    return std::nullopt;
  }

  // A dotted link's end at `at`: dots, "-" and an optional head.
  std::optional<std::size_t> dottedEnd(std::size_t at, Edge& edge) const {
    // Needs at least one dot and then "-". For example, "-...-" has 3 dots and so length 2; the
    // head is optional.
    const std::size_t dots = run(at, '.');
    if (dots == 0 || !startsWith(at + dots, u"-")) return std::nullopt;
    edge.length = static_cast<int>(dots - 1);
    const std::size_t end = at + dots + 1;
    const auto head = headAt(end);
    edge.head = head ? *head : Head::None;
    return head ? end + 1 : end;
  }

  // The link forms without inline text.
  std::optional<std::size_t> plainLink(std::size_t at, Edge& edge) const {
    // edge.line is set before each attempt because a failed solid run may fall through to the
    // dotted form, which overwrites it.
    if (at < s_.size() && (s_[at] == '-' || s_[at] == '=')) {
      edge.line = s_[at] == '-' ? LineStyle::Solid : LineStyle::Thick;
      if (const auto end = closingRun(at, s_[at], edge)) return end;
    }
    if (startsWith(at, u"-.")) {
      edge.line = LineStyle::Dotted;
      return dottedEnd(at + 1, edge);
    }
    return std::nullopt;
  }

  // "-- text -->", "-. text .->", "== text ==>" and their forms without a head.
  std::optional<std::size_t> textLink(std::size_t at, Edge& edge) const {
    // The text starts right after the two-character opening, and the search for a closing starts
    // one further, so the text spans at least one character. It is trimmed and must not end up
    // empty: in "-- --> B" the only closing follows a lone space, so the link fails. Dots inside
    // the text are skipped when no "-" follows them: "-. v1.2 ..->" closes at "..->", giving
    // length 1.
    const bool dotted = startsWith(at, u"-.");
    if (!dotted && !startsWith(at, u"--") && !startsWith(at, u"==")) return std::nullopt;
    const char16_t c = s_[at];
    edge.line = dotted ? LineStyle::Dotted : c == '-' ? LineStyle::Solid : LineStyle::Thick;
    const std::size_t textStart = at + 2;
    for (std::size_t i = textStart + 1; i < s_.size(); ++i) {
      const auto end = dotted ? (s_[i] == '.' ? dottedEnd(i, edge) : std::nullopt)
                              : (s_[i] == c ? closingRun(i, c, edge) : std::nullopt);
      if (!end) continue;
      const View text = js::trimJs(s_.substr(textStart, i - textStart));
      if (text.empty()) return std::nullopt;
      edge.label = unescapeLabel(text);
      return end;
    }
    return std::nullopt;
  }

  // A leading "<", "o" or "x" directly before "-" or "=" marks both ends. It sets both only when
  // the link has a head, and the marker's own character is not kept, so "<---" reads as a plain
  // "---".
  bool readLink(Edge& edge) {
    std::size_t at = at_;
    bool marker = false;
    if (at + 1 < s_.size() && (s_[at] == '<' || s_[at] == 'o' || s_[at] == 'x') &&
        (s_[at + 1] == '-' || s_[at + 1] == '=')) {
      marker = true;
      ++at;
    }
    // The plain forms are tried first. "-- text -->" fails them because two dashes need a head.
    auto end = plainLink(at, edge);
    if (!end) end = textLink(at, edge);
    if (!end) return false;
    at_ = *end;
    edge.both = marker && edge.head != Head::None;
    skipSpace();
    // A label in bars after the link replaces any inline text, so "-- old -->|new|" keeps "new". A
    // quote right after the opening bar is skipped to its closing quote before the closing bar is
    // searched for. An unclosed quote or bar fails the link.
    if (at_ < s_.size() && s_[at_] == '|') {
      std::size_t close = at_ + 1;
      while (close < s_.size() && js::isJsWhitespace(s_[close])) ++close;
      if (close < s_.size() && s_[close] == '"') close = s_.find(u'"', close + 1);
      if (close != View::npos) close = s_.find(u'|', close + 1);
      if (close == View::npos) return false;
      View label = js::trimJs(s_.substr(at_ + 1, close - at_ - 1));
      // Strips one pair of outer quotes, then trims the inside again.
      if (label.size() >= 2 && label.front() == '"' && label.back() == '"') label = label.substr(1, label.size() - 2);
      edge.label = unescapeLabel(js::trimJs(label));
      at_ = close + 1;
    }
    return true;
  }

  // The statement being read and the reading position within it.
  View s_;
  std::size_t at_ = 0;
  // Nodes and edges go straight into the caller's chart as they are read.
  Flowchart& chart_;
  std::unordered_map<std::u16string, std::size_t>& index_;
};

// Tested on the whole line before any ";" splitting, so "style B fill:#0f0;" is kept in full. The
// words are case-sensitive and must stand alone.
bool isKeptLine(View line) {
  if (line.starts_with(u"%%")) return true;
  for (View word : {View(u"classDef"), View(u"class"), View(u"style"), View(u"linkStyle"), View(u"click"),
                    View(u"accTitle"), View(u"accDescr")}) {
    if (startsWithWord(line, word)) return true;
  }
  return false;
}

// Only whole words refuse a line, so "endpoint --> B" is read as a statement.
std::optional<View> refusedWord(View line) {
  for (View word : {View(u"subgraph"), View(u"end"), View(u"direction")}) {
    if (startsWithWord(line, word)) return word;
  }
  return std::nullopt;
}

// Splits at LF only. An empty text or a trailing LF gives an empty last line, and the result
// always holds at least one line, which the front-matter check relies on.
std::vector<View> splitLines(View text) {
  std::vector<View> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(u'\n', start);
    if (end == View::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

Result<Flowchart> readFlowchart(std::u16string_view text) {
  const auto lines = splitLines(text);
  Flowchart chart;
  std::size_t at = 0;
  if (js::trimJs(lines[0]) == u"---") {
    std::size_t close = 1;
    while (close < lines.size() && js::trimJs(lines[close]) != u"---") ++close;
    if (close < lines.size()) {
      for (; at <= close; ++at) chart.preamble.emplace_back(lines[at]);
    }
  }
  // Blank lines and "%%" lines before the header also go to the preamble as written.
  while (at < lines.size()) {
    const View trimmed = js::trimJs(lines[at]);
    if (!trimmed.empty() && !trimmed.starts_with(u"%%")) break;
    chart.preamble.emplace_back(lines[at]);
    ++at;
  }
  const auto header = at < lines.size() ? readHeader(js::trimJsStart(lines[at])) : std::nullopt;
  // An error has a line only when a non-blank line stands where the header should be. Text that is
  // empty or holds only comments gets no line.
  if (!header) {
    if (at < lines.size()) return lineError(kNotFlowchart, at + 1);
    return makeError(kNotFlowchart);
  }
  chart.keyword = header->keyword;
  chart.direction = header->direction;

  // One index for the whole text, so a node mentioned on several lines is one node.
  std::unordered_map<std::u16string, std::size_t> index;
  for (std::size_t number = at; number < lines.size(); ++number) {
    View line = js::trimJsStart(lines[number]);
    // The header line is trimmed at its start exactly as readHeader saw it, so header->end points
    // into the same view. The rest of that line is then read like any other line.
    if (number == at) line = line.substr(header->end);
    line = js::trimJs(line);
    if (line.empty()) continue;
    // Kept lines are stored trimmed and are tested before refused words and statements.
    if (isKeptLine(line)) {
      chart.extra.emplace_back(line);
      continue;
    }
    if (const auto word = refusedWord(line)) {
      return lineError("Draw mode cannot edit " + text::utf16ToUtf8(*word) +
                           " lines yet. Use the text, or remove line " + std::to_string(number + 1) + ".",
                       number + 1);
    }
    for (View statement : splitStatements(line)) {
      statement = js::trimJs(statement);
      if (statement.empty()) continue;
      // A failure quotes only the trimmed statement, not the whole line.
      if (!StatementReader(statement, chart, index).read()) {
        return lineError(
            "Draw mode cannot read line " + std::to_string(number + 1) + ": " + text::utf16ToUtf8(statement),
            number + 1);
      }
    }
  }
  return chart;
}

}  // namespace brambix::mermaid_renderer
