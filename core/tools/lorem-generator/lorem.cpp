#include "core/tools/lorem-generator/lorem.h"

#include <array>
#include <unordered_set>
#include <utility>

#include "core/lib/js/json_quote_utf8.h"
#include "core/lib/text/name_table.h"

namespace brambix::lorem_generator {
namespace {

constexpr std::array<std::string_view, 62> kWords{"lorem",      "ipsum",        "dolor",
                                                  "sit",        "amet",         "consectetur",
                                                  "adipiscing", "elit",         "sed",
                                                  "do",         "eiusmod",      "tempor",
                                                  "incididunt", "ut",           "labore",
                                                  "et",         "dolore",       "magna",
                                                  "aliqua",     "enim",         "ad",
                                                  "minim",      "veniam",       "quis",
                                                  "nostrud",    "exercitation", "ullamco",
                                                  "laboris",    "nisi",         "aliquip",
                                                  "ex",         "ea",           "commodo",
                                                  "consequat",  "duis",         "aute",
                                                  "irure",      "in",           "reprehenderit",
                                                  "voluptate",  "velit",        "esse",
                                                  "cillum",     "fugiat",       "nulla",
                                                  "pariatur",   "excepteur",    "sint",
                                                  "occaecat",   "cupidatat",    "non",
                                                  "proident",   "sunt",         "culpa",
                                                  "qui",        "officia",      "deserunt",
                                                  "mollit",     "anim",         "id",
                                                  "est",        "laborum"};

constexpr std::array<std::string_view, 50> kFirstNames{
    "Aaliyah", "Adam",   "Aisha", "Alex",   "Amara", "Ana",   "Arjun", "Ava",   "Ben",    "Camila",
    "Carlos",  "Chen",   "Chloe", "Daniel", "David", "Diego", "Elena", "Emma",  "Ethan",  "Fatima",
    "Grace",   "Hana",   "Hugo",  "Isabel", "Ivan",  "Jack",  "James", "Jin",   "Julia",  "Kai",
    "Leila",   "Liam",   "Lucas", "Maya",   "Mei",   "Mia",   "Noah",  "Nora",  "Olivia", "Omar",
    "Priya",   "Rafael", "Ravi",  "Rosa",   "Sam",   "Sara",  "Sofia", "Tariq", "Yuki",   "Zoe"};

constexpr std::array<std::string_view, 50> kLastNames{
    "Ahmed",   "Ali",    "Anderson", "Brown",  "Chen",    "Clark",  "Costa",  "Davis", "Diaz",   "Evans",
    "Fischer", "Garcia", "Green",    "Hall",   "Hassan",  "Hill",   "Ito",    "Jones", "Kim",    "Khan",
    "Lee",     "Lopez",  "Martin",   "Meyer",  "Miller",  "Moore",  "Nguyen", "Novak", "Okafor", "Park",
    "Patel",   "Perez",  "Rossi",    "Santos", "Schmidt", "Silva",  "Singh",  "Smith", "Suzuki", "Tanaka",
    "Taylor",  "Thomas", "Walker",   "Wang",   "White",   "Wilson", "Wong",   "Young", "Yilmaz", "Zhang"};

constexpr std::array<std::string_view, 3> kDomains{"example.com", "example.org", "example.net"};

class Picker {
 public:
  explicit Picker(random::RandomSource& source) : source_(source) {}

  template <std::size_t N>
  std::string_view pick(const std::array<std::string_view, N>& list) {
    return list[random::uniformBelow(source_, N)];
  }
  // a to b, both included.
  int between(int a, int b) {
    return a + static_cast<int>(random::uniformBelow(source_, static_cast<std::uint32_t>(b - a + 1)));
  }

