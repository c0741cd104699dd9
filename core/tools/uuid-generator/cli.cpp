// brambix uuid v4|v1|v6|v7|ulid [--count N] [--time MS], brambix uuid v3|v5
// --namespace NS NAME and brambix uuid inspect TEXT.
#include <chrono>
#include <string>

#include "cli/random_option.h"
#include "cli/registry.h"
#include "core/tools/uuid-generator/generate.h"
#include "core/tools/uuid-generator/inspect.h"
#include "core/tools/uuid-generator/name_based.h"

namespace brambix::cli {
namespace {

using uuid_generator::Kind;

// Shared by the v4, v1, v6, v7 and ulid verbs. It gets the random source, settles the time, and
// then writes the whole batch followed by a single newline.
int generate(Invocation& call, Kind kind) {
  int status = kExitOk;
  // When no source can be made, for example from bad --random-hex text (which the tests expect to
  // exit 2), randomSourceFor sets `status` and returns nothing.
  auto source = randomSourceFor(call, status);
  if (!source) return status;
  // The default time is the wall clock in Unix milliseconds. For v4 it is only range-checked by
  // generateBatch.
  long long now =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // A value that is not a whole number, such as "12x", is a usage error with status 2. A whole
  // number out of range reaches generateBatch and fails with status 1.
  if (const auto time = call.option("--time")) {
    // The range depends on the kind, so generateBatch refuses it with the kind's message.
    const auto value = readWholeNumber(*time);
    if (!value) return call.usage("--time takes Unix milliseconds");
    now = *value;
  }
  // --count is declared with the range 1 to kMaxCount, and the tests show that out-of-range or
  // non-integer counts exit 2. So here the value is in range or absent, and absent means 1.
  const long long count = call.integer("--count").value_or(1);
  auto result = uuid_generator::generateBatch(kind, count, now, *source);
  if (!result) return call.failure(result.error());
  call.write(result.value() + "\n");
  return kExitOk;
}

int nameBased(Invocation& call, int version) {
  // Without --namespace the DNS preset is used. Any other value must be a preset name or UUID
  // text, which namespaceFromText parses.
  const auto namespaceId = uuid_generator::namespaceFromText(call.option("--namespace").value_or("DNS"));
  if (!namespaceId) return call.failure(makeError(uuid_generator::kNamespaceMessage));
  // NAME is hashed as given, as its bytes after the namespace's 16 bytes.
  call.write(uuid_generator::nameBasedUuid(version, *namespaceId, call.positional("NAME")) + "\n");
  return kExitOk;
}

int inspect(Invocation& call) {
  const auto inspection = uuid_generator::inspectId(call.positional("TEXT"));
  if (!inspection) return call.failure(makeError(uuid_generator::kNotAnIdMessage));
  call.write(uuid_generator::inspectionLines(*inspection));
  return kExitOk;
}

// The five batch verbs share these options. randomHexOption lets tests supply fixed random bytes.
const std::initializer_list<Option> batchOptions = {
    integer("--count", 1, uuid_generator::kMaxCount, "", "How many, 1 to 1000 (default 1)."),
    valued("--time", "MS", "The time to embed, in Unix milliseconds (default now)."), randomHexOption()};

// Each verb's lambda fixes the Kind or the version. v3 and v5 differ only in the version passed to
// nameBased, which chooses MD5 or SHA-1.
const Tool tool{
    "uuid-generator",
    {"uuid"},
    "UUID Generator",
    {
        {"v4", "Writes random UUIDs.", batchOptions, {}, [](Invocation& c) { return generate(c, Kind::V4); }},
        {"v1", "Writes time-based UUIDs.", batchOptions, {}, [](Invocation& c) { return generate(c, Kind::V1); }},
        {"v6",
         "Writes time-ordered UUIDs (v1's fields, most significant first).",
         batchOptions,
         {},
         [](Invocation& c) { return generate(c, Kind::V6); }},
        {"v7",
         "Writes time-ordered UUIDs from Unix milliseconds.",
         batchOptions,
         {},
         [](Invocation& c) { return generate(c, Kind::V7); }},
        {"ulid", "Writes ULIDs.", batchOptions, {}, [](Invocation& c) { return generate(c, Kind::Ulid); }},
        {"v3",
         "Writes the MD5 name-based UUID of NAME.",
         {valued("--namespace", "DNS|URL|OID|X500|UUID", "The namespace (default DNS).")},
         {required("NAME")},
         [](Invocation& c) { return nameBased(c, 3); }},
        {"v5",
         "Writes the SHA-1 name-based UUID of NAME.",
         {valued("--namespace", "DNS|URL|OID|X500|UUID", "The namespace (default DNS).")},
         {required("NAME")},
         [](Invocation& c) { return nameBased(c, 5); }},
        {"inspect", "Writes the type, version, variant and time of a UUID or ULID.", {}, {required("TEXT")}, &inspect},
    },
};
BRAMBIX_REGISTER_TOOL(tool);

}  // namespace
}  // namespace brambix::cli
