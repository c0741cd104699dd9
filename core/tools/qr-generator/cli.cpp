// brambix qr TYPE --FIELD VALUE…: prints the payload a QR code of that content type carries.
#include <string>
#include <vector>

#include "cli/registry.h"
#include "core/tools/qr-generator/payloads.h"

namespace brambix::cli {
namespace {

// One content type's command-line form. It gives the type name that buildPayload receives, the
// option names read as text values, and the switch names that become the field value "true".
struct FormSpec {
  const char* type;
  std::vector<const char*> values;  // --name VALUE
  std::vector<const char*> flags;   // --name, passed as "true"
};

// Built once as a function-local static. Its order must match kHandlers and the verbs in tool,
// because runNth<I> picks its spec by index.
const std::vector<FormSpec>& forms() {
  static const std::vector<FormSpec> specs = {
      {"text", {"text"}, {}},
      {"wifi", {"ssid", "password", "security"}, {"hidden"}},
      {"contact",
       {"first-name", "last-name", "organization", "title", "phone", "email", "website", "address", "note"},
       {}},
      {"email", {"to", "subject", "body"}, {}},
      {"phone", {"number"}, {}},
      {"sms", {"number", "message"}, {}},
      {"location", {"latitude", "longitude"}, {}},
      {"event", {"title", "start", "end", "location", "description"}, {"all-day"}},
  };
  return specs;
}

// Only options and switches actually given go into fields, each looked up under its name with "--"
// added. Absent ones are left for buildPayload to treat as empty or as its default, such as WPA
// security.
int runForm(Invocation& call, const FormSpec& spec) {
  qr_generator::Fields fields;
  for (const char* name : spec.values)
    if (auto value = call.option(std::string("--") + name)) fields.emplace_back(name, *value);
  for (const char* name : spec.flags)
    if (call.flag(std::string("--") + name)) fields.emplace_back(name, "true");
  auto payload = qr_generator::buildPayload(spec.type, fields);
  if (!payload) return call.failure(payload.error());
  // An empty payload means the form is not filled enough, for example wifi without --ssid. It is
  // reported as a failure instead of printing a blank line.
  if (payload.value().empty()) return call.failure(makeError("The form does not make a payload yet."));
  // A failed write ends the command with kExitFailure.
  return call.finish(call.write(payload.value() + "\n") ? kExitOk : kExitFailure);
}

// A VerbHandler receives only the Invocation, so the template index is what carries the choice of
// form.
template <std::size_t I>
int runNth(Invocation& call) {
  return runForm(call, forms()[I]);
}

// Eight handlers, one for each forms() entry in the same order. Adding a form means extending
// forms(), this array and the verbs together.
constexpr VerbHandler kHandlers[] = {&runNth<0>, &runNth<1>, &runNth<2>, &runNth<3>,
                                     &runNth<4>, &runNth<5>, &runNth<6>, &runNth<7>};

// One verb a form, in forms()' order: each value a "--name TEXT" option (the
// security a choice), each flag a "--name" switch.
constexpr Option field(std::string_view name) { return valued(name, "TEXT", "The form's field."); }
constexpr Option switched(std::string_view name) { return flag(name, "Switches the field on."); }

// Each verb's handler kHandlers[k] must belong to forms()[k]. The wifi security is a choice with
// WPA as its default, and hidden and all-day are switches.
const Tool tool{
    "qr-generator",
    {"qr"},
    "Writes the payload texts of QR codes",
    {
        {"text", "Prints the payload of a text code.", {field("--text")}, {}, kHandlers[0]},
        {"wifi",
         "Prints the payload of a wifi code.",
         {field("--ssid"), field("--password"),
          choice("--security", "WPA|WEP|nopass", "WPA", "The network's security."), switched("--hidden")},
         {},
         kHandlers[1]},
        {"contact",
         "Prints the payload of a contact code.",
         {field("--first-name"), field("--last-name"), field("--organization"), field("--title"), field("--phone"),
          field("--email"), field("--website"), field("--address"), field("--note")},
         {},
         kHandlers[2]},
        {"email",
         "Prints the payload of a email code.",
         {field("--to"), field("--subject"), field("--body")},
         {},
         kHandlers[3]},
        {"phone", "Prints the payload of a phone code.", {field("--number")}, {}, kHandlers[4]},
        {"sms", "Prints the payload of a sms code.", {field("--number"), field("--message")}, {}, kHandlers[5]},
        {"location",
         "Prints the payload of a location code.",
         {field("--latitude"), field("--longitude")},
         {},
         kHandlers[6]},
        {"event",
         "Prints the payload of a event code.",
         {field("--title"), field("--start"), field("--end"), field("--location"), field("--description"),
          switched("--all-day")},
         {},
         kHandlers[7]},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