 private:
  random::RandomSource& source_;
};

std::string capitalised(std::string_view word) {
  std::string out(word);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

// n words; with the Lorem start the first two become "Lorem" and "ipsum".
std::vector<std::string> words(Picker& picker, int n, bool loremStart) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.emplace_back(picker.pick(kWords));
  if (loremStart) {
    if (!out.empty()) out[0] = "Lorem";
    if (out.size() > 1) out[1] = "ipsum";
  }
  return out;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

std::string sentence(Picker& picker, bool loremStart) {
  return capitalised(joined(words(picker, picker.between(5, 14), loremStart), " ")) + ".";
}

std::string paragraph(Picker& picker, bool loremStart) {
  std::vector<std::string> sentences;
  const int count = picker.between(4, 7);
  for (int i = 0; i < count; ++i) sentences.push_back(sentence(picker, loremStart && i == 0));
  return joined(sentences, " ");
}

std::string title(Picker& picker) {
  std::vector<std::string> parts = words(picker, picker.between(3, 7), false);
  for (auto& word : parts) word = capitalised(word);
  return joined(parts, " ");
}

std::string name(Picker& picker) {
  std::string first(picker.pick(kFirstNames));
  return first + " " + std::string(picker.pick(kLastNames));
}

std::vector<std::string> emails(Picker& picker, int count) {
  std::vector<std::string> out;
  std::unordered_set<std::string> taken;
  for (int i = 0; i < count; ++i) {
    std::string local = name(picker);
    for (char& c : local) c = c == ' ' ? '.' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const std::string domain = "@" + std::string(picker.pick(kDomains));
    std::string address = local + domain;
    for (int suffix = 2; taken.contains(address); ++suffix) address = local + std::to_string(suffix) + domain;
    taken.insert(address);
    out.push_back(std::move(address));
  }
  return out;
}

std::string url(Picker& picker) {
  std::string out = "https://";
  if (picker.between(0, 1) == 1) out += "www.";
  out += picker.pick(kDomains);
  const int segments = picker.between(1, 3);
  for (int i = 0; i < segments; ++i) out += "/" + joined(words(picker, picker.between(1, 3), false), "-");
  return out;
}

}  // namespace

std::optional<Kind> kindFromName(std::string_view name) {
  static constexpr text::NameTable<Kind, 7> kNames{{
      {"paragraphs", Kind::Paragraphs},
      {"sentences", Kind::Sentences},
      {"words", Kind::Words},
      {"titles", Kind::Titles},
      {"names", Kind::Names},
      {"emails", Kind::Emails},
      {"urls", Kind::Urls},
  }};
  return text::findByName(kNames, name);
}

int startCount(Kind kind) {
  switch (kind) {
    case Kind::Paragraphs: return 3;
    case Kind::Sentences: return 5;
    case Kind::Words: return 50;
    default: return 10;
  }
}

std::string_view singularWord(Kind kind) {
  static constexpr std::array<std::string_view, 7> kWordsOf{"paragraph", "sentence", "word", "title",
                                                            "name",      "email",    "URL"};
  return kWordsOf[static_cast<std::size_t>(kind)];
}

std::string_view pluralWord(Kind kind) {
  static constexpr std::array<std::string_view, 7> kWordsOf{"paragraphs", "sentences", "words", "titles",
                                                            "names",      "emails",    "URLs"};
  return kWordsOf[static_cast<std::size_t>(kind)];
}

std::vector<std::string> makeItems(const Request& request, random::RandomSource& source) {
  Picker picker(source);
  std::vector<std::string> items;
  const int n = request.count;
  switch (request.kind) {
    case Kind::Words: return words(picker, n, request.loremStart);
    case Kind::Emails: return emails(picker, n);
    default: break;
  }
  for (int i = 0; i < n; ++i) {
    const bool first = request.loremStart && i == 0;
    switch (request.kind) {
      case Kind::Paragraphs: items.push_back(paragraph(picker, first)); break;
      case Kind::Sentences: items.push_back(sentence(picker, first)); break;
      case Kind::Titles: items.push_back(title(picker)); break;
      case Kind::Names: items.push_back(name(picker)); break;
      default: items.push_back(url(picker)); break;
    }
  }
  return items;
}

std::string writeItems(const Request& request, const std::vector<std::string>& items) {
  if (request.json) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
      out += i == 0 ? "\n  " : ",\n  ";
      js::appendJsonQuotedUtf8(out, items[i]);
    }
    return out + (items.empty() ? "]" : "\n]");
  }
  switch (request.kind) {
    case Kind::Paragraphs: return joined(items, "\n\n");
    case Kind::Sentences:
    case Kind::Words: return joined(items, " ");
    default: return joined(items, "\n");
  }
}

}  // namespace brambix::lorem_generator
