#include "host/assets/embedded_assets.h"

// Defined by embedded_assets.S, which includes the packed blob with .incbin.
extern "C" const unsigned char brambix_assets_begin[];
extern "C" const unsigned char brambix_assets_end[];

namespace brambix::host {

std::span<const unsigned char> embeddedAssetBlob() { return {brambix_assets_begin, brambix_assets_end}; }

}  // namespace brambix::host
