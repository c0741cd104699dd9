/*
 * Turns Mermaid erDiagram text into DBML text, or into a list of errors tied to line numbers,
 * never both. importMermaid splits the text into lines, drops front matter, "%%" comments and
 * blank lines, requires erDiagram first, then reads each statement as an ignored directive, a
 * relationship (symbol or word form), or an entity with an optional "{ ... }" attribute block.
 * Entities and relationships gather in an Importer, referring to each other by vector index. Only
 * when no line failed and at least one entity exists does Importer::build run: it chooses or adds
 * primary keys, finds each relationship's foreign-key column in two passes, and prints the Table
 * and Ref blocks.
 */
#include "core/tools/db-diagram/mermaid_import.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "core/lib/js/lower_case.h"
#include "core/lib/js/whitespace.h"
#include "core/lib/json/unicode_letters.h"
#include "core/lib/text/utf16.h"

namespace brambix::db_diagram {
namespace {

using Text = std::u16string;
using View = std::u16string_view;

enum class Card { One, ZeroOrOne, Many, ZeroOrMany };

bool isMany(Card card) { return card == Card::Many || card == Card::ZeroOrMany; }
bool mayBeZero(Card card) { return card == Card::ZeroOrOne || card == Card::ZeroOrMany; }

// One attribute line of an entity block; pk, fk and uk come from the key words or a leading "*" on
// the name.
struct Attribute {
  Text type;
  Text name;
  bool pk = false;
  bool fk = false;
  bool uk = false;
  Text comment;
  // Kept apart from comment so that an empty quoted comment still prints a note setting.
  bool hasComment = false;
  // Columns the import made itself; the output marks them with a trailing "// Added by the
  // import".
  bool added = false;
  // Set once a link claims the column, so that candidates() never offers it to a second link.
  bool usedAsForeignKey = false;
};

struct Entity {
  Text name;
  std::vector<Attribute> attributes;
};

// left and right are indices into Importer::entities, in the order the line wrote them.
struct Relationship {
  std::size_t left;
  std::size_t right;
  Card leftCard;
  Card rightCard;
  Text label;
};

// ASCII is tested directly; every other code point goes to the JSON letter and digit tables.
bool isLetterOrDigit(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return json::isNonAsciiLetter(c) || json::isNonAsciiDigit(c);
}

bool isAsciiWord(char16_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isSpace(char16_t c) { return js::isJsWhitespace(c); }

char32_t lower(char32_t c) { return js::lowerCase(c).to; }

// A lowered code point can expand to two, so the second one is appended when it is non-zero.
Text lowerText(View text) {
  Text out;
  for (std::size_t at = 0; at < text.size();) {
    const auto point = text::codePointAt(text, at);
    const auto lowered = js::lowerCase(point.codePoint);
    text::appendUtf16(out, lowered.to);
    if (lowered.second != 0) text::appendUtf16(out, lowered.second);
    at += point.units;
  }
  return out;
}

// Lower-cased, with every character other than letters and digits removed.
Text compared(View text) {
  Text out;
  for (std::size_t at = 0; at < text.size();) {
    const auto point = text::codePointAt(text, at);
    if (isLetterOrDigit(point.codePoint)) text::appendUtf16(out, lower(point.codePoint));
    at += point.units;
  }
  return out;
}

// Digits and letters without a lower-case form are never capitals, because lowering leaves them
// unchanged.
bool isCapital(char32_t c) { return isLetterOrDigit(c) && lower(c) != c; }
bool isSmallOrDigit(char32_t c) { return isLetterOrDigit(c) && !isCapital(c); }

// customerOrder and Customer-Order both give customer_order.
Text snakeCase(View text) {
  // "HTTPServer" gives "httpserver": an underscore goes before a capital only when the previous
  // character is small or a digit, never between two capitals.
  Text out;
  bool gap = false;
  char32_t previous = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto point = text::codePointAt(text, at);
    at += point.units;
    if (!isLetterOrDigit(point.codePoint)) {
      gap = true;
      previous = 0;
      continue;
    }
    // A run of separators becomes one underscore, and leading separators none, because out is
    // still empty then.
    if (gap && !out.empty()) out += u'_';
    gap = false;
    if (isCapital(point.codePoint) && previous != 0 && isSmallOrDigit(previous)) out += u'_';
    out += lowerText(std::u16string_view(text.data() + at - point.units, point.units));
    previous = point.codePoint;
  }
  return out;
}

// A piece of the text that is empty past its end (substr would throw).
View piece(View text, std::size_t at, std::size_t count) { return at > text.size() ? View() : text.substr(at, count); }

// The word must end at a non-word ASCII character, so "erDiagram{" matches erDiagram but
// "erDiagrams" does not.
bool startsWithWord(View line, View word) {
  if (line.size() < word.size() || line.substr(0, word.size()) != word) return false;
  return line.size() == word.size() || !isAsciiWord(line[word.size()]);
}

std::size_t skipSpaces(View text, std::size_t at) {
  while (at < text.size() && isSpace(text[at])) ++at;
  return at;
}

struct Name {
  Text name;
  std::size_t end;
};

// An entity name (a run of letters, digits, "_" and "-", or double-quoted), with
// an optional "[alias]" and ":::class" after it.
std::optional<Name> readName(View text, std::size_t at) {
  Name result;
  // An unclosed or empty quoted name is not a name at all.
  if (at < text.size() && text[at] == u'"') {
    const auto close = text.find(u'"', at + 1);
    if (close == View::npos || close == at + 1) return std::nullopt;
    result.name = Text(text.substr(at + 1, close - at - 1));
    at = close + 1;
  } else {
    const auto start = at;
    while (at < text.size()) {
      const auto point = text::codePointAt(text, at);
      if (!(isLetterOrDigit(point.codePoint) || point.codePoint == '_' || point.codePoint == '-')) break;
      at += point.units;
    }
    if (at == start) return std::nullopt;
    result.name = Text(text.substr(start, at - start));
  }
  // Spaces before "[" are skipped only when an alias follows; an unmatched "[" is left in place,
  // so the caller sees it as extra text.
  if (auto next = skipSpaces(text, at); next < text.size() && text[next] == u'[') {
    const auto close = text.find(u']', next);
    if (close != View::npos) at = close + 1;
  }
  // The ":::class" suffix must follow with no space between.
  if (piece(text, at, 3) == u":::") {
    at += 3;
    while (at < text.size() && (isAsciiWord(text[at]) || text[at] == u'-')) ++at;
  }
  result.end = at;
  return result;
}

// A symbol relationship is six units: a left mark, "--" or "..", then a right mark, as in
// "||--o{".
constexpr std::array<std::pair<std::u16string_view, Card>, 4> kLeftMarks{
    {{u"||", Card::One}, {u"|o", Card::ZeroOrOne}, {u"}|", Card::Many}, {u"}o", Card::ZeroOrMany}}};
constexpr std::array<std::pair<std::u16string_view, Card>, 4> kRightMarks{
    {{u"||", Card::One}, {u"o|", Card::ZeroOrOne}, {u"|{", Card::Many}, {u"o{", Card::ZeroOrMany}}};
// readPhrase requires whitespace after each phrase, so "1" cannot match the start of "1+" and the
// order of the table does not decide between them.
constexpr std::array<std::pair<std::u16string_view, Card>, 12> kCardWords{{
    {u"only one", Card::One},
    {u"1", Card::One},
    {u"zero or one", Card::ZeroOrOne},
    {u"one or zero", Card::ZeroOrOne},
    {u"one or more", Card::Many},
    {u"one or many", Card::Many},
    {u"many(1)", Card::Many},
    {u"1+", Card::Many},
    {u"zero or more", Card::ZeroOrMany},
    {u"zero or many", Card::ZeroOrMany},
    {u"many(0)", Card::ZeroOrMany},
    {u"0+", Card::ZeroOrMany},
}};

// A phrase at `at`, any case, a space in it matching a run of whitespace, followed
// by whitespace; answers the position after that whitespace.
std::optional<std::size_t> readPhrase(View text, std::size_t at, View phrase) {
  // Each unit is lowered on its own; the phrases are ASCII, so "Zero  OR\tone " matches "zero or
  // one".
  for (const char16_t c : phrase) {
    if (c == u' ') {
      if (at >= text.size() || !isSpace(text[at])) return std::nullopt;
      at = skipSpaces(text, at);
      continue;
    }
    if (at >= text.size() || lower(text[at]) != lower(c)) return std::nullopt;
    ++at;
  }
  if (at >= text.size() || !isSpace(text[at])) return std::nullopt;
  return skipSpaces(text, at);
}

// The first phrase that matches wins, and the answer is the card plus the position after the
// following whitespace.
std::optional<std::pair<Card, std::size_t>> readCardWords(View text, std::size_t at) {
  for (const auto& [phrase, card] : kCardWords) {
    if (auto end = readPhrase(text, at, phrase)) return std::make_pair(card, *end);
  }
  return std::nullopt;
}

struct ReadRelationship {
  Text left;
  Text right;
  Card leftCard;
  Card rightCard;
  Text label;
};

// The optional ": label" ending a relationship; false when other text follows.
bool readLabel(View text, std::size_t at, Text& label) {
  at = skipSpaces(text, at);
  if (at == text.size()) return true;
  if (text[at] != u':') return false;
  View rest = js::trimJs(text.substr(at + 1));
  if (rest.size() >= 2 && rest.front() == u'"' && rest.back() == u'"') rest = rest.substr(1, rest.size() - 2);
  label = Text(rest);
  return true;
}

// Both cards default to One and are overwritten by whichever form matches.
std::optional<ReadRelationship> readRelationship(View line) {
  const auto left = readName(line, 0);
  if (!left) return std::nullopt;
  ReadRelationship rel{left->name, {}, Card::One, Card::One, {}};
  std::size_t at = skipSpaces(line, left->end);
  bool symbols = false;
  // Only the first left mark that matches is tried; when no dashes or no right mark follow it,
  // symbols stays false and the word form is tried from the same position.
  for (const auto& [mark, card] : kLeftMarks) {
    if (piece(line, at, 2) != mark) continue;
    const auto dash = piece(line, at + 2, 2);
    if (dash != u"--" && dash != u"..") break;
    for (const auto& [rightMark, rightCard] : kRightMarks) {
      if (piece(line, at + 4, 2) == rightMark) {
        rel.leftCard = card;
        rel.rightCard = rightCard;
        at += 6;
        symbols = true;
      }
    }
    break;
  }
  if (!symbols) {
    // "A||--o{B" works with no spaces, but in "A one or more to 1 B" the cards must be set apart
    // from the name.
    if (at == left->end) return std::nullopt;  // the word form needs a space after the name
    auto first = readCardWords(line, at);
    if (!first) return std::nullopt;
    rel.leftCard = first->first;
    at = first->second;
    // The word form reads as: card words, optionally "optionally", "to", then card words again.
    if (auto optionally = readPhrase(line, at, u"optionally")) at = *optionally;
    auto to = readPhrase(line, at, u"to");
    if (!to) return std::nullopt;
    auto second = readCardWords(line, *to);
    if (!second) return std::nullopt;
    rel.rightCard = second->first;
    at = second->second;
  }
  at = skipSpaces(line, at);
  const auto right = readName(line, at);
  if (!right) return std::nullopt;
  rel.right = right->name;
  // Any text after the right name other than ": label" makes the whole line not a relationship.
  if (!readLabel(line, right->end, rel.label)) return std::nullopt;
  return rel;
}

// "type name", then PK, FK, UK separated by spaces or commas, then a "comment".
std::optional<Attribute> readAttribute(View line) {
  Attribute attribute;
  std::size_t at = 0;
  auto token = [&]() -> View {
    const auto start = at;
    while (at < line.size() && !isSpace(line[at])) ++at;
    return line.substr(start, at - start);
  };
  attribute.type = Text(token());
  at = skipSpaces(line, at);
  // A quote where the name should be means the comment came before a name.
  if (at < line.size() && line[at] == u'"') return std::nullopt;
  View name = token();
  if (attribute.type.empty() || name.empty()) return std::nullopt;
  // A leading "*" is the Mermaid primary-key mark; a bare "*" leaves no name.
  if (name.front() == u'*') {
    attribute.pk = true;
    name.remove_prefix(1);
    if (name.empty()) return std::nullopt;
  }
  attribute.name = Text(name);
  // Keys follow the name after a space; one comma may stand between keys ("PK, FK", "PK,FK").
  bool afterKey = false;
  while (true) {
    const auto before = at;
    bool comma = false;
    // The comma is accepted only after a key and only once per gap, so "PK,,FK" and a comma right
    // after the name are rejected.
    while (at < line.size() && (isSpace(line[at]) || (line[at] == u',' && afterKey && !comma))) {
      comma = comma || line[at] == u',';
      ++at;
    }
    // A trailing comma, as in "int id PK,", is rejected.
    if (at == line.size()) return comma ? std::nullopt : std::optional(attribute);
    if (at == before) return std::nullopt;
    // A comma before the comment, as in 'PK, "note"', is rejected.
    if (comma && line[at] == u'"') return std::nullopt;
    if (line[at] == u'"') {
      const auto close = line.find(u'"', at + 1);
      // The closing quote must end the line, apart from spaces.
      if (close == View::npos || skipSpaces(line, close + 1) != line.size()) return std::nullopt;
      attribute.comment = Text(line.substr(at + 1, close - at - 1));
      attribute.hasComment = true;
      return attribute;
    }
    if (at + 2 > line.size()) return std::nullopt;
    // Keys are two units compared without case, so "Pk" counts; they must end at a space, a comma
    // or the line's end, which rejects "PKFK".
    const auto key = lowerText(line.substr(at, 2));
    const bool ends = at + 2 == line.size() || isSpace(line[at + 2]) || line[at + 2] == u',';
    if (!ends) return std::nullopt;
    if (key == u"pk")
      attribute.pk = true;
    else if (key == u"fk")
      attribute.fk = true;
    else if (key == u"uk")
      attribute.uk = true;
    else
      return std::nullopt;
    at += 2;
    afterKey = true;
  }
}

// An ASCII identifier prints bare; anything else, such as "order-item", prints in double quotes
// with backslash and quote escaped.
bool plainName(View name) {
  if (name.empty()) return false;
  if (!((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z') || name[0] == '_')) return false;
  return std::all_of(name.begin(), name.end(), isAsciiWord);
}

Text writtenName(View name) {
  if (plainName(name)) return Text(name);
  Text out = u"\"";
  for (const char16_t c : name) {
    if (c == u'\\' || c == u'"') out += u'\\';
    out += c;
  }
  return out + u"\"";
}

// ^[A-Za-z_]\w*(\(\d+(,\d+)?\))?(\[\])?$
bool plainType(View type) {
  std::size_t at = 0;
  auto digits = [&]() {
    const auto start = at;
    while (at < type.size() && type[at] >= '0' && type[at] <= '9') ++at;
    return at > start;
  };
  if (type.empty() || !((type[0] >= 'a' && type[0] <= 'z') || (type[0] >= 'A' && type[0] <= 'Z') || type[0] == '_'))
    return false;
  while (at < type.size() && isAsciiWord(type[at])) ++at;
  if (at < type.size() && type[at] == u'(') {
    ++at;
    if (!digits()) return false;
    if (at < type.size() && type[at] == u',') {
      ++at;
      if (!digits()) return false;
    }
    if (at >= type.size() || type[at] != u')') return false;
    ++at;
  }
  if (type.substr(at) == u"[]") at += 2;
  return at == type.size();
}

Text writtenType(View type) {
  if (plainType(type)) return Text(type);
  Text out = u"\"";
  for (const char16_t c : type) {
    if (c == u'"') out += u'\\';
    out += c;
  }
  return out + u"\"";
}

// Notes print in single quotes, escaping backslash and single quote.
Text writtenNote(View note) {
  Text out = u"'";
  for (const char16_t c : note) {
    if (c == u'\\' || c == u'\'') out += u'\\';
    out += c;
  }
  return out + u"'";
}

class Importer {
 public:
  std::vector<Entity> entities;
  std::vector<Relationship> relationships;

  // Names match exactly, case included; an unknown name appends a new entity and answers its
  // index.
  std::size_t entity(const Text& name) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
      if (entities[i].name == name) return i;
    }
    entities.push_back(Entity{name, {}});
    return entities.size() - 1;
  }

  // The key without creating one: the first PK attribute, else one named id.
  std::optional<std::size_t> existingKey(const Entity& e) const {
    for (std::size_t i = 0; i < e.attributes.size(); ++i) {
      if (e.attributes[i].pk) return i;
    }
    for (std::size_t i = 0; i < e.attributes.size(); ++i) {
      if (lowerText(e.attributes[i].name) == u"id") return i;
    }
    return std::nullopt;
  }

  // The added id goes in front, which moves every other attribute of that entity up by one index,
  // so keys must exist before any attribute index is stored for that entity.
  std::size_t key(std::size_t index) {
    Entity& e = entities[index];
    if (auto found = existingKey(e)) return *found;
    Attribute id;
    id.type = u"integer";
    id.name = u"id";
    id.pk = true;
    id.added = true;
    e.attributes.insert(e.attributes.begin(), id);
    return 0;
  }

  Text build();

 private:
  // child is the side that holds the foreign key; a many-to-many link has no column and joins the
  // two keys.
  struct Link {
    std::size_t child;
    std::size_t parent;
    Card childCard;
    Card parentCard;
    std::optional<std::size_t> column;  // the child's foreign-key attribute
    bool manyToMany = false;
  };

  // Parent names as compared: as they are and without a final "s" or "es".
  static std::vector<Text> parentForms(const Text& parent) {
    // "Categories" gives "categories", "categorie" and "categori"; a one-letter "s" keeps only
    // itself.
    std::vector<Text> forms{compared(parent)};
    const Text base = forms.front();
    if (base.size() > 1 && base.back() == u's') forms.push_back(base.substr(0, base.size() - 1));
    if (base.size() > 2 && base.substr(base.size() - 2) == u"es") forms.push_back(base.substr(0, base.size() - 2));
    return forms;
  }

  // Every child attribute except its own key and columns already claimed by another link.
  std::vector<std::size_t> candidates(std::size_t child) const {
    const Entity& e = entities[child];
    const auto own = existingKey(e);
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < e.attributes.size(); ++i) {
      if ((!own || *own != i) && !e.attributes[i].usedAsForeignKey) out.push_back(i);
    }
    return out;
  }
};

// links[i] is built from relationships[i], and the passes below rely on that to read each link's
// label.
Text Importer::build() {
  std::vector<Link> links;
  for (const auto& rel : relationships) {
    // Keys are made for parents, and for both sides of many-to-many, here, before any column index
    // is recorded, because key() can shift attribute indices.
    Link link{};
    if (isMany(rel.leftCard) && isMany(rel.rightCard)) {
      link = Link{rel.left, rel.right, rel.leftCard, rel.rightCard, std::nullopt, true};
      key(rel.left);
      key(rel.right);
    } else {
      // The many side is the child; with neither many, the optional side is the child when the
      // other is mandatory, else the right one is. "A ||--o| B" makes B the child, "A |o--|| B"
      // makes A.
      const bool leftIsChild =
          isMany(rel.leftCard) || (!isMany(rel.rightCard) && mayBeZero(rel.leftCard) && !mayBeZero(rel.rightCard));
      link = leftIsChild ? Link{rel.left, rel.right, rel.leftCard, rel.rightCard, std::nullopt, false}
                         : Link{rel.right, rel.left, rel.rightCard, rel.leftCard, std::nullopt, false};
      key(link.parent);
    }
    links.push_back(link);
  }

  // First pass: the label, else parent name plus the key name or "id".
  for (std::size_t i = 0; i < links.size(); ++i) {
    Link& link = links[i];
    if (link.manyToMany) continue;
    Entity& child = entities[link.child];
    const Entity& parent = entities[link.parent];
    // For parent "Customers" with key "id", wanted holds "customersid" and "customerid", so a
    // child column "customer_id" matches.
    const Text keyName = compared(parent.attributes[key(link.parent)].name);
    const Text label = compared(relationships[i].label);
    std::vector<Text> wanted;
    for (const auto& form : parentForms(parent.name)) {
      wanted.push_back(form + keyName);
      wanted.push_back(form + u"id");
    }
    const auto pool = candidates(link.child);
    for (const auto index : pool) {
      // The label names the column first: ": customer_ref" claims a column "customer_ref" before
      // any name guess.
      if (!label.empty() && compared(child.attributes[index].name) == label) {
        link.column = index;
        break;
      }
    }
    if (!link.column) {
      for (const auto index : pool) {
        const Text name = compared(child.attributes[index].name);
        if (std::find(wanted.begin(), wanted.end(), name) != wanted.end()) {
          link.column = index;
          break;
        }
      }
    }
    // Claiming the column here keeps a later link in this pass from taking the same one.
    if (link.column) child.attributes[*link.column].usedAsForeignKey = true;
  }

  // Second pass: FK-marked attributes, the longest parent names first; else a new column.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < links.size(); ++i) {
    if (!links[i].manyToMany && !links[i].column) order.push_back(i);
  }
  // Longer parent names go first, so with parents User and UserGroup, UserGroup claims
  // "user_group_id" before User, whose form "user" is also inside it.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return entities[links[a].parent].name.size() > entities[links[b].parent].name.size();
  });
  for (const auto i : order) {
    Link& link = links[i];
    Entity& child = entities[link.child];
    const auto forms = parentForms(entities[link.parent].name);
    std::vector<std::size_t> marked;
    for (const auto index : candidates(link.child)) {
      if (child.attributes[index].fk) marked.push_back(index);
    }
    for (const auto index : marked) {
      const Text name = compared(child.attributes[index].name);
      if (std::any_of(forms.begin(), forms.end(),
                      [&](const Text& form) { return !form.empty() && name.find(form) != Text::npos; })) {
        link.column = index;
        break;
      }
    }
    // A single FK-marked candidate is taken even when no name matches.
    if (!link.column && marked.size() == 1) link.column = marked.front();
    if (!link.column) {
      const Entity& parent = entities[link.parent];
      const Attribute& parentKey = parent.attributes[key(link.parent)];
      Attribute added;
      added.type = parentKey.type;
      // Parent "OrderItem" with key "id" gives a new column "order_item_id" of the key's type.
      added.name = snakeCase(parent.name) + u"_" + snakeCase(parentKey.name);
      added.added = true;
      child.attributes.push_back(added);
      link.column = child.attributes.size() - 1;
    }
    child.attributes[*link.column].usedAsForeignKey = true;
    // Setting fk keeps the claimed column in the FK-marked set; usedAsForeignKey already hides it
    // from the candidates of later links.
    child.attributes[*link.column].fk = true;
  }

  // Entities that end with no attribute at all get a key.
  for (std::size_t i = 0; i < entities.size(); ++i) {
    // Such entities are never the child of a link, so the id inserted in front moves no stored
    // column.
    if (entities[i].attributes.empty()) key(i);
  }

  Text out;
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const Entity& e = entities[i];
    if (i > 0) out += u"\n";
    out += u"Table " + writtenName(e.name) + u" {\n";
    std::size_t width = 0;
    // Names are padded to the widest written name, quotes included, so the types line up.
    for (const auto& a : e.attributes) width = std::max(width, writtenName(a.name).size());
    for (const auto& a : e.attributes) {
      Text name = writtenName(a.name);
      name.append(width - name.size(), u' ');
      out += u"  " + name + u" " + writtenType(a.type);
      std::vector<Text> settings;
      if (a.pk) settings.emplace_back(u"pk");
      // Unique is dropped on a key column.
      if (a.uk && !a.pk) settings.emplace_back(u"unique");
      if (a.hasComment) settings.push_back(u"note: " + writtenNote(a.comment));
      if (!settings.empty()) {
        out += u" [";
        for (std::size_t s = 0; s < settings.size(); ++s) out += (s > 0 ? u", " : u"") + settings[s];
        out += u"]";
      }
      if (a.added) out += u" // Added by the import";
      out += u"\n";
    }
    out += u"}\n";
  }
  if (!links.empty()) out += u"\n";
  for (std::size_t i = 0; i < links.size(); ++i) {
    const Link& link = links[i];
    const auto ref = [&](std::size_t entity, std::size_t attribute) {
      return writtenName(entities[entity].name) + u"." + writtenName(entities[entity].attributes[attribute].name);
    };
    // ">" when the child side is many, "-" for one-to-one; "?" goes before for an optional child
    // side and after for an optional parent side, so "A }o--|| B" gives "A.b_id ?> B.id".
    Text op = link.manyToMany ? u"<>" : isMany(link.childCard) ? u">" : u"-";
    if (mayBeZero(link.childCard)) op = u"?" + op;
    if (mayBeZero(link.parentCard)) op += u"?";
    // For many-to-many the child side of the Ref is its key, made earlier in build.
    const std::size_t childColumn = link.manyToMany ? key(link.child) : *link.column;
    out += u"Ref: " + ref(link.child, childColumn) + u" " + op + u" " + ref(link.parent, key(link.parent));
    const Text& label = relationships[i].label;
    if (!js::trimJs(label).empty()) {
      Text collapsed;
      bool space = false;
      // Whitespace runs in the label shrink to one space, and leading or trailing ones are
      // dropped, since the label ends up in a one-line comment.
      for (const char16_t c : label) {
        if (isSpace(c)) {
          space = true;
          continue;
        }
        if (space && !collapsed.empty()) collapsed += u' ';
        space = false;
        collapsed += c;
      }
      out += u" // " + collapsed;
    }
    out += u"\n";
  }
  return out;
}

