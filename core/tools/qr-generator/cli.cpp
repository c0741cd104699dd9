// brambix qr TYPE --FIELD VALUE…: prints the payload a QR code of that content type carries.
#include <string>
#include <vector>

#include "cli/registry.h"
#include "core/tools/qr-generator/payloads.h"

namespace brambix::cli {
namespace {

struct FormSpec {
  const char* type;
  std::vector<const char*> values;  // --name VALUE
  std::vector<const char*> flags;   // --name, passed as "true"
};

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

int runForm(Invocation& call, const FormSpec& spec) {
  qr_generator::Fields fields;
  for (const char* name : spec.values)
    if (auto value = call.option(std::string("--") + name)) fields.emplace_back(name, *value);
  for (const char* name : spec.flags)
    if (call.flag(std::string("--") + name)) fields.emplace_back(name, "true");
  auto payload = qr_generator::buildPayload(spec.type, fields);
  if (!payload) return call.failure(payload.error());
  if (payload.value().empty()) return call.failure(makeError("The form does not make a payload yet."));
  return call.finish(call.write(payload.value() + "\n") ? kExitOk : kExitFailure);
}

template <std::size_t I>
int runNth(Invocation& call) {
  return runForm(call, forms()[I]);
}

constexpr VerbHandler kHandlers[] = {&runNth<0>, &runNth<1>, &runNth<2>, &runNth<3>,
                                     &runNth<4>, &runNth<5>, &runNth<6>, &runNth<7>};

std::vector<Verb> verbs() {
  std::vector<Verb> out;
  for (std::size_t i = 0; i < forms().size(); ++i) {
    const FormSpec& spec = forms()[i];
    std::vector<Option> options;
    for (const char* name : spec.values) {
      if (std::string(name) == "security")
        options.push_back(choice("--security", {"WPA", "WEP", "nopass"}, "WPA", "The network's security."));
      else
        options.push_back(valued(std::string("--") + name, "TEXT", "The form's field."));
    }
    for (const char* name : spec.flags) options.push_back(flag(std::string("--") + name, "Switches the field on."));
    out.push_back(
        {spec.type, std::string("Prints the payload of a ") + spec.type + " code.", options, {}, kHandlers[i]});
  }
  return out;
}

const RegisterTool registration({"qr-generator", {"qr"}, "Writes the payload texts of QR codes", verbs()});

}  // namespace
}  // namespace brambix::cli
