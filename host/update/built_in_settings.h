// The update endpoint and public key this build was configured with
// (CMake: BRAMBIX_UPDATE_ENDPOINT, BRAMBIX_UPDATE_PUBLIC_KEY).
#pragma once

namespace brambix::host::update {

const char* builtInEndpoint();
const char* builtInPublicKey();

}  // namespace brambix::host::update
