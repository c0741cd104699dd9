// brambix mail rtf: an Outlook message's compressed RTF body, decompressed or unwrapped.
#pragma once

#include "cli/registry.h"

namespace brambix::cli {

Verb mailRtfVerb();

}  // namespace brambix::cli
