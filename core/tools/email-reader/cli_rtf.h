// brambix mail rtf: an Outlook message's compressed RTF body, decompressed or unwrapped.
#pragma once

#include "cli/registry.h"

namespace brambix::cli {

// The handler of the rtf verb, which the tool's table declares.
int mailRtf(Invocation& call);

}  // namespace brambix::cli
