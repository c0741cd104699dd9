/*
 * Returns the update endpoint, public key and download cap, fixed as definitions when the program
 * is built.
 */
#include "host/update/built_in_settings.h"

namespace brambix::host::update {

const char* builtInEndpoint() { return BRAMBIX_UPDATE_ENDPOINT; }
const char* builtInPublicKey() { return BRAMBIX_UPDATE_PUBLIC_KEY; }
std::uint64_t builtInMaxDownloadMiB() { return BRAMBIX_UPDATE_MAX_DOWNLOAD_MB; }

}  // namespace brambix::host::update
