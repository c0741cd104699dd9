#include "host/update/built_in_settings.h"

namespace brambix::host::update {

const char* builtInEndpoint() { return BRAMBIX_UPDATE_ENDPOINT; }
const char* builtInPublicKey() { return BRAMBIX_UPDATE_PUBLIC_KEY; }

}  // namespace brambix::host::update
