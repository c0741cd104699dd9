// The bindings' name for the shared JSON reply writer (core/lib/json/reply_writer.h).
#pragma once

#include "core/lib/json/reply_writer.h"

namespace brambix::wasm {

using ReplyWriter = json::ReplyWriter;

}  // namespace brambix::wasm
