// The update endpoint, public key and download cap this build was configured
// with (CMake: BRAMBIX_UPDATE_ENDPOINT, BRAMBIX_UPDATE_PUBLIC_KEY,
// BRAMBIX_UPDATE_MAX_DOWNLOAD_MB).
#pragma once

#include <cstdint>

namespace brambix::host::update {

const char* builtInEndpoint();
const char* builtInPublicKey();
std::uint64_t builtInMaxDownloadMiB();

}  // namespace brambix::host::update