// Lines starting with these words are skipped whole.
constexpr std::array<std::u16string_view, 8> kIgnored{u"direction", u"title",    u"accTitle", u"accDescr",
                                                      u"style",     u"classDef", u"class",    u"linkStyle"};

// Every reported line error points at column 1 of that line.
Error lineError(std::string message, int line) { return makeError(std::move(message), Position{line, 1, -1}); }

}  // namespace

MermaidImport importMermaid(std::u16string_view text) {
  struct Line {
    Text text;
    int number;
  };
  // Lines split on "\n" with one trailing "\r" removed; numbers below count every raw line, front
  // matter and blanks included.
  std::vector<Text> raw;
  for (std::size_t start = 0;;) {
    const auto feed = text.find(u'\n', start);
    View line = text.substr(start, feed == View::npos ? View::npos : feed - start);
    if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
    raw.emplace_back(line);
    if (feed == View::npos) break;
    start = feed + 1;
  }

  std::size_t first = 0;
  // Front matter starts only with a line that is exactly "---" and runs to the next such line.
  if (!raw.empty() && raw[0] == u"---") {
    std::size_t close = 1;
    while (close < raw.size() && raw[close] != u"---") ++close;
    if (close == raw.size()) return {{}, {lineError("Close the front matter with ---.", 1)}};
    first = close + 1;
  }

  std::vector<Line> statements;
  for (std::size_t i = first; i < raw.size(); ++i) {
    View line = raw[i];
    // A "%%" anywhere starts a comment, even inside quotes.
    if (auto comment = line.find(u"%%"); comment != View::npos) line = line.substr(0, comment);
    line = js::trimJs(line);
    if (!line.empty()) statements.push_back(Line{Text(line), static_cast<int>(i + 1)});
  }
  // No position is given, so this error has no line.
  if (statements.empty()) return {{}, {makeError("Paste a Mermaid erDiagram to import.")}};
  if (!startsWithWord(statements[0].text, u"erDiagram")) {
    return {{}, {lineError("Start the text with erDiagram.", statements[0].number)}};
  }
  {
    // "erDiagram" is nine units; text after it on the same line stays as a statement with that
    // line's number.
    const Text rest(js::trimJs(View(statements[0].text).substr(9)));
    if (rest.empty())
      statements.erase(statements.begin());
    else
      statements[0].text = rest;
  }

  Importer importer;
  std::vector<Error> errors;
  std::optional<std::size_t> block;
  bool inDescription = false;
  // Every bad attribute gets the same message, one per line.
  const auto badAttribute = [&](int line) {
    errors.push_back(
        lineError("Write each attribute as: type name, then PK, FK, UK, and a \"comment\" if you need them.", line));
  };
  // Blank content, as in a lone "{" or "}", adds nothing; this needs block to be set.
  const auto attributeLine = [&](View content, int line) {
    content = js::trimJs(content);
    if (content.empty()) return;
    if (auto attribute = readAttribute(content))
      importer.entities[*block].attributes.push_back(*attribute);
    else
      badAttribute(line);
  };

  for (const auto& [line, number] : statements) {
    const View view = line;
    // An open accDescr description swallows lines up to one that contains "}".
    if (inDescription) {
      if (view.find(u'}') != View::npos) inDescription = false;
      continue;
    }
    if (block) {
      // Inside a block only a "}" at the very end closes it, and any text before it is still read
      // as an attribute.
      if (view.back() == u'}') {
        attributeLine(view.substr(0, view.size() - 1), number);
        block.reset();
      } else {
        attributeLine(view, number);
      }
      continue;
    }
    if (std::any_of(kIgnored.begin(), kIgnored.end(), [&](View word) { return startsWithWord(view, word); })) {
      if (startsWithWord(view, u"accDescr") && view.find(u'{') != View::npos && view.find(u'}') == View::npos)
        inDescription = true;
      continue;
    }
    // Relationships are tried before entity declarations, so a line with a bare name falls through
    // to readName.
    if (auto rel = readRelationship(view)) {
      const auto left = importer.entity(rel->left);
      const auto right = importer.entity(rel->right);
      importer.relationships.push_back(Relationship{left, right, rel->leftCard, rel->rightCard, rel->label});
      continue;
    }
    if (auto name = readName(view, 0)) {
      const auto after = skipSpaces(view, name->end);
      if (after == view.size()) {
        importer.entity(name->name);
        continue;
      }
      // "NAME {" opens a block; attributes may follow on that line, and "NAME { int id }" opens
      // and closes it at once.
      if (view[after] == u'{') {
        block = importer.entity(name->name);
        const View rest = view.substr(after + 1);
        const View trimmed = js::trimJs(rest);
        if (!trimmed.empty() && trimmed.back() == u'}') {
          attributeLine(trimmed.substr(0, trimmed.size() - 1), number);
          block.reset();
        } else {
          attributeLine(rest, number);
        }
        continue;
      }
    }
    // Reading goes on after an error, so every bad line is reported together.
    errors.push_back(lineError("This line is not an erDiagram statement.", number));
  }
  if (block) {
    errors.push_back(lineError("Close the " + text::utf16ToUtf8(importer.entities[*block].name) + " block with }.",
                               statements.empty() ? 1 : statements.back().number));
  }
  // Any error discards the DBML entirely.
  if (!errors.empty()) return {{}, std::move(errors)};
  if (importer.entities.empty()) return {{}, {makeError("The erDiagram has no entities.")}};
  return {importer.build(), {}};
}

}  // namespace brambix::db_diagram
