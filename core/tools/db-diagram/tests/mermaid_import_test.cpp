/*
 * Tests the Mermaid erDiagram import through `imported`, which turns each result into one
 * comparable string: the DBML when there are no errors, otherwise one "<line>: <message>" per
 * error. Most tests compare that string whole; the foreign-key and comma cases look only for a
 * part of it. One test replays a shared table of texts and expected imports, and the last runs the
 * `dbml from-mermaid` verb and checks its exit status and output streams.
 */
#include <string>

#include <gtest/gtest.h>

#include "cli/tests/run_command.h"
#include "core/lib/tests/twin_table.h"
#include "core/lib/text/utf16.h"
#include "core/tools/db-diagram/mermaid_import.h"

namespace brambix::db_diagram {
namespace {

// The DBML, or each error as "<line>: <message>" on its own line.
std::string imported(std::string_view text) {
  const auto result = importMermaid(text::utf8ToUtf16(text));
  if (result.errors.empty()) return text::utf16ToUtf8(result.text);
  std::string out;
  for (const auto& e : result.errors)
    out += std::to_string(e.position ? e.position->line : 0) + ": " + e.message + "\n";
  return out;
}

// Neither entity has attributes, so the import adds both columns: the parent gets "id integer
// [pk]", and the child gets the parent's name in lower case plus "_id". CUSTOMER has exactly one
// (||) and ORDER zero or more (o{), which gives the reference "?>".
TEST(ImportMermaid, AddsTheParentKeyAndTheChildColumn) {
  EXPECT_EQ(imported("erDiagram\n  CUSTOMER ||--o{ ORDER : places\n"),
            "Table CUSTOMER {\n"
            "  id integer [pk] // Added by the import\n"
            "}\n"
            "\n"
            "Table ORDER {\n"
            "  customer_id integer // Added by the import\n"
            "}\n"
            "\n"
            "Ref: ORDER.customer_id ?> CUSTOMER.id // places\n");
}

// The front matter and the trailing "%% done" are dropped, "*email" makes email CUSTOMER's key, UK
// becomes unique, and the quoted comment becomes a note with its apostrophe escaped. Names are
// padded to the widest in each table. "LINE ITEM" has no column naming ORDER, so order_id is
// added, and runs of spaces in a label collapse to one.
TEST(ImportMermaid, ReadsBlocksPaddingKeysAndQuoting) {
  EXPECT_EQ(imported("---\ntitle: Shop\n---\nerDiagram\n"
                     "  CUSTOMER {\n    string *email \"login, it's\"\n    varchar(40) name UK\n  }\n"
                     "  \"LINE ITEM\" { decimal(10,2) price }\n"
                     "  ORDER {\n    int id PK\n    int customer_id FK\n    money total\n  } %% done\n"
                     "  CUSTOMER ||--o{ ORDER : \"places  an   order\"\n"
                     "  ORDER |o..|{ \"LINE ITEM\" : has\n"),
            "Table CUSTOMER {\n"
            "  email string [pk, note: 'login, it\\'s']\n"
            "  name  varchar(40) [unique]\n"
            "}\n"
            "\n"
            "Table \"LINE ITEM\" {\n"
            "  price    decimal(10,2)\n"
            "  order_id int // Added by the import\n"
            "}\n"
            "\n"
            "Table ORDER {\n"
            "  id          int [pk]\n"
            "  customer_id int\n"
            "  total       money\n"
            "}\n"
            "\n"
            "Ref: ORDER.customer_id ?> CUSTOMER.email // places an order\n"
            "Ref: \"LINE ITEM\".order_id >? ORDER.id // has\n");
}

// Each case names one rule for picking the child's column, for example "BOXES" giving "box_id"
// with the "es" dropped, or "CustomerAccount" giving "customer_account_id".
TEST(ImportMermaid, ChoosesForeignKeysInTwoPasses) {
  struct Case {
    const char* name;
    const char* text;
    const char* ref;
  };
  for (const Case& c : {
           Case{"label names the column", "erDiagram\nA ||--|{ B : owner\nB {\n int owner\n int a_id\n}\n",
                "Ref: B.owner > A.id // owner"},
           Case{"parent plus key",
                "erDiagram\nUSERS ||--|{ POST : \"\"\nUSERS {\n int uid PK\n}\nPOST {\n int user_uid\n}\n",
                "Ref: POST.user_uid > USERS.uid\n"},
           Case{"parent without es plus id", "erDiagram\nBOXES ||--|{ ITEM : in\nITEM {\n int box_id\n}\n",
                "Ref: ITEM.box_id > BOXES.id // in"},
           Case{"FK whose name holds the parent", "erDiagram\nTEAM ||--|{ P : x\nP {\n int lead\n int teamRef FK\n}\n",
                "Ref: P.teamRef > TEAM.id // x"},
           Case{"the only FK", "erDiagram\nTEAM ||--|{ P : x\nP {\n int lead FK\n}\n", "Ref: P.lead > TEAM.id // x"},
           Case{"one to one, the zero side is the child", "erDiagram\nA ||--o| B : y\n", "Ref: B.a_id ?- A.id // y"},
           Case{"many to many links the keys", "erDiagram\nA }|--|{ B : z\n", "Ref: A.id <> B.id // z"},
           Case{"word form", "erDiagram\nPerson only one to zero or more Car : drives\n",
                "Ref: Car.person_id ?> Person.id // drives"},
           Case{"word form, optionally", "erDiagram\nA one or more optionally to 1 B : q\n", "Ref: A.b_id > B.id // q"},
           Case{"snake case of a camel name", "erDiagram\nCustomerAccount ||--|{ O : k\n", "customer_account_id"},
       }) {
    // Only a substring is checked, so each case tests just what its rule decides; on failure the
    // whole output is printed.
    EXPECT_NE(imported(c.text).find(c.ref), std::string::npos) << c.name << "\n" << imported(c.text);
  }
}

// Keys may be separated by a comma after the first ("PK, FK", as the export writes
// them), but no comma may follow the name, end the line or stand before the comment.
TEST(ImportMermaid, ReadsKeysSeparatedByCommas) {
  const auto startOf = [](const char* keys, std::size_t length) {
    return imported(std::string("erDiagram\n  A {\n    int id ") + keys + "\n  }\n").substr(0, length);
  };
  const std::string read = "Table A {\n  id int [pk", refused = "3: Write each attribute";
  for (const char* keys : {"PK, FK", "PK,FK", "PK , FK, UK \"c\""}) EXPECT_EQ(startOf(keys, read.size()), read) << keys;
  for (const char* keys : {", PK", "PK,", "PK,,FK", "PK, \"c\""}) {
    EXPECT_EQ(startOf(keys, refused.size()), refused) << keys;
  }
}

// The view's export (ui/tools/db-diagram/convert/writers.ts) writes the Mermaid
// text of each trip; its test runs the same table and reads back this import.
TEST(ImportMermaid, ImportsTheViewsExport) {
  // Each row holds a Mermaid text written by the export and the exact output this import must give
  // for it.
  testing::loadTwinTable("core/tools/db-diagram/tests/mermaid_round_trip.twin.json")
      .part("trips")
      .forEach([](const nlohmann::json& row) {
        EXPECT_EQ(imported(row["mermaid"].get<std::string>()), row["imported"].get<std::string>());
      });
}

// All errors in one text are reported together. The unclosed B block is reported at the text's
// last line (7), and "what is this" at its own line (5).
TEST(ImportMermaid, CollectsEveryErrorWithItsLine) {
  EXPECT_EQ(imported("erDiagram\n  A {\n    int\n  }\n  what is this\n  B {\n    int id\n"),
            "3: Write each attribute as: type name, then PK, FK, UK, and a \"comment\" if you need them.\n"
            "5: This line is not an erDiagram statement.\n"
            "7: Close the B block with }.\n");
  EXPECT_EQ(imported("---\ntitle: x\n"), "1: Close the front matter with ---.\n");
  // A text of only comments and blank lines has no line to blame, so the error carries no position
  // and prints as 0.
  EXPECT_EQ(imported("  %% nothing\n\n"), "0: Paste a Mermaid erDiagram to import.\n");
  EXPECT_EQ(imported("\nflowchart LR\n"), "2: Start the text with erDiagram.\n");
  // The keyword must stand alone; "erDiagramX" does not start a diagram.
  EXPECT_EQ(imported("erDiagramX\n"), "1: Start the text with erDiagram.\n");
  // Title, direction and an accDescr block are accepted but declare no entity.
  EXPECT_EQ(imported("erDiagram\n  title Shop\n  direction LR\n  accDescr {\n  anything\n  }\n"),
            "0: The erDiagram has no entities.\n");
}

// The verb prints errors to stderr as "Line N, column 1" and exits 1; a bare entity name gives a
// table with only the added key.
TEST(ImportMermaid, VerbPrintsTheDbmlOrEveryError) {
  auto ok = cli::testing::run({"dbml", "from-mermaid"}, "erDiagram\nA\n");
  EXPECT_EQ(ok.status, 0);
  EXPECT_EQ(ok.out, "Table A {\n  id integer [pk] // Added by the import\n}\n");
  auto bad = cli::testing::run({"dbml", "from-mermaid"}, "erDiagram\n  x y z\n  B {\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.err,
            "Line 2, column 1: This line is not an erDiagram statement.\n"
            "Line 3, column 1: Close the B block with }.\n");
}

}  // namespace
}  // namespace brambix::db_diagram
